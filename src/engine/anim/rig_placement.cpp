/*
 * Works out where each bone of a posed rig stands in the figure, then measures or paints the
 * pictures there. Joints turns the pose into offsets, rotations and scales relative to the
 * parents, and Chain multiplies these down the tree. For a limb with a target, Bend rewrites its
 * joints and the chain is run again. Painting and measuring take the placements together with
 * sprites that are numbered like the rig's pictures.
 */
#include "engine/anim/rig_placement.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace {

// A limb stretches before it is quite straight, so that its elbow never snaps.
constexpr float kStraightestLimb = 0.97f;

// A bone relative to its parent.
struct Joint {
  Vec2 offset;
  float rotation = 0;
  Vec2 scale;
  Affine stretch;  // Of its picture alone.
};

void Joints(const Rig& rig, const RigPose& pose, std::vector<Joint>& joints) {
  using enum BoneProperty;
  joints.clear();
  joints.reserve(pose.size());
  for (size_t i = 0; i < pose.size(); ++i) {
    const Rig::Bone& bone = rig.bones[i];
    const BonePose& p = pose[i];
    // Pivots are given in the figure, so the difference of two is the child's offset from its
    // parent.
    const Vec2 rest = bone.parent < 0 ? bone.pivot : bone.pivot - rig.bones[bone.parent].pivot;
    // A squash of 4 makes the bone 4 times as high and half as wide.
    const Vec2 scale = Vec2{p[ScaleX] / std::sqrt(p[Squash]), p[ScaleY] * p[Squash]} * p[Scale];
    joints.push_back({rest + Vec2{p[X], p[Y]}, bone.rotation + p[Rotation], bone.scale * scale, {}});
  }
}

void Chain(const Rig& rig, const RigPose& pose, const std::vector<Joint>& joints, std::vector<BonePlacement>& placed) {
  placed.assign(joints.size(), {});
  for (const int i : rig.parentsFirst) {
    const Rig::Bone& bone = rig.bones[i];
    const BonePlacement parent = bone.parent < 0 ? BonePlacement{} : placed[bone.parent];
    placed[i].joint = parent.joint * Affine::From(joints[i].offset, joints[i].rotation, joints[i].scale);
    // Pictures stand where they were drawn on the figure, so the pivot is first moved to the
    // origin. The stretch enters here and not in `joint`, or the child bones would be distorted
    // with it.
    placed[i].picture = placed[i].joint * joints[i].stretch * Affine::From(bone.pinned ? Vec2{} : -bone.pivot);
    placed[i].color.a = parent.color.a * pose[i][BoneProperty::Alpha];
    placed[i].shown = static_cast<int>(pose[i][BoneProperty::Show]);
  }
}

// Lengthens the bone that leads to `child`.
void Stretch(Joint& bone, Joint& child, float factor) {
  const float along = child.offset.Angle();
  // Turns the direction of the child onto the x axis, lengthens along it and turns back, so the
  // picture doesn't get wider.
  bone.stretch = Affine::From({}, along, {factor, 1}) * Affine::From({}, -along);
  child.offset *= factor;
}

// The angle between two sides of a triangle.
float Corner(float side, float otherSide, float opposite) {
  // The law of cosines: sides 3 and 4 opposite 5 give a cosine of 0, so 90 degrees. The clamp
  // covers goals too near for the two bones to form a triangle.
  const float cosine = (side * side + otherSide * otherSide - opposite * opposite) / (2 * side * otherSide);
  return std::acos(Clamp(cosine, -1.f, 1.f)) * kRadToDeg;
}

// The goal is in the space of the upper bone's parent. The elbow stays on the side on which it was drawn.
void Bend(Joint& upper, Joint& lower, Joint& end, Vec2 goal) {
  const Vec2 toGoal = goal - upper.offset;
  const float distance = toGoal.Length();
  // Without a direction or a length there is no angle to solve for, so the limb stays as posed.
  if (distance == 0 || lower.offset == Vec2{} || end.offset == Vec2{}) return;
  // Bones of 60 and 40 reach 97 unstretched; a goal at 194 doubles both.
  const float stretch = std::max(1.f, distance / ((lower.offset.Length() + end.offset.Length()) * kStraightestLimb));
  Stretch(upper, lower, stretch);
  Stretch(lower, end, stretch);

  const float first = lower.offset.Length();
  const float second = end.offset.Length();
  const float side = Cross(lower.offset, end.offset) < 0 ? -1 : 1;
  // Joint rotations turn the offsets as drawn, so the drawn angle is taken off again. Offsets (3,
  // 0) and (0, 4) with a goal 5 away along x give -53.13 for the upper bone and 0 for the lower,
  // whose drawn right angle already fits.
  upper.rotation = toGoal.Angle() - side * Corner(first, distance, second) - lower.offset.Angle();
  lower.rotation = lower.offset.Angle() + side * (180 - Corner(first, second, distance)) - end.offset.Angle();
}

}  // namespace

std::vector<BonePlacement> PlaceBones(const Rig& rig, const RigPose& pose,
                                      std::span<const std::optional<Vec2>> limbTargets) {
  std::vector<BonePlacement> placed;
  PlaceBones(rig, pose, limbTargets, placed);
  return placed;
}

void PlaceBones(const Rig& rig, const RigPose& pose, std::span<const std::optional<Vec2>> limbTargets,
                std::vector<BonePlacement>& placed) {
  // Figures are placed in every frame, one after another: their joints take turns in the same room.
  thread_local std::vector<Joint> joints;
  Joints(rig, pose, joints);
  Chain(rig, pose, joints, placed);
  for (size_t i = 0; i < limbTargets.size(); ++i) {
    const Rig::Limb& limb = rig.limbs[i];
    const float reach = pose[limb.upper][BoneProperty::Reach];
    if (!limbTargets[i] || reach == 0) continue;
    // A reach of 0.5 aims halfway between where the animation put the end and the target.
    const Vec2 goal = Lerp(placed[limb.end].joint.origin, *limbTargets[i], reach);
    const int parent = rig.bones[limb.upper].parent;
    const Affine toParent = parent < 0 ? Affine{} : placed[parent].joint.Inverse();
    Bend(joints[limb.upper], joints[limb.lower], joints[limb.end], toParent * goal);
    // Brings the bones below the limb along, and lets a later limb that hangs from this one start
    // from its new place.
    Chain(rig, pose, joints, placed);
  }
}

Rect ShownBounds(const std::vector<BonePlacement>& placed, const std::vector<Sprite>& sprites) {
  Rect all;
  for (const BonePlacement& bone : placed) {
    // Faded bones still count here, unlike in PaintBones, so the bounds don't depend on alpha.
    if (bone.shown == BonePose::kNoPicture || !sprites[bone.shown]) continue;
    const Rect part = bone.picture.Bounds(sprites[bone.shown].Bounds());
    all.min = {std::min(all.min.x, part.min.x), std::min(all.min.y, part.min.y)};
    all.max = {std::max(all.max.x, part.max.x), std::max(all.max.y, part.max.y)};
  }
  return all;
}

void PaintBones(Painter& painter, const Affine& figure, const std::vector<BonePlacement>& placed,
                const std::vector<Sprite>& sprites) {
  // Placements are in the order of the rig's bones, back to front, so later pictures cover earlier
  // ones.
  for (const BonePlacement& bone : placed) {
    if (bone.shown == BonePose::kNoPicture || !sprites[bone.shown] || bone.color.a <= 0) continue;
    painter.Draw(sprites[bone.shown], figure * bone.picture, bone.color);
  }
}
