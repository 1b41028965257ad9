#pragma once

// What the skeleton players share, as functions: no class.

#include "engine/anim/skeleton.h"

// What MixSkinManager and SpineAnimationController have in common.

// A completion callback that passes on the `count`-th completion and every later one.
Callback<> FromCompletion(int count, Callback<> callBack);

// Closes `speed` times the frame time of the gap to `value` each frame, then snaps to it and calls back. It ends
// without calling back if the alpha is `value` already, or when the skeleton is destroyed.
Routine FadeSkeleton(Ref<Skeleton> skeleton, float value, float speed, Callback<> callBack);
