/*
 * Builds a collider's world outline afresh on each call, from its fields and its object's
 * placement. OrientedOutline has the subclass's Shape apply scale, turn and offset round the
 * object's position, and WorldOutline then moves the result there. Enabling looks up the body
 * before the collider joins the run's physics world, and disabling takes it out again.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr float kLeastAreaScale = 1e-6f;

Outline Mapped(Outline outline, const Affine& axes) {
  for (int i = 0; i < outline.count; ++i) outline.corners[i] = axes * outline.corners[i];
  return outline;
}

}  // namespace

bool Collider::IsLive() const { return IsRunning() && (!body_ || body_->IsSimulated()); }

Outline Collider::WorldOutline() const { return WorldOutline(GetObject().LocalToWorld()); }

Outline Collider::WorldOutline(const Affine& localToWorld) const {
  return OrientedOutline(localToWorld).Moved(localToWorld.origin);
}

Outline Collider::OrientedOutline(Affine localToWorld) const {
  // An object squashed flat, say to a scale of (1, 0), gets the empty outline, which touches
  // nothing.
  if (std::abs(localToWorld.Determinant()) < kLeastAreaScale) return {};
  // The offset turns and scales with the object. It replaces the position here, which WorldOutline
  // adds last.
  localToWorld.origin = localToWorld.Direction(offset);
  return Shape(localToWorld);
}

void Collider::OnEnable() {
  body_ = GetObject().GetInParents<RigidBody>();
  PerRun<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() { PerRun<PhysicsWorld>().Remove(*this); }

Outline BoxCollider::Shape(const Affine& axes) const { return Mapped(Outline::Box({}, size), axes); }

Outline CircleCollider::Shape(const Affine& axes) const {
  return Outline::Circle(axes.origin, radius * std::max(axes.xAxis.Length(), axes.yAxis.Length()));
}

Outline CapsuleCollider::Shape(const Affine& axes) const {
  Vec2 along = axes.yAxis * (size.y / 2);
  Vec2 across = axes.xAxis * (size.x / 2);
  // The longer half-axis must be `along`, or the ends would cross over. A size of (1, 2) gives
  // along (0, 1), radius 0.5 and corners at (0, -0.5) and (0, 0.5), so the padded height is 2
  // again.
  if (across.SqrLength() > along.SqrLength()) std::swap(along, across);
  const float radius = across.Length();
  const Vec2 toEnd = along - along.Normalized() * radius;
  return {{axes.origin - toEnd, axes.origin + toEnd}, 2, radius};
}

Outline PolygonCollider::Shape(const Affine& axes) const {
  if (points.size() < 3 || points.size() > Outline::kMostCorners) {
    throw std::length_error(GetObject().Path() + ": a polygon has three to eight corners");
  }
  Outline outline{.count = static_cast<int>(points.size())};
  std::ranges::copy(points, outline.corners.begin());
  return Mapped(outline, axes);
}
