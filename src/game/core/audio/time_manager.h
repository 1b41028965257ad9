#pragma once

#include "engine/scene/component.h"

// Stops the game's clock on PauseGame and starts it again on ContinueGame, and can slow it down.
class TimeManager : public Component {
 public:
  float slowdownFactor = 0.5f;

  void SetPause(bool value) { SetTimeScale(value ? 0 : 1); }
  void SetTimeScale(float scale);
  // Shortens the physics step with it, so that slow motion stays smooth.
  void Slomotion(float slowdown);
  void Slomotion() { Slomotion(slowdownFactor); }
  // Leaves the physics step as it is.
  // Nothing in the game calls this.
  void DoNormal() { SetTimeScale(1); }

  void OnStart() override;
  // Removes everybody's listeners of the two events.
  void OnDestroy() override;

 private:
  void OnPauseGame() { SetPause(true); }
  void OnContinueGame() { SetPause(false); }
};
