#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/anim/rig.h"

// Where a posed bone is in the figure, in the rig's own units.
struct BonePlacement {
  Affine joint;    // Its origin is the bone's pivot.
  Affine picture;  // Takes the bone's sprite to its place.
  int shown = BonePose::kNoPicture;
  float alpha = 1;
};

// Places every bone of the rig. `limbTargets` go with the rig's limbs; a limb without a target stays as posed.
std::vector<BonePlacement> PlaceBones(const Rig& rig, const RigPose& pose,
                                      std::span<const std::optional<Vec2>> limbTargets = {});
