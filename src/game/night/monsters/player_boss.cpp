/*
 * Turns the player's joystick into the movement and attacks of a monster. OnUpdate() reads the
 * stick and looks for a victim, and OnFixedUpdate() then moves the body by what was read. Neither
 * the stick nor the target is looked at until WaitJoystick() has found the joystick. The boosters
 * are applied once at the start and feed the speed and the trail.
 */
#include "game/night/monsters/player_boss.h"

#include "engine/anim/tween_animation.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/after_image.h"
#include "game/characters/controls/single_joystick.h"
#include "game/core/data/game_data.h"
#include "game/night/full_light.h"
#include "game/night/game_controller.h"
#include "game/night/props/props.h"
#include "game/night/tags.h"

namespace {

// In the monster's own units.
constexpr Vec2 kReachForNobody{8, 1};
constexpr float kBoostedAnimationBonus = 0.5f;

}  // namespace

void PlayerBoss::OnStart() {
  BossManager::OnStart();
  Init();
}

void PlayerBoss::Init() {
  SetAnimation();
  StartRoutine(WaitJoystick());
  CheckDataSkill();
}

Routine PlayerBoss::WaitJoystick() {
  co_await Until([] { return static_cast<bool>(GameController::Instance()->_joystick); });
  joystick_ = GameController::Instance()->_joystick;
}

void PlayerBoss::OnUpdate() {
  if (IsBusy() || !joystick_) return;
  GetIndexJoystick();
  CheckTargetAttack();
}

void PlayerBoss::GetIndexJoystick() {
  move_arrow_ = joystick_->GetInputOrKeys();
  const bool pushed = move_arrow_ != Vec2{};
  // Only the switching off happens here; Move_rb2D() turns the trail on, and only with a speed
  // booster.
  if (!pushed) ghost->SetEnabled(false);
  // The exchange stores the new value and compares the old one, so the animation is set only when
  // the stick is first pushed or let go.
  if (std::exchange(isRun, pushed) != pushed) SetAnimation();
}

void PlayerBoss::CheckTargetAttack() {
  // The victim stays the target for as long as it is carried.
  if (isCarry) return;
  targetAction = NearestWithin(radiusAttack);
  const bool inReach = static_cast<bool>(targetAction);
  // Goes on only when the hint has to change, or its tween would restart in every frame and never
  // play through.
  if (inReach == warningAttack->GetObject().IsActive()) return;
  warningAttack->SetActive(inReach);
  if (inReach) warningAttack->Restart();
}

void PlayerBoss::OnFixedUpdate() {
  if (isRun && !isAttack && !isStopMove) Move_rb2D();
}

void PlayerBoss::Move_rb2D() {
  Face(move_arrow_.x, kFigureScale);
  const bool carrying = stateAnim == STATE_ANIM_BOSS::RUNCARRY;
  // The velocity waits for the animator: until a running state is actually showing, the body gets
  // no push.
  if (!carrying && stateAnim != STATE_ANIM_BOSS::RUN) return;
  // The stick gives only the direction, so a light push is as fast as a full one. With a speed of
  // 4, a booster of 1 and a carrying bonus of 2, it makes 5 alone and 7 with a victim.
  rb2D->velocity = move_arrow_.Normalized() * (currentSpeed + skillSpeed + (carrying ? plusSpeed : 0));
  if (skillSpeed != 0) ghost->SetEnabled(true);
}

void PlayerBoss::SetAttack() {
  if (!CanAttack()) return;
  if (ik_Attack)
    ik_Attack->SetPosition(targetAction ? targetAction->Position() : GetObject().LocalToWorld() * kReachForNobody);
  // Comes after the arm has been aimed, so that it still reaches for the straw but closes on
  // nobody.
  if (targetAction && CharacterStraw::Catch(*targetAction)) targetAction = nullptr;
  // If the stick is still pushed at the next reading, this counts as a change and brings the
  // running animation back.
  isRun = false;
  isAttack = true;
  SetAnimation();
}

void PlayerBoss::OnCatch() {
  const Ref<GameController> game = GameController::Instance();
  if (game->typeCharacter == role_) game->CheckWin(role_, 1);
}

void PlayerBoss::End_EventAttackExactly() {
  BossManager::End_EventAttackExactly();
  // CheckTargetAttack() returns early during a carry and would leave the hint showing.
  warningAttack->SetActive(false);
}

void PlayerBoss::CheckDataSkill() {
  for (const SkillNameType skill : GameController::Shared().listSkillAdded) {
    if (skill == SkillNameType::ShowMap) GlobalLight_Skill();
    if (skill == SkillNameType::BoostSpeed) Accelation_Skill();
  }
}

void PlayerBoss::GlobalLight_Skill() { LightEverything(*lightBodyNormal); }

void PlayerBoss::Accelation_Skill() {
  // Assigned and not added, so a booster listed twice has no greater effect.
  skillSpeed = GameData::Instance()->statsCharacter.skillplayer.plusSpeedMove;
  percentAnimSpeed = kBoostedAnimationBonus;
}

void PlayerBoss::WinState() {
  BossManager::WinState();
  HideHintAndTrail();
}

void PlayerBoss::LoseState() {
  BossManager::LoseState();
  HideHintAndTrail();
}

void PlayerBoss::HideHintAndTrail() {
  warningAttack->SetActive(false);
  ghost->SetEnabled(false);
}

void PlayerBoss::MoreTime() {
  BossManager::MoreTime();
  RebindAnimator();
  isStopMove = false;
}
