/*
 * Builds the obstacles and missiles of the course and ties each obstacle to a map symbol and to
 * the move that answers it. Small helpers make the common pieces: trigger zones, trip lines,
 * damage zones, beams, chains and shadows. An obstacle's controller sits on the root, while what
 * hurts is usually a child with its own collider. Jumped hazards stay low, and those that are slid
 * under leave the space below about 1.1 free. Launchers hold just the pool key of their missile,
 * so RegisterMissiles has to supply the builders for those keys.
 */
#include "content/cast/cast.h"
#include "content/core/sound.h"
#include "content/effects/effects.h"
#include "content/sidemodes/run/run_parts.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/data/rows.h"
#include "game/core/pooling/pooling_table.h"
#include "game/sidemodes/run/laser_controller.h"
#include "game/sidemodes/run/obstacles.h"
#include "game/sidemodes/run/projectiles.h"

namespace run {
namespace {

// A vault lifts the feet to 1, and ends only when the wall has passed through the runner.
constexpr float kWallHeight = 1.16f;
// Between a sliding runner's head and a standing one's.
constexpr float kClearance = 1.1f;
// Of what flies at the shins, and at the head.
constexpr float kLowFlight = 0.5f;
// A rocket's zone reaches 0.22 up and down, so a high one covers 1.28 to 1.72: over a slider's
// 0.7, but into a standing runner's 1.55. A low one covers 0.28 to 0.72.
constexpr float kHighFlight = 1.5f;
// Above the tallest screen.
constexpr float kCeiling = 13;

// --- Pieces ---

void AddShadow(Object& parent, float width) { AddArt(parent, "shadow", {}, kShadows).SetLocalScale({width / 2, 1}); }

// Both ends are heights in the parent's space. The sprite is tiled, so a longer chain repeats its
// links instead of stretching them.
void AddChain(Object& parent, float x, float bottom, float top = kCeiling) {
  const Rect area{{-0.14f, bottom}, {0.14f, top}};
  parent.AddChild("chain", {x, 0})
      .Add<SpriteRenderer>("run/course/chain", SpriteRenderer::Mode::Tiled, area, Sorting("Default", kShadows));
}

// Takes corners and gives the collider a size and a centre: {{-0.4, 0}, {0.4, 0.8}} becomes 0.8 by
// 0.8 around (0, 0.4).
Collider& AddZone(Object& object, const Rect& area) {
  return AddTrigger<BoxCollider>(object, area.Size(), area.Center());
}

// A line that the runner can't miss, that far before the hazard.
Collider& AddTripLine(Object& object, float distance) { return AddZone(object, {{-distance, 0}, {1 - distance, 8}}); }

// Without a cause of death it stuns.
Collider& AddDamage(Object& parent, const Rect& area, std::optional<RunModeDeadType> cause) {
  // A child of its own keeps this collider apart from the one by which the obstacle itself is
  // touched.
  Object& object = parent.AddChild("damage");
  auto& damage = object.Add<DamageCharacterRunModeController>();
  damage.isStun = !cause;
  if (cause) damage.deadType = *cause;
  return AddZone(object, area);
}

// Returns the child for all that goes when the obstacle is taken away.
Object& AddBody(ObstacleRunModeBase& obstacle) {
  Object& body = obstacle.GetObject().AddChild("body");
  obstacle.listObjectDestroy = {body};
  return body;
}

// For obstacles that stand still and hurt over their whole area. The root's zone and the damage
// zone cover the same rectangle, but the damage hangs from the body, so it goes together with the
// art and the shadow.
template <class Obstacle>
Object& AddTrap(Object& root, const char* art, const Rect& area, std::optional<RunModeDeadType> cause) {
  auto& trap = root.Add<Obstacle>();
  trap.myCollider = AddZone(root, area);
  Object& body = AddBody(trap);
  AddShadow(body, area.Size().x + 0.7f);
  AddArt(body, art);
  AddDamage(body, area, cause);
  return body;
}

LaserController& AddBeam(Object& parent, Vec2 at) {
  Object& object = parent.AddChild("beam", at);
  auto& beam = object.Add<LaserController>();
  beam.line = object.Add<LineRenderer>(44, effects::kBeamSprite);
  beam.line->sorting.order = kMonster;
  // The glares would hide the fittings that show where the beam is about to be.
  beam.canSpawnStartLaserParticle = beam.canSpawnEndLaserParticle = false;
  // The beam has to detect the stop layer as well as the runner; StopBeamsAt puts posts and
  // mirrors on that layer.
  beam.detectLayerMask = {kRunnerLayer, kBeamStopLayer};
  return beam;
}

// The zone is in the object's own space, so it turns with a mirror that hangs from a moving arm.
void StopBeamsAt(Object& object, const Rect& area) {
  object.layer = kBeamStopLayer;
  AddZone(object, area);
}

// --- What stands still ---

void BuildWall(Object& root, const char* art, float width) {
  // A wall has two colliders: this trigger, which tells of the touch, and a solid box on the
  // ground layer, which blocks the runner and can be stood on. For a crate 1.4 wide the trigger
  // runs from -1.4 to 0.7 and the box from -0.7 to 0.7.
  auto& wall = root.Add<WallObstacleRunModeController>();
  // The runner stops short of a wall, and that counts as touching it.
  wall.myCollider = AddZone(root, {{-width / 2 - 0.7f, 0}, {width / 2, kWallHeight}});
  Object& body = AddBody(wall);
  body.tag = RunTag::Wall;
  body.layer = kGroundLayer;
  body.Add<BoxCollider>(Vec2{width, kWallHeight}).offset = {0, kWallHeight / 2};
  AddShadow(body, width + 0.6f);
  AddArt(body, art);
}

void BuildCrate(Object& root) { BuildWall(root, "crate", 1.4f); }

// Any longer, and the monster would smash it under the runner.
void BuildPlanter(Object& root) { BuildWall(root, "planter", 3.1f); }

// No cause of death is passed, so running into it stuns instead of killing.
void BuildHurdle(Object& root) {
  AddTrap<WoodBarObstacleRunModeController>(root, "hurdle", {{-0.4f, 0}, {0.4f, 0.8f}}, std::nullopt);
}

void BuildTrellis(Object& root) {
  Object& body =
      AddTrap<WoodBarObstacleRunModeController>(root, "bar", {{-0.6f, kClearance}, {0.6f, 4.6f}}, std::nullopt);
  // The chains begin at 4.5, a little below the bar's top edge at 4.6, so that no gap shows.
  for (const float x : {-0.5f, 0.5f}) AddChain(body, x, 4.5f);
}

void BuildShears(Object& root) {
  AddTrap<KnifeTrapRunModeController>(root, "shears", {{-0.6f, 0}, {0.6f, 0.65f}}, RunModeDeadType::Knife);
}

// Not an AddTrap, because the flame comes and goes: the damage zone starts disabled, and the
// figure's animation calls AttackEvent and EndAttackEvent at the frames that carry those events.
// Event names other than these two are ignored.
void BuildFlameVent(Object& root) {
  constexpr Rect kFlame{{-0.3f, 0}, {0.3f, 1.25f}};
  auto& vent = root.Add<FlameSewerModeRunController>();
  vent.myCollider = AddZone(root, kFlame);
  vent.canDestroyByEnemy = false;
  vent.timeBetweenAttack = 0.2f;
  vent.audioControl = AddVoice(root);
  vent.colliderDamage = AddDamage(root, kFlame, RunModeDeadType::Flame);
  vent.colliderDamage->SetEnabled(false);
  AddArt(root, "ventRim", {}, kShadows);
  vent.animationControl = cast::ControlledFigure(root, "figure", cast::kFlameVent, {.at = {0, 0.08f}, .scale = 0.68f});
  vent.animationControl->SetScaleSkeletonY(0.52f);  // Low enough to be jumped.
  vent.animationControl->SetAnimationStateEvent({vent, [&vent](const std::string& event) {
                                                   if (event == "attack") vent.AttackEvent();
                                                   if (event == "end_attack") vent.EndAttackEvent();
                                                 }});
}

void BuildBomber(Object& root) {
  auto& bomber = root.Add<FlyBoomController>();
  bomber.boxCollider = AddZone(root, {{-0.4f, kClearance}, {0.4f, 2.9f}});
  // Bomb, wings and carrier hang from this one child, so the bobbing moves them together while the
  // trigger on the root stays in place.
  Object& flier = root.AddChild("childTrans", {0, 1.62f});
  bomber.childTrans = flier;
  bomber.boomTrans = AddArt(flier, "bomb");
  bomber.listDoAnim = {AddBob(flier, {0, 0.1f}, 0.9f)};
  AddPulse(AddArt(flier, "wings", {0.05f, 1.45f}, kShadows), 0.7f, 0.12f);
  AddArt(flier, "carrier", {0, 1.05f}, kShadows);
}

// --- What the runner sets off ---

// The blade is at its lowest as the runner arrives.
void BuildAxe(Object& root) {
  constexpr float kArm = 5.4f;
  // 5.4 + 1.1 + 0.9 puts the pivot at 7.4 and the hanging axe head at 2. Its damage zone begins
  // 0.8 lower, at 1.2, which clears a slider and hits a standing runner.
  constexpr Vec2 kPivot{0, kArm + kClearance + 0.9f};
  auto& axe = root.Add<AxePendulumRunModeController>();
  // This zone spans -6 to -5 before the axe. The distance stands for time: at 8 units a second it
  // is about 0.7 s, so a change of the course's speed or of the swing calls for a new distance.
  axe.myCollider = AddTripLine(root, 6);
  axe.audioControl = AddVoice(root);
  AddChain(root, 0, kPivot.y);
  Object& arm = root.AddChild("childRotateTrans", kPivot);
  axe.childRotateTrans = arm;
  // Here the top is the arm's own origin, so the chain ends at the pivot and swings with the arm.
  AddChain(arm, 0, -kArm, 0);
  AddDamage(AddArt(arm, "axeHead", {0, -kArm}), {{-0.6f, -0.8f}, {0.6f, 0.7f}}, RunModeDeadType::Knife);
  AddArt(root, "hub", kPivot);
}

void BuildBeamFence(Object& root) {
  constexpr float kHalfWidth = 0.85f;
  auto& gate = root.Add<LaserRunModeController>();
  gate.myCollider = AddTripLine(root, 17);
  gate.delayTimeDisableLaser = 3;
  AddShadow(root, 2.6f);
  AddArt(root, "post", {-kHalfWidth, 0});
  // The far post is what ends the beams. Its stop zone is 1 high, which covers both beam heights,
  // 0.38 and 0.8.
  StopBeamsAt(AddArt(root, "post", {kHalfWidth, 0}), {{0, 0}, {0.2f, 1}});
  for (const float y : {0.38f, 0.8f}) gate.listLaser.push_back(AddBeam(root, {-kHalfWidth, y}));
  // One voice for the pair, so the hum isn't doubled. The list must already be filled when front()
  // is called.
  gate.listLaser.front()->audioControl = AddVoice(root);
}

// The beam ends on a mirror that swings with the lamp, and leaves room to slide under.
void BuildSweepingBeam(Object& root) {
  constexpr float kLength = 5.4f;
  // The pivot is at 5.4 + 1.1 + 0.1 = 6.6, so the beam ends 1.2 above the ground when the arm
  // points straight down. At 25 degrees to either side it ends at about 1.7.
  constexpr Vec2 kPivot{0, kLength + kClearance + 0.1f};
  constexpr float kDown = -90;
  auto& gate = root.Add<LaserRunModeController>();
  gate.myCollider = AddTripLine(root, 14);
  gate.isCanRotate = true;
  // The arm is built along its x axis, so -90 points it down. It starts at -65, leaning away from
  // the runner, and ends at -115, leaning towards it.
  gate.startRotate = kDown + 25;
  gate.endRotate = kDown - 25;
  gate.speedRotate = 14;
  gate.timeActiveLaser = 0.1f;
  AddChain(root, 0, kPivot.y);
  Object& arm = root.AddChild("childRotate", kPivot);
  gate.childRotate = arm;
  auto& wires = arm.Add<LineRenderer>(4);
  wires.points = {{0.7f, 0.5f}, {kLength, 0.5f}, {kLength, -0.5f}, {0.7f, -0.5f}};
  // The points are in the arm's space; in world space the wires would stay behind when it turns.
  wires.useWorldSpace = false;
  wires.color = Color::Hex(0xc3c6dc);
  wires.sorting.order = kShadows;
  AddArt(arm, "lamp");
  StopBeamsAt(AddArt(arm, "mirror", {kLength, 0}), {{0, -0.5f}, {0.2f, 0.5f}});
  gate.listLaser = {AddBeam(arm, {0.95f, 0})};
  // AddBeam turns this glare off, so it has to be set after that call.
  gate.listLaser.front()->canSpawnStartLaserParticle = true;
  gate.listLaser.front()->audioControl = AddVoice(root);
  AddArt(root, "hub", kPivot, kMonster);
}

void BuildLauncher(Object& root, ePrefabPool missile, float height) {
  auto& launcher = root.Add<SpawnRocketRunMode>();
  launcher.nameItemSpawn = missile;
  launcher.myCollider = AddTripLine(root, 19);
  // The far line covers -19 to -18 and this one -9 to -8. It starts disabled, so it can't report
  // the runner until it has been switched on.
  launcher.colliderSpawnItem = AddTripLine(root, 9);
  launcher.colliderSpawnItem->SetEnabled(false);
  launcher.posSpawnItem = root.AddChild("posSpawnItem", {0, height});
}

void BuildLowRocket(Object& root) { BuildLauncher(root, ePrefabPool::RocketModeRun, kLowFlight); }

void BuildHighRocket(Object& root) { BuildLauncher(root, ePrefabPool::RocketModeRun, kHighFlight); }

void BuildBoomerangThrow(Object& root) { BuildLauncher(root, ePrefabPool::BoomerangPrefab, kHighFlight + 0.1f); }

// It sets off beyond the edge of the widest screen, and has rolled past the runner when its throw ends.
void BuildPumpkin(Object& root) {
  // The throw must not begin while the course is being laid, so the pumpkin waits in an inactive
  // holder that the trip wire has as its target. When the runner reaches the line, about 11 units
  // before the root, the pumpkin is some 22 units away, and its range of 32 carries it well past.
  Object& holder = root.AddChild("thrower", {10.5f, 0});
  holder.SetActive(false);
  root.Add<TripWire>().target = holder;
  AddTripLine(root, 11.5f);
  Object& pumpkin = holder.AddChild("pumpkin");
  pumpkin.Add<BoomerangRunModeController>().rangeFly = 32;
  AddShadow(pumpkin, 1.4f);
  // The picture alone rolls; the damage zone and the shadow belong to the parent and stay level.
  AddArt(pumpkin, "pumpkin", {0, 0.56f}, kFlying).Add<RotateObjectController>().rotateSpeed = 600;
  AddDamage(pumpkin, {{-0.4f, 0}, {0.4f, 0.9f}}, RunModeDeadType::Knife);
}

// --- Missiles ---

void BuildRocket(Object& root) {
  auto& rocket = root.Add<RocketController>();
  rocket.rigidBody = root.Add<RigidBody>();
  rocket.rigidBody->mass = 1.4f;  // Slow enough to be seen coming.
  rocket.myCollider = AddZone(root, {{-0.7f, -0.22f}, {0.5f, 0.22f}});
  rocket.childTrans = AddArt(root, "rocket", {}, kFlying);
  rocket.explosionVfxName = ePrefabPool::BoomExplosionVFX;
  // The sway is on the picture, so the trigger on the root doesn't tilt with it.
  AddSway(*rocket.childTrans, 3, 0.2f);
  AddSoundOnEnable(root, eSoundName::Flame);
}

void BuildBoomerang(Object& root) {
  root.Add<BoomerangController>().speedMove = 12;
  AddSpin(AddArt(root, "boomerang", {}, kFlying), 1100);
  AddDamage(root, Rect::Around({}, {0.8f, 0.8f}), RunModeDeadType::Knife);
  // The sound is tied to enabling, not to building, because a pooled missile is built once and may
  // be launched many times.
  AddSoundOnEnable(root, eSoundName::SwordFast);
}

// Small letters and marks are jumped, capitals slid under.
constexpr std::array<Hazard, 14> kHazardTable{{
    {'#', "crate", Move::Jump, BuildCrate},
    {'=', "planter", Move::Jump, BuildPlanter},
    {'h', "hurdle", Move::Jump, BuildHurdle},
    {'^', "shears", Move::Jump, BuildShears},
    {'f', "flameVent", Move::Jump, BuildFlameVent},
    {'l', "beamFence", Move::Jump, BuildBeamFence},
    {'p', "pumpkinThrow", Move::Jump, BuildPumpkin},
    {'r', "lowRocket", Move::Jump, BuildLowRocket},
    {'T', "trellis", Move::Slide, BuildTrellis},
    {'B', "bomber", Move::Slide, BuildBomber},
    {'A', "axe", Move::Slide, BuildAxe},
    {'L', "sweepingBeam", Move::Slide, BuildSweepingBeam},
    {'R', "highRocket", Move::Slide, BuildHighRocket},
    {'V', "boomerangThrow", Move::Slide, BuildBoomerangThrow},
}};

}  // namespace

// The id serves as both the child's name and the sprite's file name: "crate" draws
// run/course/crate.
Object& AddArt(Object& parent, const std::string& id, Vec2 at, int order) {
  Object& object = parent.AddChild(id, at);
  object.Add<SpriteRenderer>("run/course/" + id, Sorting("Default", order));
  return object;
}

// Gives null for a symbol that is no hazard, which LayCourse relies on to go on to pickups and the
// finish. Case matters: 'r' is the low rocket, 'R' the high one.
const Hazard* FindHazard(char symbol) { return FindRow(kHazardTable, &Hazard::symbol, symbol); }

// The keys must match those that BuildLauncher is given, and the builders must be registered
// before the first launch.
void RegisterMissiles() {
  PerRun<PoolingTable>().Add(ePrefabPool::RocketModeRun, BuildRocket);
  PerRun<PoolingTable>().Add(ePrefabPool::BoomerangPrefab, BuildBoomerang);
}

}  // namespace run
