/*
 * Checks two small props, the shuffling of children and the recolouring of particles, by building
 * bare objects in an empty world and stepping it.
 */
#include <set>

#include "engine/render/particle_system.h"
#include "game/night/door_object.h"
#include "game/night/props/props.h"
#include "support/engine_test.h"

namespace {

using NightProps = EngineTest;

TEST_F(NightProps, RandomChildDealsTheSamePlacesOutAfresh) {
  constexpr int kChildren = 8;
  const Object& group = Instantiate("group", [](Object& root) {
    root.Add<RandomChild>();
    for (int i = 0; i < kChildren; ++i) root.AddChild("child", {static_cast<float>(i), 0});
  });
  std::set<float> places;
  int moved = 0;
  for (int i = 0; i < kChildren; ++i) {
    places.insert(group.Child(i).Position().x);
    // Child i was built at x = i, so any difference means it was moved. Eight distinct places
    // together with at least one move show a reshuffle in which no two children share a spot.
    moved += group.Child(i).Position().x != i;
  }
  EXPECT_EQ(std::ssize(places), kChildren);
  EXPECT_GT(moved, 0);
}

TEST_F(NightProps, TriggerScriptTurnsAParticleRedInsideAndGreenBeyond) {
  const Object& emitter = Instantiate("emitter", [](Object& root) {
    auto& system = root.Add<ParticleSystem>(ParticleOptions{
        .sprites = {Sprite("nights/props/spark")}, .burst = 1, .direction = 0, .speed = 100, .lifetime = 5});
    system.trigger = [](Vec2 point) { return point.x > 1 && point.x < 2; };
    root.Add<TriggerScript>();
  });
  Step();
  std::vector<Color> seen;
  emitter.Get<ParticleSystem>()->onTrigger.Connect(
      emitter.Get<TriggerScript>().Get(), [&](ParticleSystem::Particles entered, ParticleSystem::Particles left) {
        // The burst is a single particle, so each call has it in one of the two lists. Exactly two
        // colours are expected, red on the way in and green on the way out.
        seen.push_back((entered.empty() ? left : entered).front()->color);
      });
  RunFor(3);
  EXPECT_EQ(seen, (std::vector<Color>{{1, 0, 0}, {0, 1, 0}}));
}

}  // namespace
