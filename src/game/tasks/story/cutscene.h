#pragma once

#include "engine/scene/component.h"

class AudioObjectController;
class Button;

// Times the story of the first launch, offers to skip it, and leaves for the home screen. The story itself is the
// scene's animation.
class Cutscene : public Component {
 public:
  static constexpr float kSeconds = 20;

  Ref<Button> skipButton;
  Ref<AudioObjectController> audioController;

  void SkipClick();
  // A squeal every second, for the animation to start and stop.
  Routine SetRandomAudio();

  void OnStart() override;

 private:
  Routine WaitShowAll();
};
