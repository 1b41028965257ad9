#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/outline.h"
#include "engine/scene/layer.h"
#include "engine/scene/per_run.h"

class b2Body;
class b2Fixture;
class b2World;
class RigidBody;

// Runs the physics steps. The components are the truth: before each step their state is copied into Box2D, which only
// resolves the solid contacts, and the result is copied back. Trigger overlaps are found here, because Box2D reports
// none without a dynamic body. Game code uses physics.h instead.
class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void SetLayersTouch(Layer a, Layer b, bool touch);

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  std::vector<Ref<Collider>> LiveColliders(LayerMask layers) const;
  // The live colliders on those layers that touch the area, in the order that LiveColliders gives them.
  std::vector<Ref<Collider>> Touching(const Outline& area, LayerMask layers) const;

  void Tick(Stage stage) override;

 private:
  class LayerFilter;

  struct BodyState {
    Ref<RigidBody> body;
    b2Body* solver = nullptr;
    // Where the last step began and ended.
    Vec2 from;
    Vec2 to;
  };

  struct ColliderState {
    Ref<Collider> collider;
    uint64_t ticket = 0;
    // Scenery has a static body of its own.
    b2Body* ownBody = nullptr;
    // What the fixtures were made from; empty while the collider is not solid.
    std::vector<b2Fixture*> fixtures;
    Outline outline;
    Layer layer;
  };

  // A live collider where it stands in a step.
  struct Placed {
    const ColliderState* state;
    const Collider* collider;
    Outline outline;
    Rect bounds;
  };

  bool LayersTouch(Layer a, Layer b) const { return !apart_[a.Index()][b.Index()]; }
  void Step();
  void CopyIn(BodyState& state);
  void CopyIn(ColliderState& state);
  void CopyOut(BodyState& state);
  b2Body& SolverBodyFor(ColliderState& state);
  void DropFixtures(ColliderState& state);
  void FindCollisions(std::vector<Contact>& contacts) const;
  void FindOverlaps(std::vector<Contact>& contacts) const;
  static Contact Between(const ColliderState& a, const ColliderState& b, bool solid);
  void Interpolate();

  std::unique_ptr<LayerFilter> filter_;
  std::unique_ptr<b2World> solver_;
  std::array<std::array<bool, Layer::kMost>, Layer::kMost> apart_{};
  std::vector<BodyState> bodies_;
  // In ticket order. Fixtures point back at their state, so it must not move.
  std::vector<std::unique_ptr<ColliderState>> colliders_;
  uint64_t lastTicket_ = 0;
  ContactReporter reporter_;
  // Room that each step fills anew: a step that allocates has the main thread wait for the allocator's lock while the
  // atlas rasterises on its own thread.
  std::vector<Contact> contacts_;
  mutable std::vector<Placed> placed_;
};
