// A layout is a TextMap whose rows are read one after another, as one long strip; assets/levels/run/README.md has the
// legend.
#include <fmt/core.h>

#include <set>

#include "content/cast/cast.h"
#include "content/nights/pickups.h"
#include "content/sidemodes/run/run_parts.h"
#include "content/world/text_map.h"
#include "engine/physics/physics.h"
#include "game/night/pickups.h"
#include "game/sidemodes/run/run_mode_level.h"
#include "game/sidemodes/run/runner.h"

namespace run {
namespace {

// The runner's x is frozen and the course moves past it, so this is its place for the whole run.
constexpr float kRunnerX = -2.6f;
// 7.6 units behind the runner; the chasing place below is 6 behind.
constexpr float kMonsterWaitsX = -10.2f;
constexpr float kMonsterChasesX = -8.6f;
// About where the player should press.
constexpr float kSignpostLead = 3.4f;

// The floor hangs from the level and not from the course, so it stays under the runner while the
// course moves. A box 2 high around y = -1 has its top at 0, where the feet are.
void AddFloor(Object& level) {
  Object& floor = level.AddChild("floor", {0, -1});
  floor.layer = kGroundLayer;
  floor.Add<BoxCollider>(Vec2{60, 2});
}

void AddSignpost(Object& course, float x, Move move) {
  Object& sign = course.AddChild("signpost", {x, 0});
  sign.Add<SpriteRenderer>(Sprite("run/course/sign", {ColorOf(move)}), Sorting("Default", kProps));
  Object& arrow = AddArt(sign, "arrow", {0, 3.74f}, kShadows);
  // The arrow is drawn pointing up; a negative y scale turns it over for a slide.
  arrow.SetLocalScale({0.7f, move == Move::Jump ? 0.7f : -0.7f});
}

// The template must add an ItemIngameCollectBase, since the result of Get is dereferenced. The
// scale is set after building, so it has the last word over the builder.
void AddPickup(Object& course, const char* name, const Template& build, Vec2 at) {
  Object& object = course.AddChild(name, at);
  build(object);
  object.SetLocalScale(0.85f);
  ItemIngameCollectBase& pickup = *object.Get<ItemIngameCollectBase>();
  // Drawn by the magnet, it must outpace the course that carries it off.
  pickup.followSpeed = 16;
  // Seen from the side, it has no floor just under it.
  pickup.shadowFakeObj->Get<Graphic>()->SetEnabled(false);
}

void AddCoin(Object& course, Vec2 at) { AddPickup(course, "coin", nights::BuildCoin, at); }

// Beyond the gate the seedlings are waiting under their bunting.
void AddWelcome(Object& finish) {
  for (const float x : {0.2f, 5.8f, 11.4f, 17.f}) AddArt(finish, "bunting", {x, 6.6f}, kProps);
  int skin = 0;
  for (const float x : {3.f, 5.2f, 7.4f, 12.2f}) {
    // The name is made before skin++ below, so the first child gets dance_1 with skin S0 and the
    // last dance_4 with S3.
    const std::string dance = fmt::format("dance_{}", skin + 1);
    Object& child = finish.AddChild("child", {x, 0.22f});
    AddArt(child, "shadow", {}, kProps).SetLocalScale({0.5f, 0.7f});
    cast::Figure(child, "figure", cast::kChild,
                 {.scale = 0.52f, .skins = {fmt::format("S{}", skin++)}, .animation = dance});
  }
}

RunModeWinCollider& AddFinish(Object& course, float x) {
  constexpr float kOpenBy = 4.1f;
  Object& object = course.AddChild("winColliderTrans", {x, 0});
  auto& finish = object.Add<RunModeWinCollider>();
  // It spans 0.3 to 1.3 past the finish and is 10 high, so a jump can't carry the runner over it.
  AddTrigger<BoxCollider>(object, Vec2{1, 10}, {0.8f, 5});
  // Far enough back to drop behind the runner.
  Object& gatehouse = object.AddChild("gatehouse", {-1, 0});
  AddArt(gatehouse, "gateway", {}, kProps);
  finish.gateTrans = gatehouse.AddChild("gateTrans", {0, RunModeWinCollider::kShutY + kOpenBy});
  // The offset cancels kShutY: the portcullis hangs 4.1 above the ground now, and stands at 0 once
  // gateTrans has come down to kShutY.
  AddArt(*finish.gateTrans, "portcullis", {0, -RunModeWinCollider::kShutY}, kRunner);
  AddArt(gatehouse, "tower", {}, kFlying);
  AddWelcome(object);
  return finish;
}

// The first hazard of each kind gets a signpost.
void LayCourse(const TextMap& map, RunModeLevelController& level) {
  Object& course = *level.mapMoveTrans;
  std::set<char> met;
  // The first tile lies at the runner's own place, and tile k at kRunnerX + k * kTile.
  float x = kRunnerX;
  for (const TextMap::Tile tile : map.Tiles()) {
    const char symbol = map.At(tile);
    // Hazards are looked up first, so a new one that took 'o', 'n', '*' or 'F' would hide that
    // symbol's meaning here.
    if (const Hazard* hazard = FindHazard(symbol)) {
      hazard->build(course.AddChild(hazard->name, {x, 0}));
      if (met.insert(symbol).second) AddSignpost(course, x - kSignpostLead, hazard->answer);
    } else if (symbol == 'o') {
      AddCoin(course, {x, 0.6f});
    } else if (symbol == 'n') {
      // At 2.5 and 3.3 these are above a standing head at 1.55, so they take a jump. At its top
      // the runner covers about 2.75 to 4.3.
      for (const Vec2 onArc : {Vec2{-1.6f, 2.5f}, Vec2{0, 3.3f}, Vec2{1.6f, 2.5f}}) AddCoin(course, Vec2{x, 0} + onArc);
    } else if (symbol == '*') {
      AddPickup(course, "diamond", nights::BuildDiamond, {x, 3.3f});
    } else if (symbol == 'F') {
      level.winColliderTrans = AddFinish(course, x);
    } else if (symbol != '.') {
      throw std::runtime_error(fmt::format("{}: unknown symbol '{}'", map.Name(), symbol));
    }
    // Empty tiles move on too; that is how '.' makes a gap.
    x += TextMap::kTile;
  }
  // The level needs a finish, so a map without an 'F' stops the build here.
  if (!level.winColliderTrans) throw std::runtime_error(map.Name() + ": there is no finish");
}

}  // namespace

void BuildLevel(Object& root, int number) {
  const TextMap map = TextMap::Load(fmt::format("levels/run/level_{}.txt", number));
  auto& level = root.Add<RunModeLevelController>();
  level.characterStartPosSpawn = root.AddChild("characterStartPosSpawn", {kRunnerX, 0});
  level.bossStartPosSpawn = root.AddChild("bossStartPosSpawn", {kMonsterWaitsX, 0});
  level.bossStartPosMove = root.AddChild("bossStartPosMove", {kMonsterChasesX, 0});
  level.playerRunModeControl = BuildRunner(root.AddChild("runner", {kRunnerX, 0}));
  // Has to exist before the scenery and the course, which both dereference it.
  level.mapMoveTrans = root.AddChild("mapMoveTrans");
  AddFloor(root);
  AddScenery(root, map.Property("theme"), *level.mapMoveTrans);
  LayCourse(map, level);
}

}  // namespace run
