#pragma once

#include <memory>

#include "engine/anim/ease.h"
#include "engine/scene/callback.h"
#include "engine/scene/object.h"

struct TweenState;

// How a tween goes round again: from its start, backwards, or onwards from where it ended.
enum class Loop { Restart, Yoyo, Incremental };

struct ShakeOptions {
  // Swings a second.
  int vibrato = 10;
  // In degrees: how far a swing may stray from going straight back.
  float randomness = 90;
  bool fadeOut = true;
};

// A value on its way somewhere. Making one starts it, and the settings follow in a chain:
//
//   Tween::Scale(card, 1.2f, 0.3f).Ease(Ease::OutBack).Loops(2, Loop::Yoyo).OnComplete({this, &Menu::Open});
//
// It sets out from the value that it finds when its delay is over, eases OutQuad unless told otherwise, and runs in
// game time. It goes on while its target is inactive and ends, without completing, when the target is destroyed.
// A Tween is only a handle: drop it, or keep it to control that one tween. An empty handle ignores every call.
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;

  // --- Placement. On a canvas, the local position is the anchored position. ---

  static Tween Move(Ref<Object> object, Vec2 to, float seconds);
  static Tween MoveX(Ref<Object> object, float to, float seconds);
  static Tween MoveY(Ref<Object> object, float to, float seconds);
  static Tween LocalMove(Ref<Object> object, Vec2 to, float seconds);
  static Tween LocalMoveX(Ref<Object> object, float to, float seconds);
  static Tween LocalMoveY(Ref<Object> object, float to, float seconds);
  static Tween Scale(Ref<Object> object, Vec2 to, float seconds);
  static Tween Scale(Ref<Object> object, float to, float seconds) { return Scale(object, {to, to}, seconds); }
  static Tween ScaleY(Ref<Object> object, float to, float seconds);
  // The local rotation, through every degree between: from 0 to 720 is two turns.
  static Tween Rotate(Ref<Object> object, float degrees, float seconds);
  // To the same orientation by at most half a turn.
  static Tween RotateShortWay(Ref<Object> object, float degrees, float seconds);
  // The `sizeDelta` of a canvas element.
  static Tween Size(Ref<Object> object, Vec2 to, float seconds);

  // A straight move with one arc of that height on top. Linear unless told otherwise.
  static Tween Jump(Ref<Object> object, Vec2 to, float height, float seconds);
  static Tween LocalJump(Ref<Object> object, Vec2 to, float height, float seconds);
  // From where the object is, along a Catmull-Rom curve through these world points.
  static Tween Path(Ref<Object> object, std::vector<Vec2> points, float seconds);
  // Shakes end where they began. Linear unless told otherwise.
  static Tween ShakePosition(Ref<Object> object, Vec2 strength, float seconds, ShakeOptions options = {});
  static Tween ShakeRotation(Ref<Object> object, float degrees, float seconds, ShakeOptions options = {});

  // --- Looks. These take a Ref or pointer to a graphic, or to anything else that has the field. ---

  template <class Handle>
  static Tween Fade(const Handle& graphic, float alpha, float seconds) {
    return Field(graphic, graphic->color.a, alpha, seconds);
  }
  template <class Handle>
  static Tween Tint(const Handle& graphic, Color to, float seconds) {
    return Field(graphic, graphic->color, to, seconds);
  }
  template <class Handle>
  static Tween Fill(const Handle& image, float amount, float seconds) {
    return Field(image, image->fillAmount, amount, seconds);
  }

  // --- Anything else. T is float, Vec2 or Color. ---

  // `field` must be a part of `target`: Tween::Field(light, light->radius, 5, 0.2f).
  template <class T>
  static Tween Field(Ref<Tracked> target, T& field, std::type_identity_t<T> to, float seconds) {
    return Property<T>(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
  }
  template <class T>
  static Tween Property(Ref<Tracked> target, std::function<T()> get, std::function<void(T)> set, T to, float seconds);
  static Tween Value(Ref<Tracked> target, float from, float to, float seconds, std::function<void(float)> set);

  // --- Sequences ---

  // Plays its parts one after another, on its own clock and under its own target. It loops by restarting.
  //   Tween::Sequence(star).Append(Tween::Scale(...)).AppendInterval(0.5f).Append(Tween::Move(...)).Join(...);
  static Tween Sequence(Ref<Tracked> target);
  Tween Append(const Tween& part) const;
  // Plays beside the part appended last.
  Tween Join(const Tween& part) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Callback<> callback) const;

  // --- Settings ---

  Tween Ease(::Ease ease) const;
  Tween Delay(float seconds) const;
  // Each way of a yoyo counts as one loop.
  Tween Loops(int count, Loop kind = Loop::Restart) const;
  // Takes `seconds` as a speed, in units or degrees a second. With no way to go, the tween completes at once.
  Tween SpeedBased() const;
  // Takes `to` as an offset from the start.
  Tween Relative() const;
  // Runs in real time, so also while the game is paused.
  Tween Unscaled(bool unscaled = true) const;
  Tween OnUpdate(Callback<> callback) const;
  Tween OnComplete(Callback<> callback) const;

  // --- Control ---

  // Neither completed nor killed.
  bool IsActive() const;
  void SetPaused(bool paused) const;
  // Puts the value back where the tween first found it and plays again, also after its end.
  void Restart() const;
  // Stops it where it is, without completing.
  void Kill() const;
  // Kills the tweens of a component; or those of an object and of all its components.
  static void Kill(Ref<Tracked> target);
  // An object at or under `root` that a tween is still bringing somewhere: one that ends by itself, so something
  // growing, sliding or filling in. Endless tweens, and those that travel at a speed, are a screen's steady motion and
  // don't count. Null once all have arrived.
  static Ref<Object> Arriving(const Object& root);

 private:
  explicit Tween(TweenState state);
  template <class T>
  Tween With(T TweenState::*setting, T value) const;

  std::shared_ptr<TweenState> state_;
};
