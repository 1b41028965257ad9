/*
 * Turns animation requests into calls on one skeleton, where track 0 is the main track and its
 * last started name is remembered. SetAnimation compares with that name, SetAnimationLoopSame
 * stores it, and a full clear or a change of rig empties it. Skins and rigs go through
 * MixSkinManager, fades through FadeSkeleton. The sorting setters wait for a skeleton to appear,
 * while direct calls on it expect one to be set.
 */
#include "game/core/animation/spine_animation_controller.h"

#include "engine/anim/skeleton.h"
#include "game/core/animation/mix_skin_manager.h"
#include "game/core/animation/skeleton_steps.h"

void SpineAnimationController::SetAnimation(std::string_view name, bool loop, float timeScale, Callback<> callBack) {
  // After a reset the stored name is empty, so any other name starts, while an empty one is
  // ignored.
  if (name != currentAnimationState_) SetAnimationLoopSame(name, loop, timeScale, std::move(callBack));
}

void SpineAnimationController::SetAnimationLoopSame(std::string_view name, bool loop, float timeScale,
                                                    Callback<> callBack) {
  spineSkeleton->Play(0, name, loop, timeScale, std::move(callBack));
  currentAnimationState_ = name;
}

void SpineAnimationController::SetAnimationWithLoopCount(std::string_view name, int count, float timeScale,
                                                         Callback<> callBack) {
  // With a count of 3, the first two completions are swallowed and the third and later ones reach
  // the callback.
  SetAnimationLoopSame(name, true, timeScale, FromCompletion(count, std::move(callBack)));
}

void SpineAnimationController::AddAnimation(std::string_view animation, bool loop, int trackIndex, float timeScale,
                                            Callback<> callBack) {
  // Queuing leaves the remembered name alone, even on track 0, so SetAnimation still compares with
  // the last one started.
  spineSkeleton->Queue(trackIndex, animation, loop, timeScale, std::move(callBack));
}

void SpineAnimationController::ClearTrack() {
  // Without this, asking SetAnimation for the same name again would leave the emptied track empty.
  ResetAnimationState();
  spineSkeleton->ClearTracks();
  spineSkeleton->SetToSetupPose();
}

void SpineAnimationController::ClearTrack(int id) {
  // The remembered name stays, because ClearTrackAdd comes through here for the upper tracks while
  // track 0 plays on.
  spineSkeleton->ClearTrack(id);
  spineSkeleton->SetToSetupPose();
}

void SpineAnimationController::ClearTrackAdd() {
  // With three tracks this clears 2, then 1. The count is read once, so it doesn't matter whether
  // clearing shrinks it.
  for (int track = spineSkeleton->TrackCount() - 1; track > 0; --track) ClearTrack(track);
}

void SpineAnimationController::SetOrderLayer(int value) {
  // The routine's name lets a later order replace one still waiting. The sorting layer uses
  // another name, so neither cancels the other.
  RestartRoutine("WaitSetOrderLayer", WaitSetSorting([=](Sorting& sorting) { sorting.order = value; }));
}

void SpineAnimationController::SetSortingLayer(std::string value) {
  RestartRoutine("WaitSetSortingLayer", WaitSetSorting([=](Sorting& sorting) { sorting.SetLayer(value); }));
}

// Reads the member anew in each frame, so a skeleton assigned later is picked up. The change is
// taken by value because it must outlive the caller's frame.
Routine SpineAnimationController::WaitSetSorting(std::function<void(Sorting&)> change) {
  while (!spineSkeleton) co_await NextFrame();
  change(spineSkeleton->sorting);
}

void SpineAnimationController::SetFadeOpacity(float value, float speed, Callback<> callBack) {
  StartRoutine(FadeOpacity(value, speed, std::move(callBack)));
}

Routine SpineAnimationController::FadeOpacity(float value, float speed, Callback<> callBack) {
  // Hands over the present skeleton, so a running fade stays with it even if spineSkeleton is
  // replaced.
  return FadeSkeleton(spineSkeleton, value, speed, std::move(callBack));
}

void SpineAnimationController::SetColorSkeletonSlot(const Names& nameSlots, Color color) {
  for (const std::string& slot : nameSlots) spineSkeleton->SetSlotColor(slot, color);
}

void SpineAnimationController::SetSkin(Names skinName) {
  MixSkinManager::Instance()->SetSkinSkeleton(spineSkeleton, std::move(skinName));
}

void SpineAnimationController::ChangeSkeletonDataAsset(std::string_view dataAsset, Names skinName) {
  MixSkinManager::Instance()->SetSkeletonDataAsset(spineSkeleton, dataAsset, std::move(skinName));
  // The new rig plays nothing yet, so no name may count as playing.
  ResetAnimationState();
}

void SpineAnimationController::SetAnimationStateEvent(Callback<const std::string&> handler) {
  spineSkeleton->onEvent.Connect(handler);
}

void SpineAnimationController::SetScaleCurrentAnim(int trackIndex, float timeScale) {
  spineSkeleton->SetSpeed(trackIndex, timeScale);
}

void SpineAnimationController::SetTimeScaleMain(float value) { spineSkeleton->timeScale = value; }

// Touches track 0 only, the one that SetAnimation plays on.
void SpineAnimationController::SetTimeScaleCurrentAnim(float value) { spineSkeleton->SetSpeed(0, value); }

float SpineAnimationController::GetTimeDurationAnimation(std::string_view name) const {
  return spineSkeleton->Duration(name);
}

bool SpineAnimationController::HasAnimation(std::string_view name) const { return spineSkeleton->HasAnimation(name); }

void SpineAnimationController::ActiveSkeleton(bool value) { spineSkeleton->hidden = !value; }

// A running fade carries on from this alpha. Setting the fade's own target ends it without its
// callback.
void SpineAnimationController::SetOpacity(float value) { spineSkeleton->color.a = value; }

Vec2 SpineAnimationController::GetScaleSkeleton() const { return spineSkeleton->scale; }

void SpineAnimationController::SetScaleSkeleton(Vec2 scale) { spineSkeleton->scale = scale; }

void SpineAnimationController::SetScaleSkeletonX(float value) { spineSkeleton->scale.x = value; }

void SpineAnimationController::SetScaleSkeletonY(float value) { spineSkeleton->scale.y = value; }

void SpineAnimationController::SetMask(MaskInteraction interaction) { spineSkeleton->maskInteraction = interaction; }

bool SpineAnimationController::IsSameSkeletonDataAsset(std::string_view dataAsset) const {
  return spineSkeleton->RigName() == dataAsset;
}

void SpineAnimationController::ChangeSpineSkeleton(Ref<Skeleton> skeleton) { spineSkeleton = skeleton; }
