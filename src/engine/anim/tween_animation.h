#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

// A tween that a template authors and the rules can restart without knowing what it does. It rests while its object
// is inactive.
//
//   counter.Add<TweenAnimation>([](Object& o) { return Tween::Scale(o, 1.3f, 0.15f).Loops(2, Loop::Yoyo); })
//       .autoPlay = false;
class TweenAnimation : public Component {
 public:
  // Called once, when the animation first plays. It may put the object at its starting values.
  using Recipe = std::function<Tween(Object&)>;

  explicit TweenAnimation(Recipe recipe) : recipe_(std::move(recipe)) {}

  // Whether it plays from the beginning whenever its object is shown.
  bool autoPlay = true;

  // Goes on from where it was paused; begins again if it had ended.
  void Play();
  void Pause();
  void Restart();
  // Back to the beginning, and paused there.
  void Rewind();
  bool IsPlaying() const { return playing_ && tween_.IsActive(); }

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { tween_.SetPaused(true); }
  void OnDestroy() override { tween_.Kill(); }

 private:
  Recipe recipe_;
  Tween tween_;
  bool playing_ = false;
  bool shownBefore_ = false;
};

// Endless idle motions about the object's own placement. `seconds` is a whole cycle. They run in real time, so that
// they also live on a popup over a paused game.
TweenAnimation& AddBob(Object& object, Vec2 offset, float seconds);
TweenAnimation& AddPulse(Object& object, float factor, float seconds);
TweenAnimation& AddSway(Object& object, float degrees, float seconds);
TweenAnimation& AddSpin(Object& object, float degreesPerSecond);
