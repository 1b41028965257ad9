/*
 * Runs tweens on bare objects in simulated time and checks the values they pass through and end
 * on, and how often their callbacks come. Tweens start through static calls, are shaped by chained
 * settings and can be killed by their target.
 */
#include "engine/anim/tween.h"

#include "engine/anim/tween_animation.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace {

struct Swatch : Component {
  Color color;
};

class TweenTest : public EngineTest {
 protected:
  // Bound to witness, not to the tweened object, so destroying that object can't be what silences
  // the count.
  Callback<> Count() {
    return {witness, [this] { ++calls; }};
  }

  Object& object = Instantiate("object", {});
  Object& witness = Instantiate("witness", {});
  int calls = 0;
};

TEST(EaseTest, CurvesHaveTheirStandardValues) {
  // The Back curves first dip below 0. InOutQuart at 0.75 gives 1 - 0.5^4 / 2 = 0.96875.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InOutSine, 0.25f, 0.1464f},  {Ease::OutCirc, 0.5f, 0.866f},
      {Ease::InBack, 0.5f, -0.0877f},      {Ease::InOutBack, 0.25f, -0.0997f},
  };
  for (const auto& [ease, time, share] : cases) EXPECT_NEAR(Eased(ease, time), share, 1e-3f) << static_cast<int>(ease);
}

TEST_F(TweenTest, SetsOutFromTheValueItFindsAfterItsDelayAndCompletesOnce) {
  Tween::MoveX(object, 10, 1).Ease(Ease::Linear).Delay(0.5f).OnComplete(Count());
  RunFor(0.25f);
  // Moved during the delay, so the tween sets out from 4, not 0. At 1 second it is half-way: 4 + 6
  // / 2 = 7.
  object.SetPosition({4, 7});
  RunFor(0.75f);
  EXPECT_VEC_NEAR(object.Position(), 7, 7, 1e-3f);
  RunFor(0.5f);
  EXPECT_EQ(object.Position(), (Vec2{10, 7}));
  EXPECT_EQ(calls, 1);
  RunFor(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ASpeedGivesTheDurationAndNoDistanceCompletes) {
  // The distance is 5, so at speed 10 the move lasts 0.5 seconds, or 30 frames. The second tween
  // finds no distance left and completes at once, endless loops or not.
  const Tween tween = Tween::Move(object, {3, 4}, 10).SpeedBased();
  Step(29);
  EXPECT_TRUE(tween.IsActive());
  Step();
  EXPECT_FALSE(tween.IsActive());
  Tween::Move(object, {3, 4}, 10).SpeedBased().Loops(Tween::kEndless).OnComplete(Count());
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, LoopsRestartReverseOrAddUp) {
  // A quarter into the second loop, Restart is at 100, Yoyo at 400 - 100 and Incremental at 400 +
  // 100. Angles aren't wrapped at 360.
  const std::tuple<Loop, float, float> cases[] = {
      {Loop::Restart, 100, 400}, {Loop::Yoyo, 300, 0}, {Loop::Incremental, 500, 800}};
  for (const auto& [kind, inSecondLoop, atEnd] : cases) {
    object.SetLocalRotation(0);
    Tween::Rotate(object, 400, 1).Ease(Ease::Linear).Loops(2, kind);
    RunFor(1.25f);
    EXPECT_NEAR(object.LocalRotation(), inSecondLoop, 0.01f);
    RunFor(1);
    EXPECT_EQ(object.LocalRotation(), atEnd);
  }
  // Relies on the 800 left by the last case. A turn of 240 is shorter the other way, as -120.
  Tween::RotateShortWay(object, 800 + 240, 0.1f);
  RunFor(0.1f);
  EXPECT_EQ(object.LocalRotation(), 800 - 120);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhilePausedAndDeactivationStopsNone) {
  Time::SetScale(0);
  object.SetActive(false);
  Tween::Scale(object, 2, 0.5f).Unscaled();
  Tween::MoveY(object, 1, 0.5f);
  RunFor(1);
  EXPECT_EQ(object.LocalScale(), (Vec2{2, 2}));
  EXPECT_EQ(object.Position().y, 0);
  Time::SetScale(1);
  RunFor(0.5f);
  EXPECT_EQ(object.Position().y, 1);
}

TEST_F(TweenTest, KillingOrDestroyingTheTargetEndsTweensWithoutCompleting) {
  const Ref<Swatch> swatch = object.Add<Swatch>();
  const Tween move = Tween::MoveX(object, 1, 1).OnComplete(Count());
  Tween::Fade(swatch, 0, 1).Ease(Ease::Linear).OnComplete(Count());
  RunFor(0.5f);
  // Killing by component spares its object's own tweens, while killing by object takes in those of
  // its components.
  Tween::Kill(swatch);
  EXPECT_TRUE(move.IsActive());
  const Tween tint = Tween::Tint(swatch, Color::Hex(0), 1).OnComplete(Count());
  Tween::Kill(object);
  EXPECT_FALSE(move.IsActive() || tint.IsActive());
  RunFor(1);
  EXPECT_NEAR(swatch->color.a, 0.5f, 1e-3f);

  Tween::Fade(swatch, 1, 0.5f).OnComplete(Count());
  object.Destroy();
  RunFor(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ACallbackMayKillAndReplaceTweensAndAThrowCostsOnlyItsOwn) {
  // The first call and the completions at 0.5, 1, 1.5 and 2 seconds make five. The body refers to
  // swing by reference, so swing must outlive the run.
  std::function<void()> swing = [&] {
    ++calls;
    Tween::Kill(object);
    Tween::MoveX(object, static_cast<float>(calls % 2), 0.5f).OnComplete({object, swing});
  };
  // Dropped after its first throw, hence one failure and not one per frame.
  Tween::Value(witness, 0, 1, 1, [](float) { throw std::runtime_error("slip"); });
  swing();
  RunFor(2);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(Failures::Take().size(), 1u);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnOnItsOwnClock) {
  Time::SetScale(0);
  // The first move and the joined scale both start at 0, the callback comes at 0.5 when the longer
  // one ends, and the last move runs from 1 to 2 seconds. At 1.5 it is half-way from 1 to 3.
  Tween::Sequence(object)
      .Append(Tween::MoveX(object, 1, 0.25f))
      .Join(Tween::Scale(object, 3, 0.5f))
      .AppendCallback(Count())
      .AppendInterval(0.5f)
      .Append(Tween::MoveX(object, 3, 1).Ease(Ease::Linear))
      .Unscaled()
      .OnComplete(Count());
  RunFor(0.4f);
  EXPECT_EQ(object.Position().x, 1);
  EXPECT_EQ(calls, 0);
  RunFor(1.1f);
  EXPECT_NEAR(object.Position().x, 2, 1e-3f);
  EXPECT_EQ(calls, 1);
  RunFor(0.5f);
  EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, PathsJumpsAndShakesPassAndEndWhereTheyShould) {
  Tween::Path(object, {{0, 0}, {2, 2}, {4, 0}}, 1).Ease(Ease::Linear);
  RunFor(0.5f);
  EXPECT_VEC_NEAR(object.Position(), 2, 2, 1e-2f);
  RunFor(0.5f);
  Tween::Jump(object, {6, 0}, 3, 1);
  RunFor(0.5f);
  EXPECT_VEC_NEAR(object.Position(), 5, 3, 1e-2f);
  RunFor(0.5f);

  // A shake ends exactly where it began, here at the 6 left by the jump. With no strength in y, y
  // stays still.
  Tween::ShakePosition(object, {30, 0}, 1);
  float widest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    widest = std::max(widest, std::abs(object.Position().x - 6));
    EXPECT_EQ(object.Position().y, 0);
  }
  EXPECT_TRUE(widest > 10 && widest <= 30) << widest;
  EXPECT_EQ(object.Position(), (Vec2{6, 0}));
}

TEST_F(TweenTest, AnAnimationRestartsFromItsFirstValuesAndRestsWhileHidden) {
  auto& animation = object.Add<TweenAnimation>(
      [](Object& self) { return Tween::LocalMoveY(self, 2, 1).Relative().Ease(Ease::Linear); });
  RunFor(2);
  EXPECT_EQ(object.LocalPosition().y, 2);

  animation.autoPlay = false;
  object.SetActive(false);
  // Puts y back to 0 even while hidden, and there it waits. Had it stayed at 2, the relative move
  // would end at 4.
  animation.Restart();
  RunFor(1);
  EXPECT_EQ(object.LocalPosition().y, 0);
  object.SetActive(true);
  RunFor(0.5f);
  animation.Pause();
  RunFor(1);
  EXPECT_NEAR(object.LocalPosition().y, 1, 1e-3f);
  animation.Play();
  RunFor(0.5f);
  EXPECT_EQ(object.LocalPosition().y, 2);
}

}  // namespace

TEST_F(TweenTest, WhatStillArrivesUnderAnObjectIsWhatEndsByItself) {
  Object& child = object.AddChild("child");
  const Ref<Swatch> swatch = child.Add<Swatch>();
  Tween::Scale(object, 2, 1).Loops(Tween::kEndless, Loop::Yoyo);
  // Neither the endless loop nor this speed-based move counts as arriving, though the move takes
  // 100 / 50 = 2 seconds and still runs at the last check, at 1.25.
  Tween::MoveX(child, 100, 50).SpeedBased();
  Tween::Scale(witness, 2, 0.5f);
  EXPECT_FALSE(Tween::Arriving(object));
  Tween::Fade(swatch, 0, 0.5f).Delay(0.5f);
  RunFor(0.75f);
  EXPECT_EQ(Tween::Arriving(object).Get(), &child);
  RunFor(0.5f);
  EXPECT_FALSE(Tween::Arriving(object));
}
