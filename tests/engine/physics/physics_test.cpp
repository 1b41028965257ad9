/*
 * Checks contacts, body movement and spatial queries by running small scenes through the engine.
 * Box and Runner give each object a Witness, whose log shows which hooks were called and in what
 * order. A test places objects, steps the world, then compares logs and positions. Log empties
 * what it reads, so a later call tells just what has happened since.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace {

// Writes down what it touches, as "+name" and "-name", and "!name" for a bump.
struct Witness : Component {
  // The log is written before onEnter runs, so the contact is on record even if the handler
  // destroys or moves one of the two.
  void OnTriggerEnter(Collider& other) override {
    log += "+" + other.GetObject().name;
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { log += "-" + other.GetObject().name; }
  void OnCollisionEnter(Collider& other) override { log += "!" + other.GetObject().name; }

  std::string log;
  int stays = 0;
  std::function<void(Collider&)> onEnter;
};

// Overrides no hook of its own: it hears those of the class it derives from.
struct Heir : Witness {};

class PhysicsTest : public EngineTest {
 protected:
  static Object& Box(std::string name, Vec2 at, Vec2 size = {1, 1}, bool isTrigger = false) {
    const auto build = [&](Object& root) {
      root.Add<BoxCollider>(size).isTrigger = isTrigger;
      root.Add<Witness>();
    };
    return Instantiate(std::move(name), build, nullptr, at);
  }
  static Object& Trigger(std::string name, Vec2 at) { return Box(std::move(name), at, {1, 1}, true); }

  // Shape must be constructible from a Vec2 size. The runner is 1 wide and 2 tall, so its centre
  // rests 1 above the ground.
  template <class Shape = CapsuleCollider>
  static RigidBody& Runner(Vec2 at) {
    const auto build = [](Object& root) {
      root.Add<RigidBody>();
      root.Add<Shape>(Vec2{1, 2});
      root.Add<Witness>();
    };
    return *Instantiate("runner", build, nullptr, at).template Get<RigidBody>();
  }

  static std::string Log(Object& object) { return std::exchange(object.Get<Witness>()->log, {}); }
};

TEST_F(PhysicsTest, TriggersNeedNoBodyAndTellBothSides) {
  for (const bool otherIsTrigger : {false, true}) {
    Object& zone = Trigger("zone", {0, 0});
    Object& other = Box("other", {0.5f, 0}, {1, 1}, otherIsTrigger);
    RunFor(0.1f);
    EXPECT_GT(zone.Get<Witness>()->stays, 0);
    other.SetPosition({3, 0});
    RunFor(0.1f);
    EXPECT_EQ(Log(zone), "+other-other");
    EXPECT_EQ(Log(other), "+zone-zone");
    zone.Destroy();
    other.Destroy();
    Step();
  }
}

TEST_F(PhysicsTest, AComponentHearsTheContactHooksThatItInherits) {
  Object& zone = Trigger("zone", {0, 0});
  const Heir& heir = zone.Add<Heir>();
  Box("other", {0.5f, 0});
  RunFor(0.1f);
  EXPECT_EQ(heir.log, "+other");
  EXPECT_GT(heir.stays, 0);
}

TEST_F(PhysicsTest, EveryWayOfLeavingTheWorldSendsExitAndComingBackSendsEnter) {
  Object& zone = Trigger("zone", {0, 0});
  zone.layer = "Zone";
  Physics::SetLayersTouch("Zone", "Ghost", false);
  RigidBody& body = Runner({0, 0});
  Object& runner = body.GetObject();
  // Each switch takes the runner out of the zone's reach on false and brings it back on true,
  // without moving it. The layer switch relies on Zone and Ghost having been set not to touch.
  const std::function<void(bool)> switches[] = {
      [&](bool on) { runner.Get<Collider>()->SetEnabled(on); },
      [&](bool on) { runner.SetActive(on); },
      [&](bool on) {
        runner.SetLocalScale({1, on ? 1.f : 0.f});
      },
      [&](bool on) { runner.layer = on ? "Default" : "Ghost"; },
      [&](bool on) { body.simulated = on; },
  };
  RunFor(0.1f);
  // Drops the first enter, so that each round below starts from an empty log.
  Log(zone);
  for (const auto& set : switches) {
    set(false);
    RunFor(0.1f);
    set(true);
    RunFor(0.1f);
    // The exact text also rules out a second enter or exit within a round.
    EXPECT_EQ(Log(zone), "-runner+runner");
  }
}

TEST_F(PhysicsTest, WhatIsMadeAndMovedInOneFrameTouchesNothingAtItsOldPlace) {
  Object& zone = Trigger("zone", {0, 0});
  Step(2);
  Runner({0, 0}).SetPosition({5, 0});
  RunFor(0.1f);
  EXPECT_EQ(Log(zone), "");
}

TEST_F(PhysicsTest, APickupReachedByTwoInOneStepGoesToOne) {
  // The coin covers x from -0.5 to 0.5 and the boxes end at -0.3 and start at 0.3, so both overlap
  // it by 0.2 in the same step without touching each other. The test counts on "first" being told
  // first.
  Object& first = Box("first", {-0.8f, 0});
  Object& second = Box("second", {0.8f, 0});
  first.Get<Witness>()->onEnter = [](Collider& coin) {
    coin.SetActive(false);
    coin.GetObject().Destroy();
  };
  Trigger("coin", {0, 0});
  RunFor(0.1f);
  EXPECT_EQ(Log(first), "+coin");
  EXPECT_EQ(Log(second), "");
}

TEST_F(PhysicsTest, AHandlerMayChangeAnythingAndLaterHandlersReadTheNewTag) {
  Object& zone = Trigger("zone", {0, 0});
  Object& wall = Box("wall", {9, 0});
  RigidBody& body = Runner({0, 0});
  zone.Get<Witness>()->onEnter = [&](Collider& runner) {
    zone.tag = "Spent";
    zone.Get<BoxCollider>()->size = {2, 2};
    runner.SetPosition({9, 0});
    // The wall stands where the runner has just been put; were it still solid, it would push the
    // runner away from x = 9 and fail the last check.
    wall.Destroy();
  };
  std::string tag;
  body.Get<Witness>()->onEnter = [&](Collider& other) { tag = other.Tag(); };
  RunFor(0.2f);
  EXPECT_EQ(tag, "Spent");
  EXPECT_EQ(Log(body.GetObject()), "+zone-zone");
  EXPECT_VEC_NEAR(body.Position(), 9, 0, 1e-3f);
}

TEST_F(PhysicsTest, BodiesRestOnScrollingGroundWhereAThinProbeFindsIt) {
  // The top of the ground lies at y = 0, and it is wide enough to stay under both bodies while it
  // scrolls.
  Object& ground = Box("ground", {0, -0.5f}, {60, 1});
  ground.layer = "Ground";
  RigidBody* bodies[] = {&Runner({0, 3}), &Runner<BoxCollider>({4, 3})};
  for (RigidBody* body : bodies) body->gravityScale = 3;
  for (int frame = 0; frame < 90; ++frame) {
    ground.SetPosition(ground.Position() - Vec2{8 * kFrame, 0});
    Step();
  }
  for (RigidBody* body : bodies) {
    const Rect bounds = body->Get<Collider>()->Bounds();
    // The probe is centred 0.01 above the feet and is 0.03 high, so it reaches just 0.005 below
    // them: a body that hovered higher than that would not find the ground.
    EXPECT_EQ(Physics::OverlapBox(bounds.At({0.5f, 0}) + Vec2{0, 0.01f}, {0.8f, 0.03f}, {"Ground"}).size(), 1u);
    // A single bump in 90 frames means that the contact held while the ground slid beneath.
    EXPECT_EQ(Log(body->GetObject()), "!ground");
  }
  EXPECT_VEC_NEAR(bodies[0]->Position(), 0, 1, 0.03f);
}

TEST_F(PhysicsTest, AWallBlocksUntilItsLayerStopsTouching) {
  Object& wall = Box("wall", {3, 0}, {1, 10});
  Physics::SetLayersTouch("Default", "Mist", false);
  RigidBody& body = Runner({0, 0});
  body.velocity = {8, 0};
  RunFor(1);
  // The wall's near face is at 2.5 and the runner is half a unit wide to each side, so it stops at
  // 2.
  EXPECT_NEAR(body.Position().x, 2, 0.03f);
  wall.layer = "Mist";
  body.AddImpulse({8, 0});
  RunFor(1);
  // From 2, a speed of 8 for one second ends at 10. Had the speed from before the wall been kept,
  // the impulse would have added to it and carried the runner further.
  EXPECT_NEAR(body.Position().x, 10, 0.2f);
}

TEST_F(PhysicsTest, AFrozenAxisMovesOnlyByHand) {
  RigidBody& body = Runner({0, 5});
  body.gravityScale = 1;
  body.freezeY = true;
  body.velocity = {1, 4};
  RunFor(1);
  EXPECT_VEC_NEAR(body.Position(), 1, 5, 0.03f);
  body.SetPosition({1, 6});
  // Damping ends the sideways drift after about 1/15 of a unit, within the tolerance of 0.1.
  body.damping = 15;
  RunFor(1);
  EXPECT_VEC_NEAR(body.Position(), 1, 6, 0.1f);
}

TEST_F(PhysicsTest, ABodyIsDrawnMovingEvenlyAlthoughStepsAndFramesDiffer) {
  RigidBody& body = Runner({0, 0});
  body.velocity = {6, 0};
  // The drawn place is the body's position plus an offset that makes up for steps and frames
  // falling at different times.
  const auto drawnX = [&] { return body.Position().x + body.GetObject().drawOffset.x; };
  Step(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = drawnX();
    Step();
    EXPECT_NEAR(drawnX() - before, 0.1f, 1e-3f);
  }
}

TEST_F(PhysicsTest, QueriesSeeNewCollidersTriggersAndInteriors) {
  Trigger("near", {3, 0});
  // A triangle with an upright side at x = 6 and its point at (14, 0). No step follows before the
  // queries, so they must see colliders that were only just made.
  Object& far = Instantiate("far", [](Object& root) {
    root.layer = "Wall";
    root.Add<PolygonCollider>(std::vector<Vec2>{{6, -4}, {14, 0}, {6, 4}});
  });

  // The direction is not of unit length, yet the hit is still the near face at 2.5.
  EXPECT_VEC_NEAR(Physics::Raycast({0, 0}, {2, 0}, 100)->point, 2.5f, 0, 0.01f);
  EXPECT_EQ(Physics::Raycast({0, 0}, {1, 0}, 100, {"Wall"})->collider, far.Get<Collider>());
  EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 2));
  EXPECT_FALSE(Physics::Raycast({0, 0}, {-1, 0}, 100));
  EXPECT_FALSE(Physics::Linecast({0, 0.8f}, {5, 0.8f}));
  // The line at height 0.8 clears the box, whose top is at 0.5, but a circle of radius 0.5 meets
  // its corner: 0.3 above it, the centre is 0.4 short of x = 2.5, hence 2.1.
  EXPECT_NEAR(Physics::CircleCast({0, 0.8f}, 0.5f, {1, 0}, 5)->distance, 2.1f, 0.01f);
  // A ray that starts inside a shape hits it at once, at distance 0.
  EXPECT_EQ(Physics::Raycast({8, 0}, {0, 1}, 1)->distance, 0);
  EXPECT_EQ(Physics::OverlapCircle({8, 0}, 0.1f).size(), 1u);
  // This box lies within the triangle's bounding rectangle but outside its slanted side, which is
  // down to y = 0.75 at x = 12.5.
  EXPECT_TRUE(Physics::OverlapBox({13, 3}, {1, 1}).empty());
}

}  // namespace
