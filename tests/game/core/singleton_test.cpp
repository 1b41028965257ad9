/*
 * Checks that a SingletonComponent is found even while inactive, that a second one gives way, and
 * that a PersistentRoot survives scene loads. Destruction and scene changes are checked only after
 * a step.
 */
#include "game/core/singleton.h"

#include "support/engine_test.h"

namespace {

class Keeper : public SingletonComponent<Keeper> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, FindsAnInactiveInstanceAndRefusesASecond) {
  EXPECT_FALSE(Keeper::Instance());
  Object& first = Instantiate("first", [](Object& root) {
    root.SetActive(false);
    root.Add<Keeper>();
  });
  // An instance that has never been active doesn't count as valid yet, but Instance() still finds
  // it.
  EXPECT_FALSE(Keeper::IsInstanceValid());
  EXPECT_EQ(Keeper::Instance(), first.Get<Keeper>());

  first.SetActive(true);
  // A Ref turns empty when its object is destroyed, which shows that the whole object goes, not
  // just the component.
  const Ref<Object> second = Spawn<Keeper>().GetObject();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(Keeper::Instance(), first.Get<Keeper>());

  first.Destroy();
  Step();
  EXPECT_FALSE(Keeper::IsInstanceValid());
}

TEST_F(SingletonTest, TheFirstPersistentRootOutlivesItsSceneAndItsCopies) {
  World& world = World::Current();
  // Runs at each load, so the second load builds another root and keeper; only the pair kept from
  // the first may remain.
  world.AddScene("First", [](Object& scene) {
    Object& root = scene.AddChild("managers");
    root.Add<PersistentRoot>();
    root.AddChild("keeper").Add<Keeper>();
  });
  world.LoadScene("First");
  Step();
  const Ref<Keeper> kept = Keeper::Instance();
  world.LoadScene("First");
  Step();
  EXPECT_TRUE(kept);
  EXPECT_EQ(world.FindAll<Keeper>(), std::vector{kept});
}

}  // namespace
