/*
 * Steers the monsters that hunt by themselves. The agent follows a marker, and each update first
 * moves that marker for roaming or carrying, then lets CheckTargetAttack() override it when a
 * hider is near. An attack stops the agent, and the animation events at its end set it going
 * again. Carriers leave an attack with a victim to run with, while strikers kill on the spot and
 * walk on. The gait flags must agree with the state, because a new gait is set only when its flag
 * is off.
 */
#include "game/night/monsters/roaming_boss.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/random.h"
#include "game/night/door_object.h"
#include "game/night/hiders/character_manager.h"
#include "game/night/level_controller.h"
#include "game/night/nights.h"
#include "game/night/props/props.h"
#include "game/night/tags.h"

namespace {

using Gait = STATEBOSS_MACHINE;
using Anim = STATE_ANIM_BOSS;

constexpr float kRunOverWalk = 2.5f;
// Of 1.2 s each: with them, and a start far from the players, a newcomer who stays at the start meets it some 15 s in.
constexpr int kFirstPlayLooks = 5;
// How far short of its target, and how far above, a missing arm ends up.
constexpr Vec2 kMissBy{1.5f, 0.5f};
constexpr float kLandingGap = 1;
constexpr float kLeapHeight = 0.5f;
constexpr float kLeapSeconds = 0.2f;

}  // namespace

void RoamingBoss::OnStart() {
  BossManager::OnStart();
  Init();
  boxCollision->SetEnabled(currentMode == Night::kRace);
  // On an easy first play it looks round a while before it sets out, so that a newcomer may look round too.
  if (LevelController::IsInstanceValid() && Night::IsFirstPlayEasy()) {
    // The scan below is the first of the five. EndScanEvent() starts another while the count is
    // above 1, so it goes 5, 4, 3, 2, 1 and the fifth look is the last.
    looksBeforeSettingOut_ = kFirstPlayLooks;
    ScanState();
  }
}

void RoamingBoss::Init() {
  agent->target = LevelController::IsInstanceValid() ? LevelController::Instance()->SetTargetAI()
                                                     : Instantiate(GetObject().name + "Target", nullptr);
  // The marker must exist before the first update, which reads its position. Without a level it
  // lies at the monster's own feet.
  agent->target->SetPosition(GetPosMove());
  ResumeWalking();
}

Vec2 RoamingBoss::GetPosMove() const {
  return LevelController::IsInstanceValid() ? LevelController::Instance()->RoamingPoint(currentRoomTarget) : Position();
}

Vec2 RoamingBoss::GetPosPatrol() const { return LevelController::Instance()->GetLstPosRoom(currentRoomTarget); }

float RoamingBoss::TurnScale() const { return kFigureScale; }

void RoamingBoss::OnUpdate() {
  if (IsBusy()) return;
  CheckDirFace();
  MoveAI();
  CheckTargetAttack();
}

void RoamingBoss::CheckDirFace() {
  const bool running = state_machine == Gait::RUN || state_machine == Gait::RUNCARRY;
  // A speed of 5 becomes 2 at a walk.
  agent->maxSpeed = running ? currentSpeed : currentSpeed / kRunOverWalk;
  if (agent->CanMove()) Face(agent->DesiredVelocity().x, TurnScale());
}

void RoamingBoss::MoveAI() {
  SetAnimation();
  if (state_machine == Gait::RUNCARRY) {
    // Set again in every frame, so nothing else can draw it off its way while it carries.
    agent->target->SetPosition(startPosMove);
    RoamOnIfArrived();
  } else if (state_machine != Gait::RUN) {
    RoamOnIfArrived();
  } else if (targetPursue && HasReached(targetPursue->Position())) {
    agent->target->SetPosition(GetPosMove());
  }
}

void RoamingBoss::RoamOnIfArrived() {
  if (HasReached(agent->target->Position())) agent->target->SetPosition(GetPosMove());
}

void RoamingBoss::CheckTargetAttack() {
  if (isCarry) {
    // A carrier's attack ends with the state set but the running flag still off; this brings the
    // two together.
    if (!isRun) SetGait(Gait::RUNCARRY);
    return;
  }
  // The attack box is tried first, so a hider who can be grabbed is never merely chased.
  if (const Ref<Object> inReach = NearestWithin(radiusAttack)) {
    targetAction = inReach;
    SetAttack();
  } else if (const Ref<Object> inSight = NearestWithin(radiusDetect)) {
    targetPursue = inSight;
    agent->target->SetPosition(inSight->Position());
    if (!isRun) SetGait(Gait::RUN);
  } else if (!isWalk) {
    // The marker stays where the hider was last seen, so the monster walks there before it roams
    // on.
    SetGait(Gait::WALK);
  }
}

void RoamingBoss::SetGait(Gait gait) {
  state_machine = gait;
  isWalk = gait == Gait::WALK;
  isRun = !isWalk;
  SetAnimation();
}

void RoamingBoss::ResumeWalking() {
  agent->SetCanMove(true);
  SetGait(Gait::WALK);
}

void RoamingBoss::OnCollisionEnter(Collider& other) {
  // The old point may lie behind the door, and the monster would go on pushing against it.
  if (DoorObject::TurnsWalkersBack(other)) agent->target->SetPosition(GetPosMove());
}

void RoamingBoss::SetAttack() {
  if (!CanAttack()) return;
  isAttack = true;
  // With both flags off, the next check sets a gait afresh, whichever it turns out to be.
  isWalk = isRun = false;
  agent->SetCanMove(false);
  if (targetAction) {
    // Has to come before Aim(), which may clear the target.
    Face(targetAction->Position().x - Position().x, TurnScale());
    Aim();
  }
  SetAnimation();
}

void RoamingBoss::End_EventAttackSlip() {
  BossManager::End_EventAttackSlip();
  // Once the night is decided, a missed attack must not set the monster walking again.
  if (!isWin && !isLose) ResumeWalking();
}

void RoamingBoss::ScanState() {
  BossManager::ScanState();
  agent->SetCanMove(false);
}

void RoamingBoss::EndScanEvent() {
  BossManager::EndScanEvent();
  if (looksBeforeSettingOut_ > 1 && !isWin && !isLose) {
    --looksBeforeSettingOut_;
    return ScanState();
  }
  looksBeforeSettingOut_ = 0;
  agent->SetCanMove(!isWin && !isLose);
}

void RoamingBoss::WinState() {
  BossManager::WinState();
  agent->SetCanMove(false);
  // Otherwise it would run on the spot; an attack plays out and ends in the same pose.
  if (stateAnim == Anim::WALK || stateAnim == Anim::RUN || stateAnim == Anim::RUNCARRY) Animate(Anim::WIN);
}

void RoamingBoss::LoseState() {
  BossManager::LoseState();
  agent->SetCanMove(false);
}

void RoamingBoss::MoreTime() {
  BossManager::MoreTime();
  // EndScanEvent() and End_EventAttackSlip() would otherwise go on holding the agent still.
  isWin = false;
  RebindAnimator();
  agent->SetCanMove(true);
  SetAnimation();
}

// --- Carriers ---

void CarrierBoss::Aim() {
  // Copied first, because both branches below may forget the target while the arm still needs a
  // place to go.
  Vec2 reachFor = targetAction->Position();
  if (CharacterStraw::Catch(*targetAction)) {
    targetAction = nullptr;
  } else if (Random::Value() < missChance) {
    // The arm falls short on the monster's own side: for a target at x = 6 it ends at 7.5 if the
    // monster stands at 10, and at 4.5 if it stands at 2.
    reachFor += {Position().x > reachFor.x ? kMissBy.x : -kMissBy.x, kMissBy.y};
    targetAction = nullptr;
  }
  if (ik_Attack) ik_Attack->SetPosition(reachFor);
}

void CarrierBoss::End_EventAttackExactly() {
  BossManager::End_EventAttackExactly();
  // After a win the agent stays halted and no carrying begins.
  if (isWin) return;
  state_machine = Gait::RUNCARRY;
  agent->SetCanMove(true);
}

// --- Strikers ---

// A striker does not wait for the animator's report, so that it cries out only once.
bool StrikerBoss::Animate(Anim state) {
  if (!BossManager::Animate(state)) return false;
  stateAnim = state;
  if (state == Anim::RUN) Sound(chaseCry_);
  return true;
}

// Without a target the blow is played as a miss.
void StrikerBoss::AnimateAttack() { Animate(targetAction ? Anim::ATTACKEXACTLY : Anim::ATTACKSLIP); }

void StrikerBoss::End_EventAttackExactly() {
  // Replaces the base handling altogether, since a striker has nothing to carry: it either
  // celebrates or clears the attack and walks on.
  if (isWin) return animator->SetTrigger(ParametersBoss::Win_param);
  isAttack = isStopMove = false;
  RebindAnimator();
  ResumeWalking();
}

bool StrikerBoss::Strike(Vec2 reach) {
  // Taken out at once, so that one attack can't strike the same target twice.
  const Ref<Object> target = std::exchange(targetAction, nullptr);
  if (!target) return false;
  CharacterStraw::Catch(*target);
  // The reach runs from the centre to each side, so {3, 2} makes a box of 6 by 4. The target may
  // have left it since the attack began.
  const bool inReach = Rect::Around(Position(), reach * 2).Contains(target->Position());
  if (inReach) Kill(*target);
  return inReach;
}

void BossKorrinBird::AttackState() {
  Sound(eSoundName::BossKorrinBirdAttackRunMode);
  Strike(rangeToAttack);
}

void BossTizzara::AttackState() {
  Sound(eSoundName::BossTizzaraAttackRunMode);
  if (Strike(kReach)) Sound(eSoundName::TizzaraKill);
}

void BossTizzara::LoseState() {
  StrikerBoss::LoseState();
  Sound(eSoundName::TizzaraLose);
}

void BossBrummockTobb::AnimateAttack() {
  // A leap or blow that is under way must not be started again.
  if (stateAnim == Anim::JUMP || stateAnim == Anim::ATTACKEXACTLY) return;
  if (!targetAction) return CallOffAttack();
  Animate(Anim::JUMP);
  const bool facesRight = dir_face.x >= 0;
  // It lands on the side it comes from: with the target at x = 6, at 5 when it faces right and at
  // 7 when it faces left.
  const Vec2 landing = targetAction->Position() + Vec2{facesRight ? -kLandingGap : kLandingGap, 0};
  Tween::Jump(GetObject(), landing, kLeapHeight, kLeapSeconds);
  if (const auto hider = targetAction->Get<CharacterManager>()) hider->StopCharacterCatch(facesRight);
}

void BossBrummockTobb::EndJumpEvent() {
  // The target may be gone by the time it lands.
  if (!targetAction) return CallOffAttack();
  if (Animate(Anim::ATTACKEXACTLY)) AttackState();
}

void BossBrummockTobb::AttackState() {
  const Ref<Object> target = std::exchange(targetAction, nullptr);
  if (!target || CharacterStraw::Catch(*target)) return CallOffAttack();
  // There is no test of reach as in Strike(), because the hider has been held since the leap
  // began.
  Kill(*target);
}

void BossBrummockTobb::CallOffAttack() {
  // Cleared on every way out without a kill, or the monster would remain in its attack.
  isAttack = false;
  Animate(Anim::IDLE);
  agent->SetCanMove(!isWin && !isLose);
}

// --- What each kind does to its catch ---

Takedown BossKorrinBird::TakedownOf() const { return Takedown::Struck(ParametersCharacter::DeadBird_param); }

Takedown BossBrummockTobb::TakedownOf() const { return Takedown::Struck(ParametersCharacter::DeadPunch_param); }
