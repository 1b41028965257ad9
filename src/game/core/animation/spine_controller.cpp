/*
 * Forwards each operation to the skeleton that the caller passes in, reordering arguments to suit
 * its methods. Only clearing all tracks, changing the rig and comparing the current name add a
 * rule of their own.
 */
#include "game/core/animation/spine_controller.h"

namespace SpineController {

void MixSkin(Skeleton& skeleton, std::vector<std::string> skinNames) { skeleton.SetSkins(std::move(skinNames)); }

void PlayAnim(Skeleton& skeleton, int track, std::string_view name, bool loop, float timeScale, Callback<> callBack) {
  skeleton.Play(track, name, loop, timeScale, std::move(callBack));
}

void AddAnimation(Skeleton& skeleton, std::string_view name, bool loop, int track, float timeScale, Callback<> callBack,
                  float delay) {
  skeleton.Queue(track, name, loop, timeScale, std::move(callBack), delay);
}

void ClearTrack(Skeleton& skeleton, int track) { skeleton.ClearTrack(track); }

void ClearAllTrack(Skeleton& skeleton) {
  skeleton.ClearTracks();
  if (!skeleton.IsOnCanvas()) skeleton.SetToSetupPose();
}

void SetSkeletonDataAsset(Skeleton& skeleton, std::string_view dataAsset, std::string skinName) {
  // The rig comes first, so that the skin is applied to the new rig.
  skeleton.SetRig(dataAsset);
  skeleton.SetSkins({std::move(skinName)});
}

float GetDurationOfAnimation(const Skeleton& skeleton, std::string_view name) { return skeleton.Duration(name); }

bool IsCurrentAnimation(const Skeleton& skeleton, std::string_view name) {
  // An empty name never counts as current, even if the skeleton reports an empty one itself.
  return !name.empty() && skeleton.CurrentAnimation() == name;
}

}  // namespace SpineController
