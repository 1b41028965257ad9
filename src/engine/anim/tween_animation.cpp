/*
 * Runs one tween through the life of its object, and builds four endless motions on that.
 * Whichever call first reaches Restart() turns the recipe into the tween, and later restarts
 * rewind that same tween. playing_ keeps what was last asked for, so that OnEnable can resume what
 * OnDisable paused.
 */
#include "engine/anim/tween_animation.h"

namespace {

Tween ToAndFro(const Tween& tween) { return tween.Ease(Ease::InOutSine).Loops(Tween::kEndless, Loop::Yoyo).Unscaled(); }

}  // namespace

void TweenAnimation::Play() {
  if (!tween_.IsActive()) return Restart();
  playing_ = true;
  tween_.SetPaused(!IsRunning());
}

void TweenAnimation::Pause() {
  playing_ = false;
  tween_.SetPaused(true);
}

void TweenAnimation::Restart() {
  // The recipe is emptied as it is run, so it can't run twice; a second run of AddSway's would
  // turn the object back by `degrees` again.
  if (recipe_) tween_ = std::exchange(recipe_, {})(GetObject());
  tween_.Restart();
  playing_ = true;
  tween_.SetPaused(!IsRunning());
}

void TweenAnimation::Rewind() {
  Restart();
  Pause();
}

void TweenAnimation::OnEnable() {
  if (autoPlay && shownBefore_) return Restart();
  tween_.SetPaused(!playing_);
}

// The first play waits until here, so that whoever made the object has placed it, or has already taken control.
void TweenAnimation::OnStart() {
  shownBefore_ = true;
  // A recipe that is still here means that nobody has played it yet. After an early Play() and
  // Pause() it is gone, and the tween stays paused.
  if (autoPlay && recipe_) Restart();
}

TweenAnimation& AddBob(Object& object, Vec2 offset, float seconds) {
  return object.Add<TweenAnimation>(
      [=](Object& self) { return ToAndFro(Tween::LocalMove(self, offset, seconds / 2).Relative()); });
}

TweenAnimation& AddPulse(Object& object, float factor, float seconds) {
  return object.Add<TweenAnimation>(
      [=](Object& self) { return ToAndFro(Tween::Scale(self, self.LocalScale() * factor, seconds / 2)); });
}

TweenAnimation& AddSway(Object& object, float degrees, float seconds) {
  return object.Add<TweenAnimation>([=](Object& self) {
    // With 10 degrees and a rest of 0, it starts at -10 and turns by 20 to +10.
    self.SetLocalRotation(self.LocalRotation() - degrees);
    return ToAndFro(Tween::Rotate(self, 2 * degrees, seconds / 2).Relative());
  });
}

TweenAnimation& AddSpin(Object& object, float degreesPerSecond) {
  return object.Add<TweenAnimation>([=](Object& self) {
    const Tween turn = Tween::Rotate(self, degreesPerSecond, 1).Relative().Ease(Ease::Linear);
    return turn.Loops(Tween::kEndless, Loop::Incremental).Unscaled();
  });
}
