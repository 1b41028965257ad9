/*
 * Sends animation commands to skeletons through a shared manager and through a controller for a
 * single skeleton. Commands given to a skeleton without a rig wait for one and then run in the
 * order given. The fixture counts callbacks in calls, and time is often measured in loops of the
 * named animation, so the tests hold whatever its length.
 */
#include "engine/anim/skeleton.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "game/core/animation/mix_skin_manager.h"
#include "game/core/animation/spine_animation_controller.h"
#include "support/engine_test.h"

namespace {

class AnimationLayerTest : public EngineTest {
 protected:
  Callback<> Count() {
    return {skeleton, [this] { ++calls; }};
  }
  SpineAnimationController& Controller() {
    skeleton.SetRig("hider");
    return skeleton.GetObject().Add<SpineAnimationController>(skeleton);
  }
  void RunLoops(std::string_view name, float loops) { RunFor(skeleton.Duration(name) * loops); }

  MixSkinManager& manager = Spawn<MixSkinManager>();
  Skeleton& skeleton = Spawn<Skeleton>();
  int calls = 0;
};

TEST_F(AnimationLayerTest, CommandsWaitForTheRigAndThenRunInOrder) {
  // Once the rig is there, run replaces fall straight away, so fall does not complete and its
  // callback stays silent.
  manager.SetAnimation(skeleton, "fall", false, 1, Count());
  manager.SetAnimation(skeleton, "run", true);
  manager.SetSkinSkeleton(skeleton, {"Char/B3"});
  Step(3);
  skeleton.SetRig("hider");
  RunFor(2);
  EXPECT_TRUE(MixSkinManager::IsCurrentAnimation(skeleton, "run"));
  EXPECT_EQ(skeleton.Skins(), std::vector<std::string>{"Char/B3"});
  EXPECT_EQ(calls, 0);

  // With a rig in place the command takes effect at once, without a Step.
  manager.SetAnimation(skeleton, "idle", true);
  EXPECT_EQ(skeleton.CurrentAnimation(), "idle");
}

TEST_F(AnimationLayerTest, WaitingCommandsEndWithStopCoroutineOrWithTheirTarget) {
  manager.SetOpacity(skeleton, 0);
  // Drops the waiting opacity. Otherwise it would be applied when the rig arrives below, and alpha
  // would not stay 1.
  manager.StopCoroutine();
  Skeleton& doomed = Spawn<Skeleton>();
  manager.SetOpacity(doomed, 0);
  // The target goes while its command still waits, so the command must end without touching it.
  doomed.GetObject().Destroy();
  manager.SetSkeletonDataAsset(skeleton, "pet_0", {"default"});
  Step(3);
  EXPECT_TRUE(MixSkinManager::IsSameSkeletonDataAsset(skeleton, "pet_0"));
  EXPECT_EQ(skeleton.color.a, 1);
}

TEST_F(AnimationLayerTest, ALoopCountCallsBackFromThatCompletionOn) {
  skeleton.SetRig("hider");
  manager.SetAnimationLoopCount(skeleton, "run", 3, 1, Count());
  RunLoops("run", 2.5f);
  EXPECT_EQ(calls, 0);
  RunLoops("run", 2);
  // After 4.5 loops there were four completions, and the third and the fourth called back.
  EXPECT_EQ(calls, 2);
}

TEST_F(AnimationLayerTest, AFadeSnapsToItsValueAndCallsBackOnlyIfItHadWorkToDo) {
  // Alpha is already 1, so this fade has nothing to do and does not call back.
  manager.SetFadeOpacity(skeleton, 1, 2, Count());
  manager.SetFadeOpacity(skeleton, 0.2f, 2, Count());
  RunFor(0.5f);
  // The distance of 0.8 shrinks by exp(-speed * time), here exp(-2 * 0.5), which leaves about
  // 0.49. Such a curve does not reach 0.2 by itself, so the exact match below needs the snap.
  EXPECT_NEAR(skeleton.color.a, 0.2f + 0.8f / std::exp(1.f), 0.03f);
  RunFor(2);
  EXPECT_EQ(skeleton.color.a, 0.2f);
  EXPECT_EQ(calls, 1);
}

TEST_F(AnimationLayerTest, TheControllerIgnoresARepeatedNameUntilItIsReset) {
  SpineAnimationController& controller = Controller();
  controller.SetAnimation("fall", false);
  // Ignored along with its callback, because the controller still remembers the name, even after
  // the animation has ended.
  controller.SetAnimation("fall", false, 1, Count());
  RunLoops("fall", 2);
  EXPECT_EQ(calls, 0);

  // Each of these makes the controller forget the name, so the same animation plays and calls back
  // again. Changing to the rig it already has counts too.
  const std::function<void()> resets[] = {[&] { controller.ResetAnimationState(); }, [&] { controller.ClearTrack(); },
                                          [&] { controller.SetAnimation("unknown", true); },
                                          [&] { controller.ChangeSkeletonDataAsset("hider", {"default"}); }};
  for (const auto& reset : resets) {
    reset();
    controller.SetAnimation("fall", false, 1, Count());
    RunLoops("fall", 2);
    EXPECT_EQ(std::exchange(calls, 0), 1);
  }
}

TEST_F(AnimationLayerTest, OnlyTheLastPendingSortingOrderIsApplied) {
  auto& controller = Spawn<SpineAnimationController>();
  controller.SetSortingLayer("Player");
  // The controller has no skeleton yet, so the orders wait, and the last one replaces those before
  // it.
  for (const int order : {1, 2, 3}) controller.SetOrderLayer(order);
  controller.ChangeSpineSkeleton(skeleton);
  Step();
  EXPECT_EQ(skeleton.sorting.order, 3);
  EXPECT_EQ(skeleton.sorting.Layer(), "Player");
}

TEST_F(AnimationLayerTest, OnACanvasAFigureMovesWhileTimeIsStoppedAndKeepsItsLastPose) {
  Skeleton& onCanvas = Spawn<Skeleton>(Spawn<Canvas>().GetObject());
  for (Skeleton* figure : {&skeleton, &onCanvas}) figure->SetRig("hider");
  const Vec2 hatInWorld = skeleton.BonePosition("hat");
  for (Skeleton* figure : {&skeleton, &onCanvas}) figure->Play(0, "fall", false, 1, Count());
  Time::SetScale(0);
  RunFor(1);
  // This is the figure on the canvas, which ignores the time scale. The other one stands still
  // until the scale is 1 again.
  EXPECT_EQ(calls, 1);
  Time::SetScale(1);
  RunFor(1);

  const Vec2 fallenHat = onCanvas.BonePosition("hat");
  for (Skeleton* figure : {&skeleton, &onCanvas}) manager.ClearAllTrack(figure);
  // Clearing puts the figure in the world back into the pose it had before playing, while the one
  // on the canvas stays as it fell.
  EXPECT_EQ(skeleton.BonePosition("hat"), hatInWorld);
  EXPECT_EQ(onCanvas.BonePosition("hat"), fallenHat);
}

}  // namespace
