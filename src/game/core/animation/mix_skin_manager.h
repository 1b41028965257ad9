#pragma once

#include "engine/render/graphic.h"
#include "game/core/singleton.h"

class Skeleton;

// Drives skeletons, in the world or on a canvas, on behalf of any caller. A command takes effect at once if its target
// has a rig. Otherwise it waits for one, and those waiting then run in the order they were given; a target that is
// destroyed first drops them. A "data asset" is the name of a rig.
class MixSkinManager : public SingletonComponent<MixSkinManager> {
 public:
  using Names = std::vector<std::string>;

  void SetSkinSkeleton(Ref<Skeleton> target, Names nameSkins);
  // Never waits: it is what gives a skeleton its rig.
  void SetSkeletonDataAsset(Ref<Skeleton> target, std::string_view asset, Names skinName);

  void SetAnimation(Ref<Skeleton> target, std::string_view name, bool loop, float timeScale = 1,
                    Callback<> callBack = {});
  // Loops for good, and calls back at the `loopCount`-th completion and every later one.
  void SetAnimationLoopCount(Ref<Skeleton> target, std::string_view name, int loopCount, float timeScale = 1,
                             Callback<> callBack = {});
  void AddAnimation(Ref<Skeleton> target, std::string_view animation, bool loop, int trackIndex = 1,
                    float timeScale = 1, Callback<> callBack = {});
  // Each call adds a listener, which is given the events' names.
  void SetAnimationStateEvent(Ref<Skeleton> target, Callback<const std::string&> handler);
  void ClearAllTrack(Ref<Skeleton> target);
  void ClearTrack(Ref<Skeleton> target, int id);
  // Empties every track above 0.
  void ClearTrackAdd(Ref<Skeleton> target);
  void SetTimeScaleMain(Ref<Skeleton> target, float value);
  void SetTimeScaleCurrentAnim(Ref<Skeleton> target, float value);

  // These two mean nothing on a canvas.
  void SetOrderLayer(Ref<Skeleton> target, int value);
  void SetSortingLayer(Ref<Skeleton> target, std::string value);
  void SetOpacity(Ref<Skeleton> target, float value);
  void SetScaleSkeleton(Ref<Skeleton> target, Vec2 scale);
  void SetScaleSkeletonX(Ref<Skeleton> target, float scale);
  void SetScaleSkeletonY(Ref<Skeleton> target, float scale);
  // For the world's sprite masks.
  void SetMask(Ref<Skeleton> target, MaskInteraction maskInteraction = MaskInteraction::None);
  // For a canvas's masks.
  void SetMask(Ref<Skeleton> target, bool value);
  void SetColorSkeletonSlot(Ref<Skeleton> target, Names nameSlots, Color color);

  // These start at once.
  void SetFadeOpacity(Ref<Skeleton> target, float value, float speed = 2, Callback<> callBack = {});
  Routine FadeOpacity(Ref<Skeleton> target, float value, float speed = 2, Callback<> callBack = {});
  void ChangeSkinSkeleton(Ref<Skeleton> target, Names nameSkins);
  // Ends every waiting command and every fade, so that none outlives its scene.
  void StopCoroutine() { StopAllRoutines(); }

  static bool HasAnimation(Ref<Skeleton> target, std::string_view name);
  static bool IsCurrentAnimation(Ref<Skeleton> target, std::string_view name);
  static float GetDurationOfAnimation(Ref<Skeleton> target, std::string_view name);
  static bool IsSameSkeletonDataAsset(Ref<Skeleton> target, std::string_view dataAsset);

 private:
  using Action = std::function<void(Skeleton&)>;

  void Request(Ref<Skeleton> target, Action action) { StartRoutine(WaitSkeleton(target, std::move(action))); }
  Routine WaitSkeleton(Ref<Skeleton> target, Action action);
};
