/*
 * Answers whether two convex outlines touch, and how far one can slide before it meets the other,
 * from a single measure: the gap between them. GapBetween lets Box2D measure between the bare
 * corners and takes off the padding afterwards. Touches compares that gap with the skin, while
 * Sweep measures it again after each advance.
 */
#include "engine/physics/outline.h"

#include <box2d/b2_distance.h>

#include <algorithm>

namespace {

constexpr int kMostSweepSteps = 20;
constexpr float kSweepTolerance = 1e-3f;

struct Gap {
  float width;
  // From the first outline to the second.
  Vec2 normal;
  Vec2 pointOnSecond;
};

Gap GapBetween(const Outline& a, const Outline& b) {
  std::array<b2Vec2, Outline::kMostCorners> cornersA, cornersB;
  for (int i = 0; i < a.count; ++i) cornersA[i].Set(a.corners[i].x, a.corners[i].y);
  for (int i = 0; i < b.count; ++i) cornersB[i].Set(b.corners[i].x, b.corners[i].y);
  b2DistanceInput input;
  input.proxyA.Set(cornersA.data(), a.count, 0);
  input.proxyB.Set(cornersB.data(), b.count, 0);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = false;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);

  const Vec2 onB{output.pointB.x, output.pointB.y};
  const Vec2 normal = (onB - Vec2{output.pointA.x, output.pointA.y}).Normalized();
  // The width goes negative when the padding overlaps: circles of radius 1 with centres 1.5 apart
  // give -0.5. The smaller of radius and distance keeps the point from being drawn back beyond the
  // first outline's nearest point when that lies inside the second's padding.
  return {output.distance - a.radius - b.radius, normal, onB - normal * std::min(b.radius, output.distance)};
}

}  // namespace

Outline Outline::Box(Vec2 centre, Vec2 size) {
  const Rect box = Rect::Around(centre, size);
  return {{box.min, box.At({1, 0}), box.max, box.At({0, 1})}, 4};
}

Outline Outline::Moved(Vec2 by) const {
  Outline moved = *this;
  for (int i = 0; i < count; ++i) moved.corners[i] += by;
  return moved;
}

Rect Outline::Bounds() const {
  Rect bounds{corners[0], corners[0]};
  for (const Vec2 corner : Corners()) {
    bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
    bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
  }
  return bounds.Grown({radius, radius});
}

bool Outline::Touches(const Outline& other) const {
  // Cheap tests come first. Only one of the boxes grows by the skin, since it limits the whole gap
  // between the two.
  return !IsEmpty() && !other.IsEmpty() && Bounds().Grown({kSkin, kSkin}).Overlaps(other.Bounds()) &&
         GapBetween(*this, other).width <= kSkin;
}

// Both shapes are convex, so moving up to the plane between their nearest points can never pass through.
std::optional<Outline::Impact> Outline::Sweep(Vec2 direction, float reach, const Outline& obstacle) const {
  if (IsEmpty() || obstacle.IsEmpty()) return std::nullopt;
  float travelled = 0;
  for (int step = 0; step < kMostSweepSteps && travelled <= reach; ++step) {
    const Gap gap = GapBetween(Moved(direction * travelled), obstacle);
    if (gap.width <= kSweepTolerance) return Impact{travelled, gap.pointOnSecond};
    const float approach = Dot(direction, gap.normal);
    // Moving along or away from the separating plane can never close the gap.
    if (approach <= 0) break;
    // Only the part of the motion along the normal closes the gap: with a gap of 3 and an approach
    // of 0.5, the outline can travel 6 before it reaches the plane. `direction` must have unit
    // length for this to be a distance.
    travelled += gap.width / approach;
  }
  return std::nullopt;
}
