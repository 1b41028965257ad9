/*
 * Moves the monster behind the runner and plays out its attacks. While canCheckMove is set,
 * OnUpdate lets it drift; a touch stops the drift and starts AttackCharacter, which kills at once
 * or holds the runner until the animation's "attack" event. The runner stays in characterCatch
 * until OnPlayerDead clears it, and that is how EndAttack tells a survivor from a victim.
 * isAttackingCharacter blocks a second attack and keeps Idle and Lose from interrupting the first.
 */
#include "game/sidemodes/run/chaser.h"

#include "engine/anim/tween.h"
#include "engine/scene/time.h"
#include "game/characters/boss_anim_state.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/core/events.h"
#include "game/sidemodes/run/runner.h"

namespace {

// How fast it reels back from a shield.
constexpr float kRecoilSpeed = 8;

eSoundName AttackSound(BossType type) {
  switch (type) {
    case BossType::KorrinBird: return eSoundName::BossKorrinBirdAttackRunMode;
    case BossType::BrummockTobb: return eSoundName::BossPunch;
    case BossType::Tizzara: return eSoundName::BossTizzaraAttackRunMode;
    case BossType::Wuzzel: return eSoundName::BossWuzzelAttackRunMode;
    // Cubbetwick holds its victim too but ends up here, so its blow adds no sound.
    default: return eSoundName::None;
  }
}

}  // namespace

bool BossRunModeBase::HoldsItsVictim(BossType type) {
  using enum BossType;
  return type == Cubbetwick || type == KorrinBird || type == BrummockTobb || type == Tizzara || type == Wuzzel;
}

void BossRunModeBase::OnEnable() {
  RegisterListener(this, EventID::PlayerDead, &BossRunModeBase::OnPlayerDead);
  RegisterListener(this, EventID::Victory, &BossRunModeBase::Lose);
  RegisterListener(this, EventID::ColliderWin, &BossRunModeBase::Lose);
}

// Mirrors OnEnable pair by pair, so that switching the monster off and on doesn't register a
// listener twice.
void BossRunModeBase::OnDisable() {
  RemoveListener(this, EventID::PlayerDead, &BossRunModeBase::OnPlayerDead);
  RemoveListener(this, EventID::Victory, &BossRunModeBase::Lose);
  RemoveListener(this, EventID::ColliderWin, &BossRunModeBase::Lose);
}

void BossRunModeBase::SetupStart() {
  animationControl->SetAnimationStateEvent({this, &BossRunModeBase::HandleAnimationStateEvent});
}

void BossRunModeBase::HandleAnimationStateEvent(const std::string& event) {
  if (event == "l") audioControl->ShotAudioClipNoAdd(eSoundName::MonsterFootStep_L);
  if (event == "r") audioControl->ShotAudioClipNoAdd(eSoundName::MonsterFootStep_R);
}

void BossRunModeBase::DoMoveToXPos(float x, float speed, Callback<> callback) {
  animationControl->SetAnimation(BossAnimState::Run, true);
  // The third argument is a speed because of SpeedBased: a recoil over 8 units at kRecoilSpeed
  // takes one second.
  Tween::MoveX(GetObject(), x, speed).SpeedBased().Ease(Ease::Linear).OnComplete(callback);
}

void BossRunModeBase::KillDoMove() { Tween::Kill(GetObject()); }

void BossRunModeBase::OnUpdate() {
  if (!canCheckMove) return;
  // With speeds of 4 and 2, half a second brings it 2 units closer or lets it fall back 1. The
  // bound holds both ways, so a monster that stands behind minPosXMove is put on it at the next
  // update.
  const float x = Position().x + (moveRight ? moveSpeed : -moveSpeedDown) * Time::Delta();
  SetPosition({std::max(x, minPosXMove), Position().y});
}

void BossRunModeBase::OnTriggerEnter(Collider& other) {
  const Ref<CharacterRunModeBase> runner = RunnerOf(other);
  if (runner && !runner->isDead) AttackCharacter(runner);
}

void BossRunModeBase::AttackCharacter(Ref<CharacterRunModeBase> runner) {
  if (isAttackingCharacter) return;
  // Set before Dead is called: if that death posts PlayerDead, OnPlayerDead can clear it. Set
  // afterwards, it would make EndAttack take a dead runner for a survivor.
  characterCatch = runner;
  canCheckMove = false;
  isAttackingCharacter = true;
  const bool holds = HoldsItsVictim(bossType);
  if (holds) {
    runner->StopCharacterCatch();
  } else {
    runner->Dead(bossRunDeadType);
  }
  // BrummockTobb holds and uses Attack. Cubbetwick holds but uses AttackModeRun, as do the kinds
  // that kill at a touch.
  const bool usualAttack = holds && bossType != BossType::Cubbetwick;
  animationControl->SetAnimation(usualAttack ? BossAnimState::Attack : BossAnimState::AttackModeRun, false, 1,
                                 {this, &BossRunModeBase::EndAttack});
}

void BossRunModeBase::EndAttack() {
  // Has to be cleared before Idle, which does nothing while an attack is on.
  isAttackingCharacter = false;
  Idle();
  // A runner that is still in hand has survived, and the chase goes on.
  if (std::exchange(characterCatch, nullptr)) {
    // Idle has turned the drift off, so OnUpdate doesn't fight the tween over x. The callback
    // turns it on again at the bound.
    DoMoveToXPos(minPosXMove, kRecoilSpeed, {this, &BossRunModeBase::RunIfCharacterRevive});
  }
}

void BossRunModeBase::OnPlayerDead() {
  // A recoil left running would end in RunIfCharacterRevive and set the monster drifting again.
  KillDoMove();
  Idle();
  characterCatch = nullptr;
}

void BossRunModeBase::Idle() {
  // OnPlayerDead calls this when the blow lands, in the middle of the attack animation, which must
  // play on to reach EndAttack.
  if (isAttackingCharacter) return;
  canCheckMove = false;
  animationControl->SetAnimation(BossAnimState::Idle, true);
}

// Only puts the monster back on its bound and frees it for a new attack; the drift starts again
// with RunIfCharacterRevive.
void BossRunModeBase::SetIfCharacterRevive() {
  SetPosition({minPosXMove, Position().y});
  isAttackingCharacter = false;
}

void BossRunModeBase::RunIfCharacterRevive() {
  canCheckMove = true;
  animationControl->SetAnimation(BossAnimState::Run, true);
}

void BossRunModeBase::Lose() {
  // Victory and ColliderWin both lead here, and isLose lets the tantrum play only once.
  if (isLose || isAttackingCharacter) return;
  KillDoMove();
  canCheckMove = false;
  isLose = true;
  if (animationControl->HasAnimation(BossAnimState::Angry)) {
    PlayThenLoop(BossAnimState::Angry, BossAnimState::AngryLoop);
  } else if (animationControl->HasAnimation(BossAnimState::TalkEscape)) {
    PlayThenLoop(BossAnimState::TalkEscape, BossAnimState::Idle);
  } else {
    Idle();
  }
  audioControl->ShotAudioClipNoAdd(eSoundName::AngryBoss);
}

void BossRunModeBase::PlayThenLoop(std::string_view first, std::string loop) {
  // The callback runs after this method has returned, so it keeps its own copy of loop; a
  // reference would dangle.
  animationControl->SetAnimation(first, false, 1, {this, [this, loop] { animationControl->SetAnimation(loop, true); }});
}

void BossBlueRunModeController::HandleAnimationStateEvent(const std::string& event) {
  // Other events go to the base class, or the footsteps would fall silent.
  if (event != "attack") return BossRunModeBase::HandleAnimationStateEvent(event);
  // Empty if the runner has died in the meantime; the blow then kills nobody, but its sound still
  // plays.
  if (characterCatch) characterCatch->Dead(bossRunDeadType);
  if (const eSoundName sound = AttackSound(bossType); sound != eSoundName::None)
    audioControl->ShotAudioClipNoAdd(sound);
}
