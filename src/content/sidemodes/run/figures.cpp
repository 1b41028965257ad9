/*
 * Builds the runner and its chasers as object trees, wiring colliders, figures, voices and effects
 * into the fields of their controllers. BuildRunner puts two components on one object, which share
 * a rigid body, a figure and a voice, then hangs the name label and the magnet below it.
 * ChaserTemplates turns the table of monster kinds into builders that run later, one for each row.
 * Heights count from the feet at y = 0, so body colliders are shifted up by half their height.
 */
#include "content/cast/cast.h"
#include "content/core/sound.h"
#include "content/effects/effects.h"
#include "content/sidemodes/run/run_parts.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/physics.h"
#include "game/characters/side/character_canvas_controller.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/helpers/names.h"
#include "game/sidemodes/run/character_magnet_controller.h"
#include "game/sidemodes/run/chaser.h"
#include "game/sidemodes/run/runner.h"
#include "game/sidemodes/run/runner_movement.h"

namespace run {
namespace {

constexpr float kRunnerScale = 0.62f;
// A little slimmer than the drawing, so that a near miss is a miss.
constexpr Vec2 kStandingSize{0.7f, 1.55f};
// The sliding head, at 0.7, has to stay under the 1.1 where hanging hazards end, and the standing
// one, at 1.55, has to reach above it.
constexpr Vec2 kSlidingSize{0.72f, 0.7f};
// A jump is 2.7 high and lasts 0.75 s, in which 6 units of the course go by.
constexpr float kJumpSpeed = 14.6f;
// Change this together with kJumpSpeed: height goes with speed squared over gravity, air time with
// speed over gravity. With gravity at 9.81, 14.6 * 14.6 / (2 * 3.95 * 9.81) is about 2.75, and 2 *
// 14.6 / (3.95 * 9.81) about 0.75.
constexpr float kGravityScale = 3.95f;
// As long as a jump, so a slide also covers about 6 units of the course.
constexpr float kSlideSeconds = 0.75f;

struct ChaserKind {
  BossType type;
  RunModeDeadType cause;
  float scale = 0.72f;
};

// Row order is the order of the templates that ChaserTemplates returns.
constexpr ChaserKind kChasers[] = {
    {BossType::Plushko, RunModeDeadType::Plushko},
    {BossType::Spindrella, RunModeDeadType::Spindra},
    {BossType::Cubbetwick, RunModeDeadType::Cubbet},
    {BossType::KorrinBird, RunModeDeadType::KorrinBird, 0.62f},
    {BossType::BrummockTobb, RunModeDeadType::BrummockTobb},
    {BossType::BrummockTobbHand, RunModeDeadType::BrummockTobbHand},
    {BossType::Tizzara, RunModeDeadType::Tizzara},
    {BossType::SlowMerla, RunModeDeadType::SlowMerla, 0.6f},
    {BossType::Grobbel, RunModeDeadType::Grobbel, 0.85f},
    {BossType::Wuzzel, RunModeDeadType::Wuzzel, 0.8f},
};

void AddMagnet(Object& runner) {
  Object& object = runner.AddChild("magnetController", {0, kStandingSize.y / 2});
  auto& magnet = object.Add<CharacterMagnetController>();
  magnet.rangeMagnet = 4;
  magnet.circleCollider = AddTrigger<CircleCollider>(object, 0.1f);
  magnet.circleCollider->SetEnabled(false);
  magnet.rangeDisplayMagnetParrent = AddArt(object, "magnetRing", {}, kShadows);
  magnet.rangeDisplayMagnet = magnet.rangeDisplayMagnetParrent->Get<SpriteRenderer>();
  magnet.suctionFX = effects::Suction(object, "suctionFX", magnet.rangeMagnet / kWorldUnitsPerArtUnit);
  magnet.colorEnable = Color::Hex(0x8fe6ff, 0.7f);
  magnet.colorLoopEnable = magnet.colorEnable.WithAlpha(0.3f);
  // The ring starts with the same colour at zero alpha, so it is there but can't be seen.
  magnet.rangeDisplayMagnet->color = magnet.colorDisable = magnet.colorEnable.WithAlpha(0);
}

CharacterCanvasController& AddNameLabel(Object& runner) {
  Object& object = runner.AddChild("canvasControl", {0, 2.7f});
  auto& label = object.Add<CharacterCanvasController>();
  label.characterNameText =
      object.AddChild("characterNameText").Add<Text>("", TextStyle{.size = 36, .richText = false});
  label.characterNameText->sorting.order = kRunner;
  return label;
}

void BuildChaser(Object& root, const ChaserKind& kind) {
  // The choice yields a base reference, so everything below is set the same way for both
  // controllers.
  BossRunModeBase& chaser =
      BossRunModeBase::HoldsItsVictim(kind.type) ? root.Add<BossBlueRunModeController>() : root.Add<BossRunModeBase>();
  chaser.bossType = kind.type;
  chaser.bossRunDeadType = kind.cause;
  chaser.audioControl = AddVoice(root);
  // The paw has no legs: its hole floats along at the height of the runner's head.
  const Vec2 at = kind.type == BossType::BrummockTobbHand ? Vec2{-0.9f, 1.4f} : Vec2{};
  chaser.animationControl =
      cast::ControlledFigure(root, "figure", cast::MonsterRig(kind.type), {.at = at, .scale = kind.scale});
  chaser.animationControl->spineSkeleton->sorting.order = kMonster;

  // Too tall to be jumped.
  constexpr Vec2 kReach{3.2f, 7};
  constexpr Vec2 kMiddle{0.2f, kReach.y / 2};
  root.tag = RunTag::Enemy;
  AddTrigger<BoxCollider>(root, kReach, kMiddle);
  // An object has one tag, so the same area is laid twice: on the root as Enemy, and on this child
  // as Boss. Both span x from -1.4 to 1.8 and y from 0 to 7.
  Object& bombTrigger = root.AddChild("bombTrigger");
  bombTrigger.tag = RunTag::Boss;
  AddTrigger<BoxCollider>(bombTrigger, kReach, kMiddle);
}

}  // namespace

CharacterRunModeBase& BuildRunner(Object& root) {
  root.tag = TagName::Player;
  root.layer = kRunnerLayer;
  // Components update in this order, and the runner must come before its movement.
  auto& runner = root.Add<CharacterRunModeController>();
  auto& legs = root.Add<CharacterRunModeMovementController>();
  runner.characterRunModeMovement = legs;
  legs.jumpForce = kJumpSpeed;
  legs.timeSlide = kSlideSeconds;

  // Both components must hold the same body, or one would read a motion that the other doesn't
  // drive.
  runner.myRigidbody = legs.myBody = root.Add<RigidBody>();
  legs.myBody->gravityScale = kGravityScale;
  // Or the corner of a wall would shove it off its mark.
  legs.myBody->freezeX = true;
  runner.myCollider = root.Add<CapsuleCollider>(kStandingSize);
  // Half the height puts the bottom of the capsule at the feet; the sliding offset follows the
  // same rule, 0.35 for a height of 0.7.
  runner.myCollider->offset = {0, kStandingSize.y / 2};
  runner.colliderSizeSlide = kSlidingSize;
  runner.colliderOffsetSlide = {0, kSlidingSize.y / 2};
  // The solid bodies of walls are on this layer too, so the top of a crate counts as ground.
  runner.groundLayermask = {kGroundLayer};

  runner.shadowObj = AddArt(root, "shadow", {}, kMonster);
  runner.shadowObj->SetLocalScale({0.6f, 0.9f});
  runner.animationControl = legs.animationControl =
      cast::ControlledFigure(root, "figure", cast::kHider, {.scale = kRunnerScale});
  legs.animationControl->spineSkeleton->sorting.order = kRunner;
  runner.shieldSkeleton = cast::Figure(root, "shieldSkeleton", cast::kShield, {.scale = kRunnerScale});
  runner.shieldSkeleton->sorting.order = kFlying;
  runner.shieldSkeleton->SetActive(false);
  runner.boostSpeedParticle = effects::SpeedTrail(root, "boostSpeedParticle", {-0.3f, 0.7f});
  runner.audioControl = legs.audioControl = AddVoice(root);
  runner.canvasControl = AddNameLabel(root);
  AddMagnet(root);
  return runner;
}

std::vector<Template> ChaserTemplates() {
  std::vector<Template> templates;
  // The row is captured by value, so a template doesn't depend on the loop variable.
  for (const ChaserKind& kind : kChasers) templates.push_back([kind](Object& root) { BuildChaser(root, kind); });
  return templates;
}

}  // namespace run
