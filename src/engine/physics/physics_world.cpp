/*
 * Steps bodies and colliders through Box2D and collects the contacts of each step. A physics tick
 * copies the components' state into the solver, lets it move the bodies, copies the result back,
 * then gathers solid contacts from Box2D and trigger overlaps from a sweep of its own and hands
 * both to the reporter. An animation tick only sets drawing offsets, from where the last step
 * began and ended. Fixtures are kept from step to step, and are made anew when a collider's layer
 * or outline has changed or after they were dropped.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/placements.h"
#include "engine/scene/time.h"

namespace {

constexpr Vec2 kGravity{0, -9.81f};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D welds corners that are closer than about this, and rejects the polygon that is left.
constexpr float kThinnestPolygon = 0.02f;
// Rounding in a body's parents must not count as a change of its colliders' shapes.
constexpr float kSameShape = 1e-3f;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

void Place(b2Body& body, Vec2 position) {
  // A body that has not moved is left alone, since SetTransform has Box2D update the bounds of all
  // its fixtures. The angle is always 0, so a collider's rotation has to be part of its outline.
  if (FromBox2d(body.GetPosition()) != position) body.SetTransform(ToBox2d(position), 0);
}

bool IsSameShape(const Outline& a, const Outline& b) {
  const auto near = [](Vec2 p, Vec2 q) { return Distance(p, q) < kSameShape; };
  return std::abs(a.radius - b.radius) < kSameShape && std::ranges::equal(a.Corners(), b.Corners(), near);
}

bool IsThickEnough(std::span<const Vec2> corners) {
  float doubleArea = 0;
  float perimeter = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 next = corners[(i + 1) % corners.size()];
    doubleArea += Cross(corners[i] - corners[0], next - corners[0]);
    perimeter += Distance(corners[i], next);
  }
  return std::abs(doubleArea) > kThinnestPolygon * perimeter;
}

// Box2D has no capsule: it is two circles with a box between them.
std::vector<b2Fixture*> MakeFixtures(b2Body& body, const Outline& outline, void* owner) {
  std::vector<b2Fixture*> fixtures;
  const auto add = [&](const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = 0;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(owner);
    fixtures.push_back(body.CreateFixture(&definition));
  };
  const auto addPolygon = [&](std::span<const Vec2> corners) {
    // A polygon that is too thin gets no fixture. A capsule still has its two circles then.
    if (!IsThickEnough(corners)) return;
    std::array<b2Vec2, Outline::kMostCorners> points;
    std::ranges::transform(corners, points.begin(), ToBox2d);
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int>(corners.size()));
    add(polygon);
  };

  // More than two corners make a polygon, for which the radius is not used; two make a capsule,
  // one a circle, and none leaves the list empty.
  if (outline.count > 2) {
    addPolygon(outline.Corners());
    return fixtures;
  }
  for (const Vec2 centre : outline.Corners()) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(centre);
    circle.m_radius = outline.radius;
    add(circle);
  }
  if (outline.count == 2) {
    const Vec2 a = outline.corners[0];
    const Vec2 b = outline.corners[1];
    // The box is narrower than the circles by kSkin on either side.
    const Vec2 side = (b - a).Normalized().Rotated(90) * (outline.radius - Outline::kSkin);
    addPolygon(std::array{a - side, b - side, b + side, a + side});
  }
  return fixtures;
}

}  // namespace

// Takes the place of Box2D's own category and mask filter. It reads the layer noted when the
// fixtures were made, not the object's present one, so a change of layer takes effect once CopyIn
// has made them anew.
class PhysicsWorld::LayerFilter : public b2ContactFilter {
 public:
  explicit LayerFilter(const PhysicsWorld& world) : world_(world) {}

  static const ColliderState& StateOf(b2Fixture& fixture) {
    // Box2D keeps the pointer as an integer.
    return *reinterpret_cast<const ColliderState*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
  }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return world_.LayersTouch(StateOf(*a).layer, StateOf(*b).layer);
  }

 private:
  const PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<LayerFilter>(*this)), solver_(std::make_unique<b2World>(ToBox2d(kGravity))) {
  solver_->SetContactFilter(filter_.get());
  solver_->SetAllowSleeping(false);
}

// Defined here because the header only declares LayerFilter and b2World, and unique_ptr needs the
// whole types to delete them.
PhysicsWorld::~PhysicsWorld() = default;

// Both orders of the pair are written, so LayersTouch may be asked either way round. Box2D asks
// the filter when it pairs two fixtures, not in every step, so all fixtures are dropped and the
// next step pairs them afresh.
void PhysicsWorld::SetLayersTouch(Layer a, Layer b, bool touch) {
  apart_[a.Index()][b.Index()] = apart_[b.Index()][a.Index()] = !touch;
  for (const auto& state : colliders_) DropFixtures(*state);
}

void PhysicsWorld::Add(Collider& collider) {
  colliders_.push_back(std::make_unique<ColliderState>(ColliderState{.collider = collider, .ticket = ++lastTicket_}));
}

// The collider must have been added before. Its fixtures go first: they may sit on a rigid body's
// solver body, which lives on, and they point at the state that is erased here.
void PhysicsWorld::Remove(Collider& collider) {
  const auto found = std::ranges::find(colliders_, &collider, [](const auto& state) { return state->collider.Get(); });
  DropFixtures(**found);
  if ((*found)->ownBody) solver_->DestroyBody((*found)->ownBody);
  colliders_.erase(found);
}

void PhysicsWorld::Add(RigidBody& body) {
  b2BodyDef definition;
  definition.fixedRotation = true;
  // Both ends of the last step start at the present position, so Interpolate gives no offset
  // before the first step.
  bodies_.push_back({body, solver_->CreateBody(&definition), body.Position(), body.Position()});
}

void PhysicsWorld::Remove(RigidBody& body) {
  // DestroyBody frees the fixtures on the body as well, so the colliders must let go of theirs
  // first or they would keep dangling pointers.
  for (const auto& state : colliders_) {
    if (state->collider->Body() == body) DropFixtures(*state);
  }
  const auto found = std::ranges::find(bodies_, Ref<RigidBody>(body), &BodyState::body);
  solver_->DestroyBody(found->solver);
  bodies_.erase(found);
}

std::vector<Ref<Collider>> PhysicsWorld::LiveColliders(LayerMask layers) const {
  std::vector<Ref<Collider>> live;
  for (const auto& state : colliders_) {
    const Collider& collider = *state->collider;
    if (layers.Contains(collider.GetObject().layer) && collider.IsLive()) live.push_back(state->collider);
  }
  return live;
}

std::vector<Ref<Collider>> PhysicsWorld::Touching(const Outline& area, LayerMask layers) const {
  // The maze's runners test the ground under them against every piece of its floor in each frame: most are far off,
  // and their bounds tell so without the exact test, nor a handle to each of them.
  const Rect reach = area.Bounds().Grown({Outline::kSkin, Outline::kSkin});
  // A layer's colliders are often many under one parent, as a level's tiles are; nothing moves meanwhile.
  Placements placements;
  std::vector<Ref<Collider>> found;
  for (const auto& state : colliders_) {
    const Collider& collider = *state->collider;
    if (!layers.Contains(collider.GetObject().layer) || !collider.IsLive()) continue;
    const Outline outline = collider.WorldOutline(placements.Of(collider.GetObject()));
    if (!outline.IsEmpty() && reach.Overlaps(outline.Bounds()) && area.Touches(outline))
      found.push_back(state->collider);
  }
  return found;
}

void PhysicsWorld::Tick(Stage stage) {
  if (stage == Stage::Physics) Step();
  if (stage == Stage::Animation) Interpolate();
}

void PhysicsWorld::Step() {
  // Bodies go before colliders, whose outlines are reckoned from the solver positions that are set
  // here.
  for (BodyState& state : bodies_) CopyIn(state);
  for (const auto& state : colliders_) CopyIn(*state);
  // Last, because Box2D works the mass out anew whenever a fixture goes.
  for (BodyState& state : bodies_) {
    // The centre of mass is put at the body's origin, wherever its colliders lie.
    const b2MassData mass{state.body->mass, {0, 0}, 0};
    state.solver->SetMassData(&mass);
  }
  solver_->Step(Time::FixedDelta(), kVelocityIterations, kPositionIterations);
  for (BodyState& state : bodies_) CopyOut(state);

  contacts_.clear();
  FindCollisions(contacts_);
  FindOverlaps(contacts_);
  reporter_.Report(contacts_);
}

void PhysicsWorld::CopyIn(BodyState& state) {
  const RigidBody& body = *state.body;
  b2Body& solver = *state.solver;
  state.from = body.Position();
  solver.SetEnabled(body.simulated);
  solver.SetType(body.type == RigidBody::Type::Dynamic ? b2_dynamicBody : b2_kinematicBody);
  Place(solver, state.from);

  const bool guided = body.destination_.has_value();
  // A destination becomes the velocity that covers the distance in one step: 0.5 units in a step
  // of 0.02 s is 25 units a second. Gravity is switched off below, as it would pull the body off
  // that path.
  const Vec2 velocity = guided ? (*body.destination_ - state.from) / Time::FixedDelta() : body.velocity;
  solver.SetLinearVelocity({body.freezeX ? 0 : velocity.x, body.freezeY ? 0 : velocity.y});
  solver.SetGravityScale(guided ? 0 : body.gravityScale);
}

void PhysicsWorld::CopyOut(BodyState& state) {
  RigidBody& body = *state.body;
  // Cleared even when the body is not simulated, so a destination never outlasts the step after it
  // was set.
  const bool guided = std::exchange(body.destination_, std::nullopt).has_value();
  if (body.simulated) {
    const b2Vec2 position = state.solver->GetPosition();
    const b2Vec2 velocity = state.solver->GetLinearVelocity();
    // A frozen axis goes back to where the step began, even if the solver has pushed the body out
    // of something along it.
    const Vec2 reached{body.freezeX ? state.from.x : position.x, body.freezeY ? state.from.y : position.y};
    if (reached != state.from) body.SetPosition(reached);
    const Vec2 kept{body.freezeX ? 0 : velocity.x, body.freezeY ? 0 : velocity.y};
    // Box2D would damp before it moves, and a body that is driven in every step would never reach its speed.
    if (!guided) body.velocity = kept / (1 + body.damping * Time::FixedDelta());
  }
  // Read back from the component rather than the solver, because Interpolate compares it exactly
  // with the object's position.
  state.to = body.Position();
}

void PhysicsWorld::CopyIn(ColliderState& state) {
  const Collider& collider = *state.collider;
  if (collider.isTrigger || !collider.IsLive()) return DropFixtures(state);

  const Affine localToWorld = collider.GetObject().LocalToWorld();
  b2Body& solver = SolverBodyFor(state);
  // Scenery's own body follows the collider's origin, so fromBody is zero and moving it keeps the
  // fixtures. On a rigid body the offset counts: with the body at (3, 0) and the collider at (3,
  // 1) it is (0, 1), and stays so while both move together.
  if (&solver == state.ownBody) Place(solver, localToWorld.origin);
  const Vec2 fromBody = localToWorld.origin - FromBox2d(solver.GetPosition());
  const Outline outline = collider.OrientedOutline(localToWorld).Moved(fromBody);
  if (state.layer == collider.GetObject().layer && IsSameShape(outline, state.outline)) return;

  DropFixtures(state);
  state.layer = collider.GetObject().layer;
  state.outline = outline;
  state.fixtures = MakeFixtures(solver, outline, &state);
}

// A collider's rigid body must already be in bodies_. Without one, a static body, Box2D's default
// type, is made on first use and kept until the collider is removed.
b2Body& PhysicsWorld::SolverBodyFor(ColliderState& state) {
  if (const Ref<RigidBody> body = state.collider->Body()) {
    return *std::ranges::find(bodies_, body, &BodyState::body)->solver;
  }
  if (!state.ownBody) {
    const b2BodyDef scenery;
    state.ownBody = solver_->CreateBody(&scenery);
  }
  return *state.ownBody;
}

void PhysicsWorld::DropFixtures(ColliderState& state) {
  for (b2Fixture* fixture : state.fixtures) fixture->GetBody()->DestroyFixture(fixture);
  state.fixtures.clear();
  // The emptied outline no longer matches the collider's, which is what makes the next CopyIn
  // build fixtures again.
  state.outline = {};
}

// Puts the lower ticket first, so a pair looks the same whichever way it was found: tickets 7 and
// 3 give {3, 7}. The two must differ, or the call would never end; Box2D keeps to this by not
// pairing fixtures of one body.
Contact PhysicsWorld::Between(const ColliderState& a, const ColliderState& b, bool solid) {
  return a.ticket < b.ticket ? Contact{a.ticket, b.ticket, solid, a.collider, b.collider} : Between(b, a, solid);
}

void PhysicsWorld::FindCollisions(std::vector<Contact>& contacts) const {
  for (b2Contact* contact = solver_->GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D also lists pairs of which only the bounds overlap. Two colliders can be added more
    // than once here, as a capsule has up to three fixtures.
    if (!contact->IsTouching()) continue;
    contacts.push_back(
        Between(LayerFilter::StateOf(*contact->GetFixtureA()), LayerFilter::StateOf(*contact->GetFixtureB()), true));
  }
}

// Sweeps from left to right, so that each collider is tested only against those that share its columns.
void PhysicsWorld::FindOverlaps(std::vector<Contact>& contacts) const {
  std::vector<Placed>& all = placed_;
  all.clear();
  all.reserve(colliders_.size());
  // Nothing moves meanwhile, and the colliders of an object are listed together.
  Placements placements;
  for (const auto& state : colliders_) {
    if (!state->collider->IsLive()) continue;
    const Outline outline = state->collider->WorldOutline(placements.Of(state->collider->GetObject()));
    all.push_back(
        {state.get(), state->collider.Get(), outline, outline.Bounds().Grown({Outline::kSkin, Outline::kSkin})});
  }
  std::ranges::sort(all, {}, [](const Placed& placed) { return placed.bounds.min.x; });

  for (auto a = all.begin(); a != all.end(); ++a) {
    // In order of left edges, the first one beyond a's right edge ends the search: if a spans 0 to
    // 2, those starting at 1 and 2 are tested, and one at 3 stops the loop.
    for (auto b = a + 1; b != all.end() && b->bounds.min.x <= a->bounds.max.x; ++b) {
      // Pairs of two solid colliders are left to FindCollisions.
      if (!a->bounds.Overlaps(b->bounds) || (!a->collider->isTrigger && !b->collider->isTrigger)) continue;
      const Object& objectA = a->collider->GetObject();
      const Object& objectB = b->collider->GetObject();
      // The first test of Body is needed because two pieces of scenery both have none, and would
      // otherwise count as parts of one body.
      if (&objectA == &objectB || (a->collider->Body() && a->collider->Body() == b->collider->Body())) continue;
      // Asks for the objects' own layers, since the layer in a trigger's state is not kept up to
      // date.
      if (LayersTouch(objectA.layer, objectB.layer) && a->outline.Touches(b->outline)) {
        contacts.push_back(Between(*a->state, *b->state, false));
      }
    }
  }
}

// A body is drawn part of the way through its last step, unless it has been put elsewhere since.
void PhysicsWorld::Interpolate() {
  for (const BodyState& state : bodies_) {
    Object& object = state.body->GetObject();
    const bool stayed = state.body->simulated && object.Position() == state.to;
    // With a step from x = 1 to x = 2 and a share of 0.25, the offset is -1 * 0.75, so the body is
    // drawn at 1.25.
    object.drawOffset = stayed ? (state.from - state.to) * (1 - Time::FixedShare()) : Vec2{};
  }
}
