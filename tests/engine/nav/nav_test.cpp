/*
 * Checks that a walker finds its way round walls to a marker, and that the grid beneath it notices
 * cells that close. The fixture builds field, marker and walker, and each walker test runs both
 * with and without a body. The tests move the marker or add walls, then step the engine and look
 * at place and velocity.
 */
#include "engine/nav/grid.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_grid.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

// A 20 by 20 field. The parameter says whether the walker has a body.
class NavAgentTest : public EngineTest, public testing::WithParamInterface<bool> {
 protected:
  NavAgentTest() {
    NavGrid& grid = Spawn<NavGrid>();
    grid.width = grid.depth = 20;
    grid.obstacles = {"Wall"};
    const auto build = [&](Object& root) {
      if (GetParam()) {
        root.Add<RigidBody>();
        root.Add<CircleCollider>(0.4f);
      }
      agent = root.Add<NavAgent>();
      agent->target = marker;
      agent->maxSpeed = 6;
    };
    Instantiate("walker", build, nullptr, {-5, 0});
  }

  static void Wall(Vec2 at, Vec2 size) {
    Object& wall = Instantiate(
        "wall", [&](Object& root) { root.Add<BoxCollider>(size); }, nullptr, at);
    wall.layer = "Wall";
  }

  // Member initialisers run before the constructor's body, so the marker exists when the walker
  // takes it as its target.
  Object& marker = Instantiate("marker", nullptr, nullptr, {5, 0});
  Ref<NavAgent> agent;
};

TEST_P(NavAgentTest, WalksRoundAWallAndKeepsAfterItsMarker) {
  // The wall covers y from -10 to 4, which leaves the way round above it.
  Wall({0, -3}, {2, 14});
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    ASSERT_TRUE(Physics::OverlapCircle(agent->Position(), 0.3f, {"Wall"}).empty());
    ASSERT_LE(agent->DesiredVelocity().Length(), 6.01f);
  }
  EXPECT_VEC_NEAR(agent->Position(), 5, 0, 0.05f);
  EXPECT_EQ(agent->DesiredVelocity(), Vec2{});

  marker.SetPosition({5, -6});
  RunFor(0.5f);
  // Half a second at speed 6 covers 3 units, so the walker is stopped near y = -3, halfway to the
  // marker.
  EXPECT_VEC_NEAR(agent->DesiredVelocity(), 0, -6, 0.1f);
  agent->SetCanMove(false);
  RunFor(1);
  EXPECT_VEC_NEAR(agent->Position(), 5, -3, 0.2f);
}

TEST_P(NavAgentTest, StopsAsNearAsItCanToAGoalThatIsWalledOff) {
  Wall({0, 0}, {2, 20});
  RunFor(3);
  EXPECT_VEC_NEAR(agent->Position(), -1.5f, 0.5f, 0.05f);
  EXPECT_EQ(agent->DesiredVelocity(), Vec2{});
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutABody, NavAgentTest, testing::Bool());

// The search keeps, between searches, which steps each cell allows: a gap walled off since the last one is shut.
TEST(Grid, FindsNoWayThroughAGapWalledOffSinceTheLastSearch) {
  Grid grid({0, 0}, 5, 3);
  grid.SetWalkable({2, 0}, false);
  grid.SetWalkable({2, 1}, false);
  const Vec2 from = grid.CentreOf({0, 0});
  const Vec2 to = grid.CentreOf({4, 0});
  // This first search must come before the last cell closes, or there would be no remembered steps
  // to go stale.
  EXPECT_EQ(grid.FindPath(from, to, 0.2f).back(), to);

  grid.SetWalkable({2, 2}, false);
  const std::vector<Vec2> walledOff = grid.FindPath(from, to, 0.2f);
  ASSERT_FALSE(walledOff.empty());
  // With no way through, the path still leads somewhere: to a cell on the near side of the closed
  // column.
  EXPECT_LT(walledOff.back().x, grid.CentreOf({2, 0}).x);
}

}  // namespace
