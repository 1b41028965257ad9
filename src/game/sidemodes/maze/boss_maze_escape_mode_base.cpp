/*
 * Runs a maze boss as a state machine. ChangeState runs a state's entry code and StateUpdate its
 * repeated part, while the clock's events start the hunt and halt it. The path agent steers
 * towards targetTrans, a helper object placed on a random point in a patrol and on the prey in a
 * chase. The prey passes from state to state in characterTarget. SetupStart has to run first,
 * since it creates the helper and registers the listeners.
 */
#include "game/sidemodes/maze/boss_maze_escape_mode_base.h"

#include "engine/anim/tween.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/core/events.h"
#include "game/sidemodes/maze/character_maze_escape_base.h"
#include "game/sidemodes/maze/maze_escape_level_controller.h"

namespace {

constexpr float kArrived = 0.2f;
// Multiplies both the entrance's speed and the pace of its run animation, so that the two stay
// matched.
constexpr float kEntranceHaste = 2;

MazeEscapeLevelController& Level() { return *MazeEscapeLevelController::Instance(); }

}  // namespace

void BossMazeEscapeModeBase::SetupStart() {
  RegisterListener(this, EventID::StartTimeCountdown, &BossMazeEscapeModeBase::OnClockStarted);
  RegisterListener(this, EventID::EndTimeCountdown, &BossMazeEscapeModeBase::OnClockRunOut);
  animationController->SetAnimationStateEvent({this, &BossMazeEscapeModeBase::HandleAnimationStateEvent});
  // A sibling of the boss, not its child: a child would move along with the boss, which could then
  // never reach it.
  targetTrans = GetObject().Parent()->AddChild(GetObject().name + "Target", GetObject().LocalPosition());
  pathAgent->target = targetTrans;
  pathAgent->maxSpeed = currentMoveSpeed = characterStats.moveSpeed;
}

void BossMazeEscapeModeBase::OnClockStarted() {
  isWaiting = false;
  // More time can come while the last attack still plays. Its end would be lost with its animation.
  isAttacking = false;
  // The exchange reads the old flag while setting it: a start that finds it unset plays the
  // entrance, and later ones go straight to Idle.
  ChangeState(std::exchange(isSpotlight, true) ? BossState::Idle : BossState::Spotlight);
}

void BossMazeEscapeModeBase::OnClockRunOut() {
  isWaiting = true;
  // An attack under way is left to finish; its recover callback then sees isWaiting and enters
  // Wait.
  if (!isAttacking) ChangeState(BossState::Wait);
}

void BossMazeEscapeModeBase::ChangeState(BossState state, bool isReset) {
  if (state == currentState && !isReset) return;
  // Set before the entry code runs, because that may change the state again, as AttackState does
  // without a prey. Set afterwards, it would overwrite the newer state.
  currentState = state;
  StateNormal();
}

void BossMazeEscapeModeBase::StateNormal() {
  switch (currentState) {
    case BossState::Spotlight: return SpotlightState();
    case BossState::Idle: return IdleState();
    case BossState::Patrol: return PatrolState();
    case BossState::Chase: return ChaseState();
    case BossState::Attack: return AttackState();
    case BossState::Wait: return WaitState();
  }
}

// The other states need no update: Spotlight and Attack move on through their callbacks, and Wait
// lasts until the clock starts again.
void BossMazeEscapeModeBase::StateUpdate() {
  if (currentState == BossState::Idle) return IdleStateUpdate();
  if (currentState == BossState::Patrol) return PatrolStateUpdate();
  if (currentState == BossState::Chase) return ChaseStateUpdate();
}

void BossMazeEscapeModeBase::SpotlightState() {
  myCollider->SetEnabled(false);
  // The agent is held still so that the tween alone moves the boss. The collider comes back only
  // after the roar.
  SetCanMove(false);
  PlayRun(kEntranceHaste);
  // SpeedBased makes the last number a speed, not a duration: at a move speed of 3, a path of 12
  // units takes 12 / (3 * 2) = 2 seconds.
  Tween::Move(GetObject(), Level().CenterPosStart(), currentMoveSpeed * kEntranceHaste)
      .SpeedBased()
      .Ease(Ease::Linear)
      .OnComplete({this, &BossMazeEscapeModeBase::Roar});
}

void BossMazeEscapeModeBase::Roar() {
  const auto beginHunt = [this] {
    myCollider->SetEnabled(true);
    ChangeState(BossState::Idle);
  };
  animationController->SetAnimationLoopSame("idle", false, 1, {this, beginHunt});
  audioController->ShotAudioClip(eSoundName::KorrinBirdRoar);
}

void BossMazeEscapeModeBase::IdleState() { animationController->SetAnimationLoopSame("idle", true); }

void BossMazeEscapeModeBase::IdleStateUpdate() {
  if (characterTarget) return ChangeState(BossState::Chase);
  // A prey found here is acted on in the next update.
  FindTarget();
}

void BossMazeEscapeModeBase::PatrolStateUpdate() {
  if (characterTarget) return ChangeState(BossState::Chase);
  if (Distance(Position(), targetTrans->Position()) <= kArrived) {
    targetTrans->SetPosition(Level().GetRandomPosMoveOnMap());
  }
  CheckFlip(pathAgent->DesiredVelocity().x);
  FindTarget();
}

void BossMazeEscapeModeBase::ChaseStateUpdate() {
  if (!characterTarget || !characterTarget->isOnGround) {
    // Cleared before the change, since a patrol that still had a target would go straight back to
    // the chase.
    characterTarget = nullptr;
    return ChangeState(BossState::Patrol);
  }
  targetTrans->SetPosition(characterTarget->Position());
  CheckFlip(pathAgent->DesiredVelocity().x);
  FindTarget();
  // The search may have switched to a closer character or found none; with none, the next update
  // returns to patrol.
  if (!characterTarget) return;
  const Vec2 gap = characterTarget->Position() - Position();
  // The reach is a box, each axis tested by itself: with a range of (2, 1), a gap of (1.5, 0.8)
  // attacks and one of (1.5, 1.2) does not.
  if (std::abs(gap.x) <= rangeAttack.x && std::abs(gap.y) <= rangeAttack.y) ChangeState(BossState::Attack);
}

void BossMazeEscapeModeBase::AttackState() {
  SetCanMove(false);
  if (!characterTarget) return ChangeState(BossState::Patrol);
  // Set only once a prey is certain, because nothing but the end of the animation or a new clock
  // start clears it.
  isAttacking = true;
  CheckFlip(characterTarget->Position().x - Position().x);
  const auto recover = [this] {
    isAttacking = false;
    ChangeState(isWaiting ? BossState::Wait : BossState::Patrol);
  };
  animationController->SetAnimationLoopSame("attack", false, 1, {this, recover});
  // The field is emptied before the kill, so the patrol that follows does not chase the same
  // victim.
  std::exchange(characterTarget, nullptr)->DeadByBoss(bossType);
}

void BossMazeEscapeModeBase::WaitState() {
  SetCanMove(false);
  animationController->SetAnimationLoopSame("idle", true);
}

void BossMazeEscapeModeBase::RunAt(float speed) {
  // The speed comes first, because PlayRun derives the animation's pace from currentMoveSpeed.
  pathAgent->maxSpeed = currentMoveSpeed = speed;
  SetCanMove(true);
  PlayRun(1);
}

void BossMazeEscapeModeBase::PlayRun(float haste) {
  const float pace = haste * CharacterMovementBase::RunTimeScale(currentMoveSpeed, valueTimeScaleRunAnimWithMoveSpeed);
  animationController->SetAnimation("run", true);
  // The scale applies to the current animation, so "run" has to be set before it.
  animationController->SetTimeScaleCurrentAnim(pace);
}

void BossMazeEscapeModeBase::SetCanMove(bool canMove) { pathAgent->SetCanMove(canMove); }

void BossMazeEscapeModeBase::CheckFlip(float x) {
  // Only the sign counts: -3 gives -1. At zero the boss keeps facing as it did, so standing still
  // does not turn it.
  if (x != 0) animationController->SetScaleSkeletonX(std::copysign(1.f, x));
}

void BossMazeEscapeModeBase::FindTarget() { characterTarget = Level().GetClosestCharacter(GetObject()); }

void BossMazeEscapeModeBase::HandleAnimationStateEvent(const std::string& event) {
  if (event == "l") audioController->ShotAudioClipNoAdd(eSoundName::MonsterFootStep_L);
  if (event == "r") audioController->ShotAudioClipNoAdd(eSoundName::MonsterFootStep_R);
  // Past this line only the attack's own event remains, and each boss type listed has its own
  // sound.
  if (event != "attack") return;
  if (bossType == BossType::KorrinBird) audioController->ShotAudioClipNoAdd(eSoundName::BossKorrinBirdAttackRunMode);
  if (bossType == BossType::BrummockTobb) audioController->ShotAudioClipNoAdd(eSoundName::BossPunch);
  if (bossType == BossType::Tizzara) audioController->ShotAudioClipNoAdd(eSoundName::BossTizzaraAttackRunMode);
}
