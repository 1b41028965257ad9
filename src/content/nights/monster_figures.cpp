#include "content/cast/cast.h"
#include "content/core/sound.h"
#include "content/nights/figures.h"
#include "content/nights/pieces.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween_animation.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/after_image.h"
#include "engine/render/light.h"
#include "engine/ui/label_spacing.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/night/hiders/character_control.h"
#include "game/night/monsters/dummy_controller.h"
#include "game/night/monsters/player_boss.h"
#include "game/night/monsters/roaming_boss.h"
#include "game/night/tags.h"

namespace nights {
namespace {

// The player runs at 8 and a companion at 5.5, so a monster catches the one only by surprise or in a corner.
//
// An attack starts when the box touches a hider's feet, 0.45 from their middle, and must not start further away than
// the blow reaches. None may reach through a wall, which puts 2.9 between two figures.
struct Hunter {
  float speed;
  Vec2 attackBox;
};
constexpr Hunter kKorrinBird{7.f, {1.6f, 0.6f}};
constexpr Hunter kTizzara{6.4f, {3.f, 1.6f}};
// The toad's leap makes up for a short reach, which leaves a player who is on the move a chance to get away.
constexpr Hunter kBrummockTobb{6.f, {1.9f, 1.1f}};
constexpr Hunter kCarrier{6.5f, {3.6f, 2.4f}};
constexpr Hunter kSteeredCarrier{8, {4.4f, 3}};

// The blow counts a little before the rig's swing ends: in time for a fleeing companion, too late for the player.
constexpr float kBlowSeconds = cast::kStrikeSeconds - 0.08f;
constexpr float kLeapSeconds = 0.3f;
// In the figure's own units.
constexpr float kFeetRadius = 0.85f;

// What the animator calls that far into a blow or a leap.
struct Cue {
  STATE_ANIM_BOSS state;
  float seconds;
  Callback<> call;
};

// The upper part of a monster, where its face is, which the hiders' names keep off.
Rect FaceOf(BossType kind) {
  using enum BossType;
  const float height = [kind] {  // At the levels' scale: twice the heights in cast.h.
    switch (kind) {
      case KorrinBird: return 6.6f;
      case Tizzara: return 5.8f;
      case BrummockTobb: return 4.8f;
      case Plushko: return 5.4f;
      case Spindrella: return 5.6f;
      case Cubbetwick: return 5.8f;
      default: return 4.f;  // Wuzzel, and any kind without a figure of its own.
    }
  }();
  return {{-0.3f * height, 0.45f * height}, {0.3f * height, height}};
}

void Dress(BossManager& monster, BossType kind, const Hunter& hunter, const std::optional<Cue>& cue = {}) {
  Object& root = monster.GetObject();
  root.tag = Tags::kBoss;
  root.layer = "Boss";
  root.Add<RigidBody>();
  monster.typeBoss = kind;
  monster.currentSpeed = hunter.speed;
  monster.radiusAttack = hunter.attackBox;
  monster.targetLayer = {kHuntedLayer};
  monster.posOriginRaycast = root;
  monster.ske_animation = cast::Figure(root, "ske_animation", cast::MonsterRig(kind));
  root.Add<KeepClear>(FaceOf(kind));
  monster.audioControl = AddVoice(root);

  monster.animator = root.Add<Animator>();
  for (int index = 0; index <= static_cast<int>(STATE_ANIM_BOSS::JUMP); ++index) {
    const auto state = static_cast<STATE_ANIM_BOSS>(index);
    AnimatorState& clip = monster.animator->AddState(ParametersBoss::Of(state));
    clip.OnEnter({monster, [&monster, state] { monster.StartAnimEvent(state); }});
    if (cue && cue->state == state) clip.Event(cue->seconds, cue->call);
  }
}

// The red glow gives it away in the dark, and round a corner.
void LetRoam(RoamingBoss& monster) {
  Object& root = monster.GetObject();
  AddTrigger<CircleCollider>(root, 2 * kFeetRadius);
  monster.agent = root.Add<NavAgent>();
  Object& body = root.AddChild("boxCollision");
  body.layer = "Body";
  monster.boxCollision = body.Add<CircleCollider>(kFeetRadius);
  AddPulse(Fitted(root, "menace", "nights/props/menace", {}, 9.5f, Decal(5)).GetObject(), 1.12f, 0.8f);
  root.AddChild("glow", {0, 2}).Add<PointLight>(1.8f, 4.5f, Color::Hex(0xffa098));
}

void GiveArms(BossManager& carrier) {
  carrier.posCaught_character = cast::CarryPoint(*carrier.ske_animation);
  if (carrier.typeBoss != BossType::Plushko) carrier.ik_Attack = cast::ArmTarget(*carrier.ske_animation);
}

template <class Base, class Plushko, class Spindrella, class Cubbetwick>
Base& AddCarrier(Object& root, BossType kind) {
  if (kind == BossType::Plushko) return root.Add<Plushko>();
  if (kind == BossType::Spindrella) return root.Add<Spindrella>();
  return root.Add<Cubbetwick>();
}

void DressStriker(StrikerBoss& monster, BossType kind, const Hunter& hunter) {
  Dress(monster, kind, hunter,
        Cue{STATE_ANIM_BOSS::ATTACKEXACTLY, kBlowSeconds, {&monster, &BossManager::AttackState}});
  LetRoam(monster);
}

}  // namespace

// In the race each of the three keeps to a room of its own.
void BuildKorrinBird(Object& root) { DressStriker(root.Add<BossKorrinBird>(), BossType::KorrinBird, kKorrinBird); }

void BuildBrummockTobb(Object& root) {
  auto& toad = root.Add<BossBrummockTobb>();
  Dress(toad, BossType::BrummockTobb, kBrummockTobb,
        Cue{STATE_ANIM_BOSS::JUMP, kLeapSeconds, {&toad, &BossBrummockTobb::EndJumpEvent}});
  LetRoam(toad);
  toad.currentRoomTarget = 2;
}

void BuildTizzara(Object& root) {
  auto& mantis = root.Add<BossTizzara>();
  DressStriker(mantis, BossType::Tizzara, kTizzara);
  mantis.currentRoomTarget = 3;
}

void BuildCarrier(Object& root, BossType kind) {
  auto& monster = AddCarrier<RoamingBoss, BossPlushko, BossSpindra, BossCubbet>(root, kind);
  Dress(monster, kind, kCarrier);
  LetRoam(monster);
  GiveArms(monster);
}

void BuildSteeredCarrier(Object& root, BossType kind) {
  auto& monster = AddCarrier<PlayerBoss, BossPlushkoControl, BossSpindraControl, BossCubbetControl>(root, kind);
  Dress(monster, kind, kSteeredCarrier);
  GiveArms(monster);
  root.Add<CircleCollider>(kFeetRadius);
  monster.rb2D = root.Get<RigidBody>();
  monster.rb2D->damping = 18;
  monster.plusSpeed = 1;
  monster.ghost = root.Add<AfterImage>(monster.ske_animation);
  monster.ghost->SetEnabled(false);
  monster.lightBodyNormal = root.Add<PointLight>(CharacterControl::kLightInnerRadius,
                                                 CharacterControl::kLightOuterRadius, Color::Hex(0xffc8c0));
  monster.lightBodyNormal->shadowIntensity = 0.85f;

  Object& hint = Fitted(root, "warningAttack", "nights/props/warning", {0, 7}, 1.8f, Overlay()).GetObject();
  monster.warningAttack = AddPulse(hint, 1.25f, 0.4f);
  hint.SetActive(false);
}

void BuildDummy(Object& root) {
  auto& dummy = root.Add<DummyController>();
  dummy.animationControl = cast::ControlledFigure(root, "figure", cast::kDummy, {.scale = kFigureScale});
  dummy.audioControl = AddVoice(root);
  dummy.agent = root.Add<NavAgent>();
  dummy.characterLayer = {kHuntedLayer};
  dummy.wallLayerMask = {"Wall"};
}

}  // namespace nights
