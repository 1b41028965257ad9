/*
 * Holds the runner's state machine. While checks are on, OnUpdate probes the surroundings and
 * StepAction moves currentAction along; the movement component plays each move and calls ResumeRun
 * when its closing animation ends. Jump and Slide start moves from input, while Stun,
 * StopCharacterCatch and Dead break them off. A revive takes two calls in order: Revive restores
 * the body and waits, then RunIfRevive hands back control. The collider's shape, its trigger flag
 * and the frozen y change during moves, so each way out of a move has to restore them.
 */
#include "game/sidemodes/run/runner.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "game/characters/side/character_anim_state.h"
#include "game/characters/side/character_canvas_controller.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/data/skin_records.h"
#include "game/core/helpers/names.h"
#include "game/sidemodes/run/run_effects.h"
#include "game/sidemodes/run/run_mode_game_manager.h"
#include "game/sidemodes/run/run_mode_level.h"
#include "game/sidemodes/run/runner_movement.h"

namespace {

using Action = CharacterRunModeBase::CharacterActionType;

// The probes are this share of the body's width or height, so that the floor is no wall and a wall no floor.
constexpr float kProbeShare = 0.8f;
constexpr float kBlockedReach = 0.6f;
// Longer than the blocked reach, so a wall can be vaulted before it stops the run. With a wall 1
// unit ahead, isCanParkure is true while isFacingWall is still false.
constexpr float kVaultReach = 1.5f;
constexpr float kShadowReach = 100;

// How long after a leap the landing check stays off.
constexpr float kTakeOffSeconds = 0.1f;
constexpr float kDropImpulse = 10;
constexpr const char* kTakeOffTimer = "EndTakeOff";

constexpr float kVictoryRunDistance = 10;
constexpr float kConfettiInterval = 0.4f;
constexpr Vec2 kConfettiOffset{0, 5};

// Any cause not listed here kills through the shield, though the shield still breaks.
bool IsStoppedByShield(RunModeDeadType cause) {
  using enum RunModeDeadType;
  return cause == Knife || cause == Flame || cause == BrummockTobbHand || cause == SlowMerla || cause == Grobbel;
}

void Vibrate() { VibrationManager::Instance()->Vibrate(HapticType::MediumImpact); }

}  // namespace

Ref<CharacterRunModeBase> RunnerOf(const Collider& collider) {
  return collider.Tag() == TagName::Player ? collider.Get<CharacterRunModeBase>() : nullptr;
}

void CharacterRunModeBase::OnStart() {
  RegisterListener(this, EventID::UpdatePlayerInfo, &CharacterRunModeBase::ShowPlayerName);
  mapMoveTrans_ = RunModeLevelController::Instance()->mapMoveTrans;
  // The standing shape is saved before any slide can change it; RestoreShape depends on these two
  // values.
  originalColliderSize_ = myCollider->size;
  originalColliderOffset_ = myCollider->offset;
  characterRunModeMovement->Idle();
  animationControl->ActiveSkeleton(true);
  ActiveBoostSpeed(false);
  idSkin = GameData::Instance()->SkinSelectedID();
  SetSkin(idSkin);
  animationControl->SetAnimationStateEvent({this, &CharacterRunModeBase::HandleAnimationStateEvent});
  ShowPlayerName();
}

void CharacterRunModeBase::ShowPlayerName() { canvasControl->SetCharacterNameText(GameData::Instance()->PlayerName()); }

void CharacterRunModeBase::HandleAnimationStateEvent(const std::string& event) {
  if (event == "footstep") audioControl->ShotAudioClipNoAdd(eSoundName::CharacterFootStep);
  // Every second hit makes a sound: the first, the third, the fifth. The counter moves only on
  // "hit", since the name is tested first.
  if (event == "hit" && hitCountBody_++ % 2 == 0) audioControl->ShotAudioClipNoAdd(eSoundName::BodyHitExpressions);
}

// --- Each frame ---

void CharacterRunModeBase::OnUpdate() {
  PlaceShadow();
  // The shadow is placed even when checks are off. The probe results then keep their last values,
  // which GoDown relies on.
  if (!RunModeGameManager::Instance()->IsCanCheck()) return;
  Probe();
  // Being on the ground is needed for every step, so a slide whose time runs out in the air ends
  // only after the runner touches down.
  if (canControl && !isDead && !isStun && isStartRun && isGround) StepAction();
}

void CharacterRunModeBase::PlaceShadow() {
  const auto floor = Physics::Raycast(Position(), {0, -1}, kShadowReach, groundLayermask);
  // With no floor within reach the shadow stays where it was last put.
  if (!floor || !shadowObj->IsActive()) return;
  shadowObj->SetPosition(floor->point);
  // The body is drawn between two physics steps; the floor stays where it is.
  shadowObj->drawOffset = -GetObject().drawOffset;
}

void CharacterRunModeBase::Probe() {
  const Rect body = myCollider->Bounds();
  const Vec2 middle = body.Center();
  const Vec2 size = body.Size();
  // The depth is measured from the feet down to the middle of the box, so a negative depth puts
  // the middle above them.
  const auto below = [&](float depth, float height) {
    return !Physics::OverlapBox({middle.x, body.min.y - depth}, {size.x * kProbeShare, height}, groundLayermask)
                .empty();
  };
  // The box starts at the body's side and extends by the reach. For a body 1 wide and a reach of
  // 0.6 its middle is 0.8 away, covering 0.5 to 1.1.
  const auto ahead = [&](float reach) {
    const float x = middle.x + (size.x + reach) / 2 * (characterRunModeMovement->isFacingRight ? 1 : -1);
    return !Physics::OverlapBox({x, middle.y}, {reach, size.y * kProbeShare}, groundLayermask).empty();
  };
  // This box runs from 0.025 above the feet to 0.005 below them, so it finds only ground that is
  // touched.
  isGround = below(-0.01f, 0.03f);
  // This one covers 0.5 to 1.5 below the feet and counts only while the body falls, so a rising
  // runner is never near a landing.
  isFallNearGround = characterRunModeMovement->isFalling && below(1, 1);
  // During a vault the runner passes through the wall, so neither wall probe may report it.
  isFacingWall = currentAction != Action::Parkuring && ahead(kBlockedReach);
  isCanParkure = currentAction != Action::Parkuring && ahead(kVaultReach);
}

void CharacterRunModeBase::StepAction() {
  CharacterRunModeMovementBase& legs = *characterRunModeMovement;
  const Callback<> resume{this, &CharacterRunModeBase::ResumeRun};
  switch (currentAction) {
    case Action::None: return legs.Idle();
    case Action::Moving: return StepRun();
    case Action::Jumping:
      // waitJumpdown, tested in IsLanding, keeps the landing from starting again in each frame
      // until its animation ends.
      if (!legs.isJumping || !IsLanding()) return;
      legs.SetAnimationJumpDown(resume);
      ShowRunEffect(ePrefabPool::SmokeJumpDown, Position(), mapMoveTrans_);
      return;
    case Action::Sliding:
      // The slide timer only raises endTimeSlide; the slide is closed here. The collider stays low
      // until ResumeRun, after the closing animation.
      if (legs.isSliding && legs.endTimeSlide && !legs.waitSlideEnd) legs.SetAnimationSlideEnd(resume);
      return;
    case Action::Parkuring:
      // The wall must have been left first, or ground found beneath the runner inside it could end
      // the vault early.
      if (legs.isParkuring && !isInsideWallParkure_ && IsLanding()) legs.SetAnimationParkureEnd(resume);
      return;
    // Nothing moves until RunIfRevive sets the action back to Moving.
    case Action::WaitRevive: return;
  }
}

void CharacterRunModeBase::StepRun() {
  if (!canCheckJumpdown_) return;
  // The action stays Moving, so the runner sets off again once the way is clear, and a jump from
  // here can still vault the wall.
  if (isFacingWall) return characterRunModeMovement->Idle();
  characterRunModeMovement->SetAnimationMove();
  // The limit starts at 0, so the first free running frame screams at once. After that, 1 to 3
  // seconds of unblocked running pass between screams.
  if (currentTimeRunScream_ < maxTimeRunScream_) {
    currentTimeRunScream_ += Time::Delta();
    return;
  }
  currentTimeRunScream_ = 0;
  maxTimeRunScream_ = Random::Range(1.f, 3.f);
  audioControl->ShotAudioClipNoAdd(eSoundName::RunScream);
}

bool CharacterRunModeBase::IsLanding() const {
  return canCheckJumpdown_ && isFallNearGround && !characterRunModeMovement->waitJumpdown;
}

// --- Moves ---

void CharacterRunModeBase::StartMovement() {
  isStartRun = true;
  characterRunModeMovement->SetAnimationMove();
  currentAction = Action::Moving;
  // A death or stun switched the trail off but left isBoostSpeed alone, so a revived runner gets
  // its trail back here.
  ActiveBoostSpeed(isBoostSpeed);
}

// The closing animation of a jump, vault or slide ends here. Restoring the shape matters after a
// slide and changes nothing after the others.
void CharacterRunModeBase::ResumeRun() {
  RestoreShape();
  currentAction = Action::Moving;
}

void CharacterRunModeBase::Jump() {
  if (!canControl || !isGround || currentAction != Action::Moving) return;
  // The feet still touch the ground in the first frames of a jump. Leap's timer switches the check
  // back on, or ReleaseBody does after a vault.
  canCheckJumpdown_ = false;
  if (isCanParkure) {
    Vault();
  } else {
    Leap();
  }
}

// The runner hangs at the wall's top and lets the wall pass through; its leaving ends the vault.
void CharacterRunModeBase::Vault() {
  SetTriggerCollider(true);
  characterRunModeMovement->JumpWithParkure();
  currentAction = Action::Parkuring;
}

void CharacterRunModeBase::OnTriggerEnter(Collider& other) {
  // Set only in a vault, so brushing a wall trigger during another action leaves no stale flag.
  if (currentAction == Action::Parkuring && other.Tag() == RunTag::Wall) isInsideWallParkure_ = true;
}

void CharacterRunModeBase::OnTriggerExit(Collider& other) {
  // The action remains Parkuring: the body becomes solid and falls, and StepAction ends the vault
  // at the landing.
  if (currentAction == Action::Parkuring && other.Tag() == RunTag::Wall) ReleaseBody();
}

void CharacterRunModeBase::Leap() {
  // A timer left from an earlier leap would switch the landing check on too soon for this one.
  CancelDelayed(kTakeOffTimer);
  Delay(kTakeOffTimer, kTakeOffSeconds, [this] { canCheckJumpdown_ = true; });
  characterRunModeMovement->JumpWithForce();
  currentAction = Action::Jumping;
  // The dust is given the scrolling root, so it drifts back with the course instead of following
  // the runner.
  if (const Ref<Object> dust = ShowRunEffect(ePrefabPool::SmokeJumpUp, Position(), mapMoveTrans_)) {
    dust->Get<SmokeJumpUpController>()->SetRotateSmoke(0.5f, 0.5f);
  }
}

void CharacterRunModeBase::Slide() {
  if (!canControl) return;
  if (isGround && currentAction == Action::Moving) {
    SetColliderSize(colliderSizeSlide);
    SetColliderOffset(colliderOffsetSlide);
    characterRunModeMovement->Slide();
    currentAction = Action::Sliding;
  } else if (!isGround && currentAction == Action::Jumping) {
    // The action stays Jumping, so the normal landing follows. The impulse adds to the present
    // velocity, and each further press in the air adds another.
    characterRunModeMovement->AddForceDirection({0, -1}, kDropImpulse);
  }
}

void CharacterRunModeBase::RestoreShape() {
  SetColliderSize(originalColliderSize_);
  SetColliderOffset(originalColliderOffset_);
}

void CharacterRunModeBase::ReleaseBody() {
  canCheckJumpdown_ = true;
  isInsideWallParkure_ = false;
  // The body must be solid before y is freed, or it would start to fall while still passing
  // through the floor.
  SetTriggerCollider(false);
  myRigidbody->freezeY = false;
}

void CharacterRunModeBase::RunToVictory() {
  // Without control OnUpdate no longer calls StepAction, so the state machine cannot replace the
  // victory run's animation.
  canControl = false;
  // Stun, StopCharacterCatch and Dead return early from here on.
  hasFinished_ = true;
  RestartRoutine("RunOnAfterLanding", RunOnAfterLanding());
}

Routine CharacterRunModeBase::RunOnAfterLanding() {
  // The finish may be crossed in the air. isGround comes from Probe, so this wait needs the checks
  // to stay on.
  co_await Until([this] { return isGround; });
  characterRunModeMovement->SetAnimationMove();
  // Speed based, so the time follows from the distance: 10 units at a moveSpeed of 5 take 2
  // seconds. The event and the confetti start along with the run, while the dance waits for its
  // end.
  Tween::MoveX(GetObject(), Position().x + kVictoryRunDistance, characterRunModeMovement->moveSpeed)
      .SpeedBased()
      .Ease(Ease::Linear)
      .OnComplete({this, &CharacterRunModeBase::Victory});
  PostEvent(this, EventID::Victory);
  StartRoutine(ThrowConfetti());
}

Routine CharacterRunModeBase::ThrowConfetti() {
  for (int i = 0; i < kConfettiBursts; ++i) {
    co_await Seconds(kConfettiInterval);
    ShowRunEffect(ePrefabPool::ConfettiExplosionVFX, Position() + kConfettiOffset);
    Vibrate();
  }
}

void CharacterRunModeBase::Victory() {
  ActiveBoostSpeed(false);
  animationControl->SetAnimation(Random::Pick(CharacterAnimState::Dance), true);
  audioControl->ShotAudioClipNoAdd(eSoundName::Wee);
}

// --- Harm ---

void CharacterRunModeBase::Stun() {
  // A dead runner is left alone too: a stun during a revive's countdown would hold the level still for good.
  if (isStun || isDead || hasFinished_) return;
  // The shield absorbs the whole stun: no fall, no stop, and the run goes on.
  if (isShieldActivated) return DestroyShield();
  isStun = true;
  animationControl->SetAnimation(CharacterAnimState::Fall, false);
  // Stopping the checks also keeps Probe from overwriting the isFacingWall that GoDown sets.
  RunModeGameManager::Instance()->SetStopCheck(true);
  audioControl->ShotAudioClipNoAdd(eSoundName::HitObstacle);
  GoDown();
}

void CharacterRunModeBase::StopCharacterCatch() {
  if (hasFinished_) return;
  // Released in mid-vault, the body is no more solid than before and would sink through the floor.
  myRigidbody->freezeY = myCollider->isTrigger;
  ResetVelocityY();
  currentAction = Action::None;
  RunModeGameManager::Instance()->SetStopCheck(true);
}

void CharacterRunModeBase::Dead(RunModeDeadType deadType) {
  if (isDead || hasFinished_) return;
  // Read before DestroyShield clears the flag. With a shield up, Knife breaks it and the runner
  // lives; Spindra breaks it and the runner dies.
  const bool saved = isShieldActivated && IsStoppedByShield(deadType);
  DestroyShield();
  if (saved) return;
  isDead = true;
  audioControl->StopAudioClip();
  // Holds the body where it died, even in mid-air. Revive frees y again through ReleaseBody.
  SetFreezePosition(true, true);
  PlayDeath(deadType);
  GoDown();
  PostEvent(this, EventID::PlayerDead, deadType);
}

void CharacterRunModeBase::PlayDeath(RunModeDeadType deadType) {
  using enum RunModeDeadType;
  switch (deadType) {
    case Plushko: return animationControl->SetAnimation(CharacterAnimState::DiePlushko, false);
    case Spindra: return animationControl->SetAnimation(CharacterAnimState::DieSpindra, false);
    case KorrinBird: return animationControl->SetAnimation(CharacterAnimState::DieBird, false);
    case BrummockTobb: return animationControl->SetAnimation(CharacterAnimState::DieBrummock, false);
    // No animation is chosen here for these three; the rest of Dead still runs.
    case BrummockTobbHand:
    case SlowMerla:
    case Grobbel: return;
    default:
      // Idle clears isRunning before the fall takes over the animation.
      characterRunModeMovement->Idle();
      animationControl->SetAnimation("fall", false);
      audioControl->ShotAudioClipNoAdd(eSoundName::BodyHitExpressions);
  }
}

void CharacterRunModeBase::GoDown() {
  isFacingWall = true;
  ResetVelocityY();
  currentAction = Action::None;
  ActiveBoostSpeed(false);
  Vibrate();
}

// Leaves isDead set, so Dead and Stun are ignored during the countdown. SetupStart must come
// before Idle, because it clears isIdling too. The shape and body are restored here since a move
// cut short by the death never reached its own ending.
void CharacterRunModeBase::Revive() {
  isStun = false;
  characterRunModeMovement->SetupStart();
  animationControl->ActiveSkeleton(true);
  characterRunModeMovement->Idle();
  RestoreShape();
  ReleaseBody();
  currentAction = Action::WaitRevive;
  PostEvent(this, EventID::PlayerRevive);
}

void CharacterRunModeBase::RunIfRevive() {
  canControl = true;
  // From here hazards count again, in the same call that starts the run.
  isDead = false;
  StartMovement();
}

// --- Boosters ---

void CharacterRunModeBase::ActiveShield() {
  isShieldActivated = true;
  shieldSkeleton->SetActive(true);
  shieldSkeleton->Play(0, "spawn", false);
  shieldSkeleton->Queue(0, "idle", true);
  audioControl->ShotAudioClipNoAdd(eSoundName::ShieldActive);
}

void CharacterRunModeBase::DestroyShield() {
  // Does nothing without a shield, so Dead can call it every time and the break effect plays once
  // per shield.
  if (!std::exchange(isShieldActivated, false)) return;
  shieldSkeleton->SetActive(false);
  ShowRunEffect(ePrefabPool::ShieldBreakVFX, Position());
}

void CharacterRunModeBase::ActiveMagnet() { PostEvent(this, EventID::ActiveMagnet); }

void CharacterRunModeBase::DisableMagnet() { PostEvent(this, EventID::DeactiveMagnet); }

// Touches the particles only; isBoostSpeed keeps the boost's state for StartMovement.
void CharacterRunModeBase::ActiveBoostSpeed(bool active) {
  if (active) {
    boostSpeedParticle->Play();
  } else {
    boostSpeedParticle->Stop();
  }
}

// --- Small helpers ---

void CharacterRunModeBase::SetSkin(int id) {
  animationControl->SetSkin({SkinName(CharacterSkinPath::SkinCharacterPath, id)});
}

void CharacterRunModeBase::SetColliderSize(Vec2 size) { myCollider->size = size; }

void CharacterRunModeBase::SetColliderOffset(Vec2 offset) { myCollider->offset = offset; }

void CharacterRunModeBase::SetTriggerCollider(bool isTrigger) { myCollider->isTrigger = isTrigger; }

void CharacterRunModeBase::ResetVelocity() { myRigidbody->velocity = {}; }

void CharacterRunModeBase::ResetVelocityX() { myRigidbody->velocity.x = 0; }

void CharacterRunModeBase::ResetVelocityY() { myRigidbody->velocity.y = 0; }

// Sets both axes at once, so a caller that wants to change one must pass the present state of the
// other.
void CharacterRunModeBase::SetFreezePosition(bool x, bool y) {
  myRigidbody->freezeX = x;
  myRigidbody->freezeY = y;
}
