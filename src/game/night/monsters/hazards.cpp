/*
 * Holds the dangers that stay in one place: a trigger that kills on entry, a monster that strikes
 * when a hider comes near, and a paw that strikes on a timer. The monster's animation decides when
 * its blow lands, by raising an event that opens the attack collider briefly. The paw runs in a
 * cycle, in which the end of each attack animation starts the next wait.
 */
#include "game/night/monsters/hazards.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/physics/physics.h"
#include "engine/scene/random.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/night/hiders/character_manager.h"
#include "game/night/props/props.h"
#include "game/night/tags.h"

namespace {

constexpr float kProvokingDistance = 1.7f;
constexpr float kStrikeSeconds = 0.4f;

}  // namespace

void BossColliderAttackController::OnTriggerEnter(Collider& other) {
  if (!canHit || other.Tag() != Tags::kPlayer) return;
  // A decoy may carry the player tag without being a hider, so the catch comes before the lookup
  // and doesn't depend on it.
  CharacterStraw::Catch(other.GetObject());
  if (const Ref<CharacterManager> hider = other.Get<CharacterManager>()) hider->DeadState(bossType, nullptr);
}

void BossBrummock::OnCreate() { skeBrummock->onEvent.Connect(this, &BossBrummock::HandleAnimationStateEvent); }

void BossBrummock::OnUpdate() {
  const auto isHider = [](const Ref<Collider>& other) { return other->Tag() == Tags::kPlayer; };
  if (ready_ && std::ranges::any_of(Physics::OverlapCircle(Position(), kProvokingDistance), isHider)) Attack();
}

void BossBrummock::Attack() {
  // Stays false until Strike() has finished, so blows can't overlap. The attack clip must raise
  // its "attack" event, or the monster won't strike by itself again.
  ready_ = false;
  skeBrummock->Play(0, "attack", false);
}

void BossBrummock::Run() { skeBrummock->Play(0, "run", true); }

void BossBrummock::Idle() {
  rgb2D->velocity = {};
  skeBrummock->Play(0, "idle", true);
}

void BossBrummock::HandleAnimationStateEvent(const std::string& event) {
  if (event == "attack") StartRoutine(Strike());
}

Routine BossBrummock::Strike() {
  attackCol->SetEnabled(true);
  co_await Seconds(kStrikeSeconds);
  attackCol->SetEnabled(false);
  ready_ = true;
}

void BossHandBrummock::CheckDirection() {
  // Left and Down keep the scale of {1, 1}, Right gives {-1, 1} and Up gives {1, -1}.
  GetObject().SetLocalScale({direction == Direction::Right ? -1.f : 1.f, direction == Direction::Up ? -1.f : 1.f});
}

// The strike area exists only while it is armed, so that it also hits those who were already standing in it.
Routine BossHandBrummock::WarnAndStrike() {
  colliderAttack->SetCanHit(false);
  colliderAttack->SetActive(false);
  animationControl->SetAnimation(GetAnimIdle(), false);
  co_await Seconds(Random::Range(timeMin, timeMax));
  warning->SetActive(true);
  co_await Seconds(timeWarning);
  warning->SetActive(false);
  // Armed before it is switched on, so that contacts reported on activation already count. It
  // stays armed until the animation ends and Lurk() restarts this routine.
  colliderAttack->SetCanHit(true);
  colliderAttack->SetActive(true);
  animationControl->SetAnimationLoopSame(GetAnimAttack(), false, 1, {this, &BossHandBrummock::Lurk});
  audioController->ShotAudioClipNoAdd(eSoundName::BrummockTobbHandAttack);
}
