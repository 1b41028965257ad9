/*
 * Builds small object trees, drives them through frames, deactivation, scene changes and
 * destruction, and compares the exact order in which their hooks ran. Probe components append
 * "name.hook " to a Journal, and TakeJournal returns that text and empties it, so an expectation
 * covers what happened since the last take. Create and enable hooks run before Instantiate
 * returns, while start and update need a Step. The last tests turn to signals, placement under a
 * parent and seeded runs.
 */
#include <gmock/gmock.h>

#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal {
  std::string text;
};

std::string TakeJournal() { return std::exchange(PerRun<Journal>().text, {}); }

// Writes down its hooks, and can be given something to do in them.
struct Probe : Component {
  std::function<void()> onCreate, onUpdate;

  void Note(const char* hook) { PerRun<Journal>().text += GetObject().name + "." + hook + " "; }
  void OnCreate() override {
    Note("create");
    if (onCreate) onCreate();
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    Note("update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

void BuildPair(Object& root) {
  root.Add<Probe>();
  root.AddChild("b").Add<Probe>();
}

using Lifecycle = EngineTest;

TEST_F(Lifecycle, HooksRunInTreeOrderOnceTheBuilderHasReturned) {
  Object& root = Instantiate("a", [](Object& object) {
    BuildPair(object);
    // Empty here, because hooks wait until the builder returns; a template can thus be wired
    // before any of its code runs.
    EXPECT_EQ(TakeJournal(), "");
  });
  EXPECT_EQ(TakeJournal(), "a.create b.create a.enable b.enable ");
  Step();
  EXPECT_EQ(TakeJournal(), "a.start b.start a.update b.update ");
  // The Step while switched off adds no update, and start does not run again after the object is
  // switched back on.
  root.SetActive(false);
  Step();
  root.SetActive(true);
  Step();
  EXPECT_EQ(TakeJournal(), "a.disable b.disable a.enable b.enable a.update b.update ");
}

TEST_F(Lifecycle, AnObjectSwitchedOffByAnEarlierHookIsNotCreatedYet) {
  Object& root = Instantiate("a", [](Object& object) {
    BuildPair(object);
    // Runs during a's create, before b's turn. The inactive b then gets neither create nor enable
    // until it is switched on below.
    object.Get<Probe>()->onCreate = [&object] { object.Child(0).SetActive(false); };
  });
  EXPECT_EQ(TakeJournal(), "a.create a.enable ");
  root.Child(0).SetActive(true);
  EXPECT_EQ(TakeJournal(), "b.create b.enable ");
}

TEST_F(Lifecycle, ATemplateCanSetTheUpdateOrder) {
  Instantiate("a", [](Object& root) {
    BuildPair(root);
    // The higher number puts a behind its child b, for start as well as for update.
    root.Get<Probe>()->updateOrder = 1;
  });
  TakeJournal();
  Step();
  EXPECT_EQ(TakeJournal(), "b.start a.start b.update a.update ");
}

TEST_F(Lifecycle, DestructionWaitsForTheFramesEndAndKillsHandles) {
  const Ref<Object> root = Instantiate("a", BuildPair);
  const Ref<Probe> child = root->Child(0).Get<Probe>();
  Step();
  TakeJournal();
  // Both objects are asked to go in the middle of a frame. b still gets its update, and although
  // it is destroyed both through its parent and by itself, its hooks run once.
  root->Get<Probe>()->onUpdate = [&] {
    root->Destroy();
    child->GetObject().Destroy();
  };
  Step();
  EXPECT_EQ(TakeJournal(), "a.update b.update a.disable b.disable a.destroy b.destroy ");
  // New objects exist before the old handles are tested, so a handle must not come back to life
  // through them.
  Instantiate("reuses the counters", BuildPair);
  EXPECT_FALSE(root);
  EXPECT_FALSE(child);
  EXPECT_THROW(child->IsEnabled(), std::logic_error);
}

TEST_F(Lifecycle, AThrowingHookCostsOnlyItself) {
  // Using an empty Ref throws inside a's update. The error ends up in Failures, and b's update
  // still follows in the same frame.
  Instantiate("a", BuildPair).Get<Probe>()->onUpdate = [] { Ref<Object>()->Destroy(); };
  Step();
  EXPECT_THAT(TakeJournal(), testing::EndsWith("a.update b.update "));
  EXPECT_THAT(Failures::Take(), ElementsAre(HasSubstr("dead Ref<Object>")));
}

TEST_F(Lifecycle, ASceneIsGoneBeforeTheNextOnesFirstHook) {
  World& world = World::Current();
  world.AddScene("next", [](Object& scene) { scene.AddChild("c").Add<Probe>(); });
  Object& old = Instantiate("a", BuildPair);
  const Ref<Object> kept = old.Child(0);
  // Takes b out of the fate of its parent: a is destroyed with the scene, while b goes on updating
  // beside the new c without a second start.
  kept->KeepAcrossScenes();
  Step();
  TakeJournal();
  Time::SetScale(0.5f);
  world.LoadScene("next");
  Step();
  EXPECT_EQ(TakeJournal(), "a.disable a.destroy c.create c.enable c.start b.update c.update ");
  EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(Lifecycle, WhatIsLentToASceneDiesWithItAlsoWhileInactive) {
  World::Current().AddScene("next", [](Object&) {});
  Object& pool = Instantiate("pool", {});
  pool.KeepAcrossScenes();
  const Ref<Object> lent = pool.AddChild("lent");
  const Ref<Object> spare = pool.AddChild("spare");
  // The new parent belongs to the scene, so lent now dies with the scene although it came from a
  // pool that is kept. spare stayed in the pool and lives.
  lent->SetParent(Instantiate("level", {}));
  lent->SetActive(false);
  World::Current().LoadScene("next");
  Step();
  EXPECT_FALSE(lent);
  EXPECT_TRUE(spare);
}

TEST_F(Lifecycle, SignalsSkipDeadOwnersAndSurviveChangesFromInside) {
  Signal<int> signal;
  int sum = 0;
  Probe& first = Spawn<Probe>();
  Probe& second = Spawn<Probe>();
  signal.Connect(first, [&](int n) {
    // Clears the list while this very handler runs, so the lambda and its captures must stay
    // usable for the next line. Emit(2) adds 2, the removed second owner does not add its 200, and
    // Emit(3) finds no handler left.
    signal.Clear();
    sum += n;
  });
  signal.Connect(second, [&](int n) { sum += 100 * n; });
  second.Remove();
  Step();
  signal.Emit(2);
  signal.Emit(3);
  EXPECT_EQ(sum, 2);
}

using Placement = EngineTest;

TEST_F(Placement, ReparentingKeepsTheWorldPlacementUnderAMirroredTurnedParent) {
  Object& parent = Instantiate("parent", {}, nullptr, {3, 1});
  parent.SetLocalScale({-2, 2});
  parent.SetLocalRotation(30);
  Object& child = Instantiate("child", {}, nullptr, {5, 7});
  child.SetLocalRotation(10);
  // A point away from the child's origin, so that a wrong rotation or scale shows up as well as a
  // wrong position.
  const Vec2 tip = child.LocalToWorld() * Vec2{1, 2};
  child.SetParent(parent);
  EXPECT_VEC_NEAR((child.LocalToWorld() * Vec2{1, 2}), tip.x, tip.y, 1e-4);
  // The child already hangs under parent, so this would close a circle.
  EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(Placement, AnchorsFollowTheParentsRectangle) {
  Object& panel = Instantiate("panel", {});
  panel.sizeDelta = {200, 100};
  Object& body = panel.AddChild("body");
  body.Stretch({10, 10});
  Object& badge = body.AddChild("badge", {-5, -5});
  badge.SetAnchor({1, 1});
  // The panel's right top corner is at 100, 50. The stretch margin of 10 leaves 90, 40 for the
  // body, and the badge's offset of -5 makes 85, 35.
  EXPECT_VEC_NEAR(badge.Position(), 85, 35, 1e-4);
  panel.sizeDelta = {400, 100};
  // Writing the position back must not disturb the anchoring: the corner is now at 200, which
  // gives 200 - 10 - 5 = 185.
  badge.SetPosition(badge.Position());
  EXPECT_VEC_NEAR(badge.Position(), 185, 35, 1e-4);
}

TEST(Runs, TheSameSeedDrawsTheSameNumbersAndStateStartsAfresh) {
  const auto run = [](uint64_t seed) {
    // Each call makes its own Engine, and with it an empty Journal. Text left from an earlier run
    // would make the two runs with seed 7 differ.
    Engine engine({.seed = seed});
    for (int i = 0; i < 20; ++i) PerRun<Journal>().text += std::to_string(Random::Range(0, 10));
    return PerRun<Journal>().text;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

}  // namespace
