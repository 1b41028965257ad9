/*
 * Puts each setting and query to the physics world of the current run. CircleCast sweeps a circle
 * against the live colliders one by one and keeps the nearest impact.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

void Physics::SetLayersTouch(Layer a, Layer b, bool touch) { PerRun<PhysicsWorld>().SetLayersTouch(a, b, touch); }

std::vector<Ref<Collider>> Physics::Overlap(const Outline& area, LayerMask layers) {
  return PerRun<PhysicsWorld>().Touching(area, layers);
}

std::optional<Physics::Hit> Physics::CircleCast(Vec2 from, float radius, Vec2 direction, float reach,
                                                LayerMask layers) {
  const Outline mover = Outline::Circle(from, radius);
  std::optional<Hit> first;
  for (const Ref<Collider>& collider : PerRun<PhysicsWorld>().LiveColliders(layers)) {
    // Normalized so that `reach` and the hit's distance are in world units, whatever the
    // direction's length.
    const auto impact = mover.Sweep(direction.Normalized(), reach, collider->WorldOutline());
    // The strict comparison lets the collider listed earlier win a tie.
    if (impact && (!first || impact->distance < first->distance))
      first = Hit{collider, impact->point, impact->distance};
  }
  return first;
}
