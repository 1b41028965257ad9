/*
 * Wraps most commands in a small action and passes it to Request, which starts a WaitSkeleton
 * routine for it. That routine holds the action until the target has a rig, then applies it, or
 * ends quietly if the target is gone. SetSkeletonDataAsset works directly, since waiting for the
 * rig that it is to supply would never end. Fades and queries skip the wait as well. The routines
 * belong to this manager, so StopCoroutine can end them together.
 */
#include "game/core/animation/mix_skin_manager.h"

#include "game/core/animation/skeleton_steps.h"
#include "game/core/animation/spine_controller.h"

void MixSkinManager::SetSkinSkeleton(Ref<Skeleton> target, Names nameSkins) {
  // The action may run frames after this call has returned, so it captures its arguments by value;
  // the same goes for the other commands.
  Request(target, [=, this](Skeleton& skeleton) { ChangeSkinSkeleton(skeleton, nameSkins); });
}

void MixSkinManager::SetSkeletonDataAsset(Ref<Skeleton> target, std::string_view asset, Names skinName) {
  if (!target) return;
  // The rig goes in before the skins, because skin names refer to the rig that holds them.
  target->SetRig(asset);
  ChangeSkinSkeleton(target, std::move(skinName));
}

void MixSkinManager::SetAnimation(Ref<Skeleton> target, std::string_view name, bool loop, float timeScale,
                                  Callback<> callBack) {
  Request(target,
          [=, name = std::string(name)](Skeleton& skeleton) { skeleton.Play(0, name, loop, timeScale, callBack); });
}

void MixSkinManager::SetAnimationLoopCount(Ref<Skeleton> target, std::string_view name, int loopCount, float timeScale,
                                           Callback<> callBack) {
  // With a loopCount of 3, the first two completions pass without a call.
  SetAnimation(target, name, true, timeScale, FromCompletion(loopCount, std::move(callBack)));
}

void MixSkinManager::AddAnimation(Ref<Skeleton> target, std::string_view animation, bool loop, int trackIndex,
                                  float timeScale, Callback<> callBack) {
  Request(target, [=, name = std::string(animation)](Skeleton& skeleton) {
    skeleton.Queue(trackIndex, name, loop, timeScale, callBack);
  });
}

void MixSkinManager::SetAnimationStateEvent(Ref<Skeleton> target, Callback<const std::string&> handler) {
  Request(target, [=](Skeleton& skeleton) { skeleton.onEvent.Connect(handler); });
}

void MixSkinManager::ClearAllTrack(Ref<Skeleton> target) { Request(target, SpineController::ClearAllTrack); }

void MixSkinManager::ClearTrack(Ref<Skeleton> target, int id) {
  Request(target, [=](Skeleton& skeleton) { skeleton.ClearTrack(id); });
}

void MixSkinManager::ClearTrackAdd(Ref<Skeleton> target) {
  Request(target, [](Skeleton& skeleton) {
    // Stops before track 0, where SetAnimation plays, so the main animation goes on: with three
    // tracks it clears 2 and then 1, and with one or none it does nothing.
    for (int track = skeleton.TrackCount() - 1; track > 0; --track) skeleton.ClearTrack(track);
  });
}

void MixSkinManager::SetTimeScaleMain(Ref<Skeleton> target, float value) {
  Request(target, [=](Skeleton& skeleton) { skeleton.timeScale = value; });
}

void MixSkinManager::SetTimeScaleCurrentAnim(Ref<Skeleton> target, float value) {
  Request(target, [=](Skeleton& skeleton) { skeleton.SetSpeed(0, value); });
}

void MixSkinManager::SetOrderLayer(Ref<Skeleton> target, int value) {
  Request(target, [=](Skeleton& skeleton) { skeleton.sorting.order = value; });
}

void MixSkinManager::SetSortingLayer(Ref<Skeleton> target, std::string value) {
  Request(target, [=](Skeleton& skeleton) { skeleton.sorting.SetLayer(value); });
}

void MixSkinManager::SetOpacity(Ref<Skeleton> target, float value) {
  // Changes alpha alone, so a tint already set on the skeleton stays.
  Request(target, [=](Skeleton& skeleton) { skeleton.color.a = value; });
}

void MixSkinManager::SetScaleSkeleton(Ref<Skeleton> target, Vec2 scale) {
  Request(target, [=](Skeleton& skeleton) { skeleton.scale = scale; });
}

void MixSkinManager::SetScaleSkeletonX(Ref<Skeleton> target, float scale) {
  // Leaves y as it is, so a figure can be mirrored with a negative x without losing its height.
  Request(target, [=](Skeleton& skeleton) { skeleton.scale.x = scale; });
}

void MixSkinManager::SetScaleSkeletonY(Ref<Skeleton> target, float scale) {
  Request(target, [=](Skeleton& skeleton) { skeleton.scale.y = scale; });
}

void MixSkinManager::SetMask(Ref<Skeleton> target, MaskInteraction maskInteraction) {
  Request(target, [=](Skeleton& skeleton) { skeleton.maskInteraction = maskInteraction; });
}

void MixSkinManager::SetMask(Ref<Skeleton> target, bool value) {
  Request(target, [=](Skeleton& skeleton) { skeleton.maskable = value; });
}

void MixSkinManager::SetColorSkeletonSlot(Ref<Skeleton> target, Names nameSlots, Color color) {
  Request(target, [=](Skeleton& skeleton) {
    // An empty list changes nothing; slots not named keep their colours.
    for (const std::string& slot : nameSlots) skeleton.SetSlotColor(slot, color);
  });
}

void MixSkinManager::SetFadeOpacity(Ref<Skeleton> target, float value, float speed, Callback<> callBack) {
  // Started on this manager and not on the caller, so the fade goes on if the caller is destroyed,
  // and StopCoroutine ends it.
  StartRoutine(FadeOpacity(target, value, speed, std::move(callBack)));
}

Routine MixSkinManager::FadeOpacity(Ref<Skeleton> target, float value, float speed, Callback<> callBack) {
  // Hands back the routine for the caller to start or await; unlike SetFadeOpacity, it doesn't
  // start it on this manager.
  return FadeSkeleton(target, value, speed, std::move(callBack));
}

void MixSkinManager::ChangeSkinSkeleton(Ref<Skeleton> target, Names nameSkins) {
  // No wait and no null test here: the target must exist, as both callers in this class make sure
  // before they get here.
  target->SetSkins(std::move(nameSkins));
}

// This and the queries below answer from the target as it is now, so it must not be null.
bool MixSkinManager::HasAnimation(Ref<Skeleton> target, std::string_view name) { return target->HasAnimation(name); }

bool MixSkinManager::IsCurrentAnimation(Ref<Skeleton> target, std::string_view name) {
  return SpineController::IsCurrentAnimation(*target, name);
}

float MixSkinManager::GetDurationOfAnimation(Ref<Skeleton> target, std::string_view name) {
  return target->Duration(name);
}

bool MixSkinManager::IsSameSkeletonDataAsset(Ref<Skeleton> target, std::string_view dataAsset) {
  return target->RigName() == dataAsset;
}

// The parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the first wait. The target is tested anew each frame, as it may be
// destroyed meanwhile.
Routine MixSkinManager::WaitSkeleton(Ref<Skeleton> target, Action action) {
  while (target && !target->HasRig()) co_await NextFrame();
  // The loop ends either with a rig or with the target gone, and only the first may run the
  // action.
  if (target) action(*target);
}
