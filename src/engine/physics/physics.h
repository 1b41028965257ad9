#pragma once

// The physics world's settings and queries, as functions in a namespace: no class.

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

// The settings of the physics world and the questions that can be put to it. Queries see every live collider on the
// masked layers where it is now, triggers included, and list them in the order they were enabled.
namespace Physics {

// All layers touch each other until told otherwise. It holds for the rest of the run.
void SetLayersTouch(Layer a, Layer b, bool touch);

std::vector<Ref<Collider>> Overlap(const Outline& area, LayerMask layers = LayerMask::All());
inline std::vector<Ref<Collider>> OverlapBox(Vec2 centre, Vec2 size, LayerMask layers = LayerMask::All()) {
  return Overlap(Outline::Box(centre, size), layers);
}
inline std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask layers = LayerMask::All()) {
  return Overlap(Outline::Circle(centre, radius), layers);
}

struct Hit {
  Ref<Collider> collider;
  Vec2 point;
  float distance = 0;
};

// The first collider on the way; one that the start lies in is hit at distance 0. The direction may have any length.
std::optional<Hit> CircleCast(Vec2 from, float radius, Vec2 direction, float reach,
                              LayerMask layers = LayerMask::All());
inline std::optional<Hit> Raycast(Vec2 from, Vec2 direction, float reach, LayerMask layers = LayerMask::All()) {
  return CircleCast(from, 0, direction, reach, layers);
}
inline std::optional<Hit> Linecast(Vec2 from, Vec2 to, LayerMask layers = LayerMask::All()) {
  return Raycast(from, to - from, Distance(from, to), layers);
}

}  // namespace Physics
