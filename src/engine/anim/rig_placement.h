#pragma once

// Placing a rig's bones, as functions: no class.

#include <optional>
#include <span>
#include <vector>

#include "engine/anim/rig.h"

class Painter;

// Where a posed bone is in the figure, in the rig's own units.
struct BonePlacement {
  Affine joint;    // Its origin is the bone's pivot.
  Affine picture;  // Takes the bone's sprite to its place.
  int shown = BonePose::kNoPicture;
  Color color;
};

// Places every bone of the rig. `limbTargets` go with the rig's limbs; a limb without a target stays as posed.
std::vector<BonePlacement> PlaceBones(const Rig& rig, const RigPose& pose,
                                      std::span<const std::optional<Vec2>> limbTargets = {});
// The same in room that the caller keeps: what is placed in every frame then allocates nothing.
void PlaceBones(const Rig& rig, const RigPose& pose, std::span<const std::optional<Vec2>> limbTargets,
                std::vector<BonePlacement>& placed);

// Around the origin and the pictures that the bones show, given a sprite for each of the rig's pictures.
Rect ShownBounds(const std::vector<BonePlacement>& placed, const std::vector<Sprite>& sprites);
// Draws those pictures, back to front. `figure` takes the rig's units to the painter's local ones.
void PaintBones(Painter& painter, const Affine& figure, const std::vector<BonePlacement>& placed,
                const std::vector<Sprite>& sprites);
