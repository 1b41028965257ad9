// A layout is 15 by 7 unit cells, with the start to its left and the finish to its right:
//
//   .  track       d  diamond      b  banana peel    t  bear trap    o  bomb
//   ^  thorns      v  thorns that rise while the others are down     k  sickle, sweeping its eight neighbours
//   |  a saw that runs up and down these cells       -  a saw that runs left and right
//   !  a steady beam down these cells                :  a beam that comes and goes
#include <stdexcept>

#include "content/nights/pickups.h"
#include "content/sidemodes/rgl/rgl_parts.h"
#include "content/world/text_map.h"
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "game/sidemodes/rgl/rgl_hazards.h"

namespace rgl {
namespace {

using timed::Put;

// All that moves keeps one beat, so that a player can learn a layout's rhythm.
constexpr float kBeat = LaserRGLController::kCycleSeconds;
constexpr float kReach = 0.32f;
constexpr float kBeamHeight = 0.25f;
constexpr uint32_t kSteadyBeam = 0xff5470;
constexpr uint32_t kBlinkingBeam = 0x5ae1ff;

Sprite Art(const std::string& id, const Palette& palette = {}) { return {"sidemodes/traps/" + id, palette}; }

Vec2 CellOf(const TextMap& map, TextMap::Tile tile) { return kHazardsMiddle + map.Centre(tile) / TextMap::kTile; }

AnimatorState& AddLoop(Object& object) { return object.Add<Animator>().AddState("Loop").Looping(); }

// Computer runners run blind. This thin wall just before the cells of a column makes them glance off to its nearer end,
// or wait, so that some live to race the player.
Collider& AddFender(Object& traps, Vec2 top, Vec2 bottom) {
  Rect wall{bottom + Vec2{-0.6f, -0.45f}, top + Vec2{-0.5f, 0.45f}};
  // An end that touches the track's side is no way round, so it is made the farther one.
  const float trackWidth = kTrack.Size().y;
  if (wall.max.y > kTrack.max.y - 0.5f) wall.max.y += trackWidth;
  if (wall.min.y < kTrack.min.y + 0.5f) wall.min.y -= trackWidth;
  Object& object = traps.AddChild("fender", wall.Center());
  object.layer = kFenderLayer;
  return object.Add<BoxCollider>(wall.Size());
}

// Before a hazard that comes and goes, the fender opens only while there is time to get across.
void OpenWhenSafe(AnimatorState& loop, Collider& fender, float safeFrom, float safeUntil) {
  constexpr float kCrossingSeconds = 1.3f;
  loop.Event(safeFrom, {&fender, [&fender] { fender.SetEnabled(false); }})
      .Event(std::fmod(safeUntil - kCrossingSeconds + kBeat, kBeat), {&fender, [&fender] { fender.SetEnabled(true); }});
}

template <class Hazard>
Hazard& AddLying(Object& traps, const char* art, Vec2 at) {
  Object& object = Put(traps, Art(art), at, {}).GetObject();
  AddTrigger<CircleCollider>(object, kReach);
  return object.Add<Hazard>();
}

void AddBearTrap(Object& traps, Vec2 at) {
  auto& trap = AddLying<BearTrapController>(traps, "jaws", at);
  trap.trapSprite = trap.Get<SpriteRenderer>();
  trap.trapClose = Art("jawsShut");
  trap.cols = trap.Get<Collider>();
}

// They peep out for a moment before they strike.
void AddThorns(Object& traps, Vec2 at, float risesAt) {
  constexpr float kUpSeconds = 1.4f;
  constexpr float kPeepSeconds = 0.6f;
  Object& plate = Put(traps, Art("plate"), at, {"Ground", kTrapBeds}).GetObject();
  auto& spikes = plate.Add<MoreSpikeController>();
  spikes.cols = AddTrigger<BoxCollider>(plate, Vec2{0.56f, 0.8f});
  spikes.CloseCols();

  const float sinksAt = risesAt + kUpSeconds;
  const AnimatorState::Keys height{{0, 0},
                                   {risesAt - kPeepSeconds, 0},
                                   {risesAt - 0.45f, 0.3f},
                                   {risesAt - 0.08f, 0.3f},
                                   {risesAt, 1},
                                   {sinksAt, 1},
                                   {sinksAt + 0.15f, 0},
                                   {kBeat, 0}};
  AnimatorState& loop = AddLoop(plate)
                            .Event(risesAt, {&spikes, &MoreSpikeController::OpenCols})
                            .Event(sinksAt, {&spikes, &MoreSpikeController::CloseCols});
  OpenWhenSafe(loop, AddFender(traps, at, at), sinksAt, risesAt);
  for (const float y : {0.14f, -0.22f}) {
    Object& row = Put(plate, Art("thorns"), {0, y}, {}).GetObject();
    loop.Curve(
        row,
        [&row](float value) {
          row.SetLocalScale({1, value});
        },
        height);
  }
}

void AddSickle(Object& traps, Vec2 at, float turn) {
  Put(traps, Art("swath"), at, {"Ground", kTrapBeds});
  Object& blade = Put(traps, Art("sickle"), at, {"Ground", kTrapBlades}).GetObject();
  AddTrigger<BoxCollider>(blade, Vec2{1.5f, 0.2f}, {0.55f, 0});
  blade.Add<KnifeTrapController>();
  AddFender(traps, at + Vec2{-1, 1}, at + Vec2{-1, -1});
  AddLoop(blade).Rotation(blade, {{0, 0}, {kBeat, 360 * turn, Ease::Linear}});
}

void AddSaw(Object& traps, Vec2 from, Vec2 to) {
  const Rect rail = Rect{from, from}.Including(to).Grown({0.24f, 0.24f});
  timed::Fill(traps, Art("rail"), SpriteRenderer::Mode::Sliced, rail, {"Ground", kTrapBeds});
  if (timed::Variant(from, 0, 2) == 0) std::swap(from, to);
  Object& saw = traps.AddChild("saw", from);
  AddSpin(Put(saw, Art("saw"), {}, {"Ground", kTrapBlades}, 0.9f).GetObject(), -540);
  AddTrigger<CircleCollider>(saw, kReach);
  saw.Add<SawController>();
  AddLoop(saw).Curve(saw, [&saw, from, to](float share) { saw.SetLocalPosition(Lerp(from, to, share)); },
                     {{0, 0}, {kBeat / 2, 1}, {kBeat, 0}});
}

// Returns the beam between the two emitters, with its collider.
SpriteRenderer& AddBeam(Object& traps, Vec2 top, Vec2 bottom, uint32_t color) {
  constexpr Vec2 kOverhang{0, 0.38f};
  const Rect span{bottom - kOverhang, top + kOverhang};
  for (const Vec2 end : {span.min, span.max}) Put(traps, Art("emitter", {color}), end, {}, 0.9f);
  const Rect raised{span.min + Vec2{0, kBeamHeight}, span.max + Vec2{0, kBeamHeight}};
  timed::Fill(traps, Art("dots", {color}), SpriteRenderer::Mode::Tiled, span.Grown({0.12f, 0}), {"Ground", kTrapBeds});
  SpriteRenderer& beam = timed::Fill(traps, Art("beam", {color}), SpriteRenderer::Mode::Sliced,
                                     raised.Grown({0.3f, 0.15f}), {"Ground", kTrapBlades});
  AddTrigger<BoxCollider>(beam.GetObject(), Vec2{0.16f, span.Size().y}, span.Center());
  return beam;
}

// It flickers before it comes on.
void AddBlinkingBeam(Object& traps, Vec2 top, Vec2 bottom) {
  constexpr float kOnSeconds = 1.9f;
  SpriteRenderer& beam = AddBeam(traps, top, bottom, kBlinkingBeam);
  beam.GetObject().Add<LaserRGLController>();
  Collider& zone = *beam.Get<Collider>();
  AnimatorState& loop = AddLoop(beam.GetObject());
  OpenWhenSafe(loop, AddFender(traps, top, bottom), kOnSeconds, kBeat);
  loop.Alpha(&beam, {{0, 1},
                     {kOnSeconds, 1},
                     {kOnSeconds + 0.1f, 0},
                     {kBeat - 0.7f, 0},
                     {kBeat - 0.55f, 0.35f},
                     {kBeat - 0.4f, 0.05f},
                     {kBeat - 0.25f, 0.45f},
                     {kBeat - 0.1f, 0.1f},
                     {kBeat, 1}})
      .OnEnter({&zone, [&zone] { zone.SetEnabled(true); }})
      .Event(kOnSeconds, {&zone, [&zone] { zone.SetEnabled(false); }});
}

void AddDiamond(Object& traps, Vec2 at) {
  Object& diamond = traps.AddChild("diamond", at + Vec2{0, 0.2f});
  diamond.SetLocalScale(0.7f);
  nights::BuildDiamond(diamond);
  diamond.layer = kPrizeLayer;
}

void AddCell(Object& traps, const TextMap& map, TextMap::Tile tile) {
  const Vec2 at = CellOf(map, tile);
  switch (const char symbol = map.At(tile)) {
    case 'd': return AddDiamond(traps, at);
    case 'b': AddLying<BananaController>(traps, "banana", at); return;
    case 't': return AddBearTrap(traps, at);
    case 'o': AddPulse(AddLying<BombController>(traps, "bomb", at).GetObject(), 1.05f, 0.75f); return;
    case '^': return AddThorns(traps, at, 0.65f);
    case 'v': return AddThorns(traps, at, 0.65f + kBeat / 2);
    case 'k': return AddSickle(traps, at, tile.row < map.Rows() / 2 ? 1 : -1);
    default:
      if (std::string_view(".|-!:").find(symbol) != std::string_view::npos) return;
      throw std::runtime_error(map.Name() + ": unknown cell '" + symbol + "'");
  }
}

}  // namespace

void BuildTraps(Object& root, const TextMap& map) {
  for (const TextMap::Tile tile : map.Tiles()) AddCell(root, map, tile);
  const auto is = [](char wanted) { return [wanted](char symbol) { return symbol == wanted; }; };
  for (const auto [a, b] : map.RunsDown(is('|'))) AddSaw(root, CellOf(map, a), CellOf(map, b));
  for (const auto [a, b] : map.RunsAcross(is('-'))) AddSaw(root, CellOf(map, a), CellOf(map, b));
  for (const auto [a, b] : map.RunsDown(is(':'))) AddBlinkingBeam(root, CellOf(map, a), CellOf(map, b));
  for (const auto [a, b] : map.RunsDown(is('!'))) {
    AddBeam(root, CellOf(map, a), CellOf(map, b), kSteadyBeam).GetObject().Add<LazerController>();
  }
  const auto isNeverSafe = [](char symbol) { return std::string_view("bto!-").find(symbol) != std::string_view::npos; };
  for (const auto [a, b] : map.RunsDown(isNeverSafe)) AddFender(root, CellOf(map, a), CellOf(map, b));
}

// It is handed out at half size. The marker shows for the 2.5 s of the fall.
void BuildRocket(Object& root) {
  Object& marker = root.AddChild("warning");
  AddPulse(Put(marker, Art("target"), {}, {"Ground", kPlayerRing}).GetObject(), 1.15f, 0.5f);
  Object& ground = root.AddChild("ground", {0, -1.1f});
  ground.tag = "Wall";
  AddTrigger<BoxCollider>(ground, Vec2{0.1f, 1});

  Object& body = Put(root, Art("rocket"), {}, {"Attack"}).GetObject();
  auto& rocket = body.Add<RLGLRocketController>();
  rocket.rbg2D = body.Add<RigidBody>();
  rocket.rbg2D->type = RigidBody::Type::Kinematic;
  rocket.cols = AddTrigger<BoxCollider>(body, Vec2{1.2f, 0.4f});
  rocket.transPointStart = root.AddChild("transPointStart", {0, 25});
  rocket.warning = marker;
  root.Add<ItemRocketRGL>().rLGLRocket = rocket;
}

}  // namespace rgl
