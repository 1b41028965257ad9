/*
 * Checks how PoolingManager hands out, takes back and prepares objects. A test registers build
 * functions under a key in the run's PoolingTable, takes objects by that key, and retires them
 * through Disable, DisableAllObject or SetActive(false). A retired object goes to a later user, so
 * the tests look for anything that could leak from one use into the next: placement, pending
 * timers, double entries in the queue. Rocket records which hooks ran and where it stood at the
 * time.
 */
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/core/pooling/pooling_table.h"
#include "support/engine_test.h"

namespace {

struct Rocket : BasePooling {
  // Notes the position at the moment of enabling, which shows whether placement came first.
  void OnEnable() override { enabledAt.push_back(Position()); }
  void Init() override { ++inits; }
  void OnUpdate() override {
    if (updates) updates->push_back("rocket");
  }

  std::vector<Vec2> enabledAt;
  int inits = 0;
  // Null until a test lends its log; until then updates go unrecorded.
  std::vector<std::string>* updates = nullptr;
};

struct Ticker : Component {
  explicit Ticker(std::vector<std::string>& log) : updates(log) {}
  void OnUpdate() override { updates.push_back("ticker"); }

  std::vector<std::string>& updates;
};

class PoolingTest : public EngineTest {
 protected:
  PoolingTest() {
    // pools is declared below, yet members are initialised before the constructor's body runs, so
    // it can be used here.
    pools.GetObject().KeepAcrossScenes();
    PerRun<PoolingTable>().Add(ePrefabPool::RocketRgl, [](Object& root) {
      root.Add<Rocket>();
      // A rotation other than 0 lets a test tell a return to the prefab's own rotation from a
      // reset to zero.
      root.SetLocalRotation(30);
    });
  }

  Ref<Rocket> Take(const PoolPlacement& placement = {}) {
    return pools.GetObject<Rocket>(ePrefabPool::RocketRgl, placement);
  }

  PoolingManager& pools = Spawn<PoolingManager>();
};

TEST_F(PoolingTest, ARetiredObjectIsReusedAndPlacedBeforeItsHooksRun) {
  Object& parent = Instantiate("parent", {});
  const Ref<Rocket> rocket = Take({.parent = parent, .position = {1, 2}, .scale = {3, 3}, .rotation = 90});
  Object& object = rocket->GetObject();
  EXPECT_EQ(object.LocalScale(), (Vec2{3, 3}));
  EXPECT_EQ(object.Rotation(), 90);
  // The first rocket is still in use, so another one must be made.
  EXPECT_NE(Take(), rocket);

  rocket->Disable();
  EXPECT_EQ(Take({.position = {5, 6}}), rocket);
  // The second placement names no parent, scale or rotation: the object stays under its old
  // parent, but scale and rotation return to the prefab's values.
  EXPECT_EQ(object.Parent().Get(), &parent);
  EXPECT_EQ(object.LocalScale(), (Vec2{1, 1}));
  EXPECT_EQ(object.Rotation(), 30);
  EXPECT_EQ(rocket->enabledAt, (std::vector<Vec2>{{1, 2}, {5, 6}}));
  // Init runs at every take, not just once per object.
  EXPECT_EQ(rocket->inits, 2);
  rocket->ResetToParrent();
  EXPECT_EQ(object.Parent()->name, "RocketRglParent");
}

TEST_F(PoolingTest, PreparedObjectsAreOnlyPlacedWhenTakenAndUpdateWhereOnesMadeThenWould) {
  pools.Prepare(ePrefabPool::RocketRgl, 2);
  const Object& holder = pools.GetObject().Child(0);
  ASSERT_EQ(holder.ChildCount(), 2);
  EXPECT_FALSE(holder.Child(0).IsActiveInScene());

  std::vector<std::string> updates;
  // Made after the rockets but before one is taken. The rocket must still update after the ticker,
  // as it would if it had been built at the moment of the take.
  Instantiate("ticker", [&](Object& root) { root.Add<Ticker>(updates); });
  const Ref<Rocket> rocket = Take({.position = {1, 2}});
  EXPECT_EQ(holder.ChildCount(), 2);
  // A single entry means that preparing the rocket didn't enable it, not even briefly at the
  // origin.
  EXPECT_EQ(rocket->enabledAt, (std::vector<Vec2>{{1, 2}}));
  rocket->updates = &updates;
  Step();
  EXPECT_EQ(updates, (std::vector<std::string>{"ticker", "rocket"}));

  Take();
  EXPECT_EQ(holder.ChildCount(), 2);
  // Both prepared rockets are out by now, so this take has to build a third.
  Take();
  EXPECT_EQ(holder.ChildCount(), 3);
  // Only those that wait count.
  rocket->Disable();
  pools.Prepare(ePrefabPool::RocketRgl, 2);
  // One rocket waits, so a request for two adds just one: 3 + 1 makes 4.
  EXPECT_EQ(holder.ChildCount(), 4);
}

// Where the particles of pooled effects are, frame by frame, in a run of its own, with or without two made ahead: one
// taken, retired and taken again, one more beside it, and an effect that the scene makes in between.
std::vector<Vec2> ParticlesOfEffects(bool prepared) {
  // Each run gets a fresh engine, so the two runs start from the same state and can be compared
  // exactly.
  Engine engine{{.assetDirs = {kSourceAssetsDir, kBakedAssetsDir}}};
  PoolingManager& pools = World::Current().SceneRoot().AddChild("pools").Add<PoolingManager>();
  const ParticleOptions burst{.sprites = {Sprite("ui/icons/star")}, .burst = 6, .speed = {1, 5}};
  PerRun<PoolingTable>().Add(ePrefabPool::RocketRgl, [burst](Object& root) { root.Add<ParticleSystem>(burst); });
  if (prepared) pools.Prepare(ePrefabPool::RocketRgl, 2);
  std::vector<Vec2> seen;
  const auto watch = [&seen](ParticleSystem& system) {
    system.trigger = [&seen](Vec2 at) {
      seen.push_back(at);
      return false;
    };
  };
  const auto take = [&](float x) {
    watch(*pools.GetObject<ParticleSystem>(ePrefabPool::RocketRgl, {.position = {x, 0}}));
  };
  // Retired just below and then reused by the take at 100. The take at 200 needs another object,
  // which was either prepared or is made then. The different x values keep the effects apart in
  // the record.
  take(0);
  pools.DisableAllObject();
  watch(World::Current().SceneRoot().AddChild("own").Add<ParticleSystem>(burst));
  take(100);
  take(200);
  for (int frame = 0; frame < 10; ++frame) engine.Step(1.f / 60);
  return seen;
}

// What is made ahead stands for what would only be made as it is taken: one that has been out before goes first, and a
// new one's effects take the seeds that they would have taken then.
TEST(PreparedEffects, PlayAsThoseMadeWhenTakenWould) {
  const std::vector<Vec2> madeWhenTaken = ParticlesOfEffects(false);
  // Two empty records would be equal as well and prove nothing.
  EXPECT_FALSE(madeWhenTaken.empty());
  EXPECT_EQ(ParticlesOfEffects(true), madeWhenTaken);
}

TEST_F(PoolingTest, ADelayedRetirementWaitsInGameTimeAndDoesNotHitTheNextUser) {
  const Ref<Rocket> rocket = Take();
  rocket->Disable(1.5f);
  // With the scale at 0, these two seconds don't count towards the 1.5. Then 1.4 seconds are too
  // few, and 0.2 more complete the delay.
  Time::SetScale(0);
  RunFor(2);
  Time::SetScale(1);
  RunFor(1.4f);
  EXPECT_TRUE(rocket->IsRunning());
  RunFor(0.2f);
  EXPECT_FALSE(rocket->IsRunning());

  // The rocket is retired before its own delay of one second has passed. That delay must be
  // dropped with it, or it would switch off the next user's rocket in the middle of its use.
  Take()->Disable(1);
  pools.DisableAllObject();
  EXPECT_EQ(Take(), rocket);
  RunFor(2);
  EXPECT_TRUE(rocket->IsRunning());
}

TEST_F(PoolingTest, AnObjectIsNeverHandedToTwoUsers) {
  const Ref<Rocket> rocket = Take();
  // Switching off puts the rocket up for reuse, but switching it on again makes it busy, so the
  // pool must not hand it out.
  rocket->SetActive(false);
  rocket->SetActive(true);
  EXPECT_NE(Take(), rocket);

  rocket->SetActive(false);
  rocket->SetActive(true);
  // Switched off twice, it must still be handed out only once: the first take gets it, the second
  // gets another.
  rocket->SetActive(false);
  EXPECT_EQ(Take(), rocket);
  EXPECT_NE(Take(), rocket);
}

TEST_F(PoolingTest, ObjectsThatDiedWithTheirParentAreSkipped) {
  Object& parent = Instantiate("parent", {});
  const Ref<Rocket> rocket = Take({.parent = parent});
  // The rocket was placed under this parent and is destroyed along with it, without ever having
  // been retired.
  parent.Destroy();
  Step();
  EXPECT_FALSE(rocket);
  pools.DisableAllObject();
  EXPECT_TRUE(Take()->IsRunning());
}

TEST_F(PoolingTest, EachVariantIsDrawnAndHasItsOwnQueueAndAKeyWithoutAnyFails) {
  EXPECT_FALSE(pools.GetObject(ePrefabPool::Blood));
  EXPECT_EQ(Failures::Take(), std::vector<std::string>{"Prefab of Blood is empty"});

  for (int i = 0; i < 3; ++i) PerRun<PoolingTable>().Add(ePrefabPool::Blood, [](Object&) {});
  std::map<BasePooling*, int> draws;
  for (int i = 0; i < 300; ++i) {
    ++draws[pools.GetObject(ePrefabPool::Blood).Get()];
    // Retired after each draw so that the next draw can reuse it. Exactly three objects appear
    // only if each variant returns its own retired object.
    pools.DisableAllObject();
  }
  EXPECT_EQ(draws.size(), 3u);
  // An even draw gives 100 each with a standard deviation of about 8, so 30 leaves ample room for
  // chance.
  for (const auto& [item, count] : draws) EXPECT_NEAR(count, 100, 30) << item->index;
}

}  // namespace
