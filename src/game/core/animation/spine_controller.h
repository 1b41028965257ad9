#pragma once

// Operations on a skeleton, as functions in a namespace: no class.

#include "engine/anim/skeleton.h"

// Operations that act on a skeleton at once and keep nothing. A "data asset" is the name of a rig.
namespace SpineController {

void MixSkin(Skeleton& skeleton, std::vector<std::string> skinNames);
void PlayAnim(Skeleton& skeleton, int track, std::string_view name, bool loop, float timeScale = 1,
              Callback<> callBack = {});
void AddAnimation(Skeleton& skeleton, std::string_view name, bool loop, int track = 1, float timeScale = 1,
                  Callback<> callBack = {}, float delay = 0);
void ClearTrack(Skeleton& skeleton, int track);
// A figure in the world goes back to its setup pose; one on a canvas keeps its last.
void ClearAllTrack(Skeleton& skeleton);
void SetSkeletonDataAsset(Skeleton& skeleton, std::string_view dataAsset, std::string skinName);
float GetDurationOfAnimation(const Skeleton& skeleton, std::string_view name);
bool IsCurrentAnimation(const Skeleton& skeleton, std::string_view name);

}  // namespace SpineController
