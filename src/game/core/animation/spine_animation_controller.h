#pragma once

#include "engine/render/graphic.h"

class Skeleton;

// The animation handle of a character, monster or prop. It acts at once on its skeleton, and remembers the animation
// it last started, so that state handlers may ask for the same one in every frame without restarting it.
class SpineAnimationController : public Component {
 public:
  using Names = std::vector<std::string>;

  explicit SpineAnimationController(Ref<Skeleton> skeleton = nullptr) : spineSkeleton(skeleton) {}

  // The name last asked for, also if the rig lacks it.
  // Nothing in the game calls this.
  const std::string& CurrentAnimationState() const { return currentAnimationState_; }
  void ResetAnimationState() { currentAnimationState_.clear(); }

  // Does nothing, and drops the callback, if that is the current name.
  void SetAnimation(std::string_view name, bool loop, float timeScale = 1, Callback<> callBack = {});
  // Always starts it anew.
  void SetAnimationLoopSame(std::string_view name, bool loop, float timeScale = 1, Callback<> callBack = {});
  // Loops for good, and calls back at the `count`-th completion and every later one.
  void SetAnimationWithLoopCount(std::string_view name, int count, float timeScale = 1, Callback<> callBack = {});
  void AddAnimation(std::string_view animation, bool loop, int trackIndex = 1, float timeScale = 1,
                    Callback<> callBack = {});
  // Each call adds a listener, which is given the events' names.
  void SetAnimationStateEvent(Callback<const std::string&> handler);
  // Nothing in the game calls this.
  void SetScaleCurrentAnim(int trackIndex, float timeScale = 1);
  void SetTimeScaleMain(float value);
  void SetTimeScaleCurrentAnim(float value);
  // Nothing in the game calls this.
  float GetTimeDurationAnimation(std::string_view name) const;
  bool HasAnimation(std::string_view name) const;
  // Empties every track and forgets the current name.
  void ClearTrack();
  void ClearTrack(int id);
  // Empties every track above 0.
  void ClearTrackAdd();

  // Shows or hides the figure; its animation goes on.
  void ActiveSkeleton(bool value);
  // While there is no skeleton, the last value of each waits for one.
  void SetOrderLayer(int value);
  void SetSortingLayer(std::string value);
  void SetOpacity(float value);
  void SetFadeOpacity(float value, float speed = 2, Callback<> callBack = {});
  Routine FadeOpacity(float value, float speed = 2, Callback<> callBack = {});
  // Nothing in the game calls this.
  Vec2 GetScaleSkeleton() const;
  void SetScaleSkeleton(Vec2 scale);
  void SetScaleSkeletonX(float value);
  void SetScaleSkeletonY(float value);
  void SetMask(MaskInteraction interaction = MaskInteraction::None);
  void SetColorSkeletonSlot(const Names& nameSlots, Color color);

  // These two go through MixSkinManager. A "data asset" is the name of a rig.
  void SetSkin(Names skinName);
  void ChangeSkeletonDataAsset(std::string_view dataAsset, Names skinName);
  bool IsSameSkeletonDataAsset(std::string_view dataAsset) const;
  // Nothing in the game calls this.
  void ChangeSpineSkeleton(Ref<Skeleton> skeleton);

  Ref<Skeleton> spineSkeleton;

 private:
  Routine WaitSetSorting(std::function<void(Sorting&)> change);

  std::string currentAnimationState_;
};
