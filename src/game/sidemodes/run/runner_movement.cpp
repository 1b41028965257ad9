/*
 * Carries out the runner's moves on its body and animation, while CharacterRunModeBase decides
 * when. A move raises its own flag at the start; FinishMove later plays the closing animation,
 * lowers the flags and calls the runner back. The runner reads these flags to tell whether a move
 * is running, ending or done.
 */
#include "game/sidemodes/run/runner_movement.h"

#include "engine/anim/tween.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/random.h"
#include "game/characters/side/character_anim_state.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"

namespace {

// Slower than this, up or down, counts as standing.
constexpr float kRestingSpeed = 0.02f;
constexpr float kFastestRunAnimation = 5;
constexpr float kVaultHeight = 1;
// A rise of 1 unit in 0.2 seconds is 5 units a second.
constexpr float kVaultSeconds = 0.2f;
constexpr const char* kSlideTimer = "EndSlide";

}  // namespace

void CharacterRunModeMovementBase::SetupStart() {
  // An interrupted landing may leave waitJumpdown set, and both jumps would then refuse to start.
  // The two slide end flags are not cleared here because Slide resets them itself.
  isIdling = isRunning = isJumping = isFalling = isFlying = isSliding = isParkuring = waitJumpdown = false;
}

void CharacterRunModeMovementBase::SetStatusDead() { CancelDelayed(kSlideTimer); }

void CharacterRunModeMovementBase::StatusBody() {
  // Between the two limits neither flag is set: 0.01 is resting, while -0.02 already counts as
  // falling.
  isFlying = myBody->velocity.y >= kRestingSpeed;
  isFalling = myBody->velocity.y <= -kRestingSpeed;
}

void CharacterRunModeMovementBase::JumpWithForce() {
  if (waitJumpdown) return;
  // The velocity is set, not added to, so each jump takes off at the same speed.
  myBody->velocity.y = jumpForce;
  SetAnimationJumpUp();
  audioControl->ShotAudioClipNoAdd(eSoundName::Jump);
}

void CharacterRunModeMovementBase::JumpWithParkure() {
  if (waitJumpdown) return;
  // Frozen so that gravity does not work against the tween. It stays frozen after the rise, until
  // the runner's ReleaseBody.
  myBody->freezeY = true;
  Tween::MoveY(myBody->GetObject(), myBody->Position().y + kVaultHeight, kVaultSeconds).Ease(Ease::Linear);
  SetAnimationParkure();
  audioControl->ShotAudioClipNoAdd(eSoundName::JumpParkure);
}

void CharacterRunModeMovementBase::Slide() {
  if (isSliding) return;
  waitSlideEnd = endTimeSlide = false;
  SetAnimationSliding();
  CancelDelayed(kSlideTimer);
  // Only marks the time as up. The runner closes the slide in its own update, once it is on the
  // ground.
  Delay(kSlideTimer, timeSlide, [this] { endTimeSlide = true; });
  audioControl->ShotAudioClipNoAdd(eSoundName::Slide);
}

void CharacterRunModeMovementBase::AddForceDirection(Vec2 direction, float force) {
  myBody->AddImpulse(direction * force);
}

void CharacterRunModeMovementBase::Idle() {
  isIdling = true;
  isRunning = false;
  animationControl->SetAnimation(CharacterAnimState::Idle, true);
}

void CharacterRunModeMovementBase::SetAnimationMove() {
  // The runner calls this in every running frame; without the test a new random run animation
  // would be picked each time.
  if (isRunning) return;
  isRunning = true;
  isIdling = false;
  animationControl->SetAnimation(Random::Pick(CharacterAnimState::Run), true, TimeScaleRunAnimWithMoveSpeed());
}

float CharacterRunModeMovementBase::TimeScaleRunAnimWithMoveSpeed() const {
  // With a divisor of 4, a speed of 6 plays at 1.5 and a speed of 40 is held at 5. The divisor
  // must not be 0.
  return Clamp(moveSpeed / timeScaleAnimWithMoveSpeed, 0.f, kFastestRunAnimation);
}

void CharacterRunModeMovementBase::SetAnimationJumpUp() {
  isJumping = true;
  waitJumpdown = false;
  PlayOnce(CharacterAnimState::JumpUp);
}

void CharacterRunModeMovementBase::SetAnimationJumpDown(Callback<> callback) {
  FinishMove(CharacterAnimState::JumpDown, 2, isJumping, waitJumpdown, callback);
}

void CharacterRunModeMovementBase::SetAnimationParkure() {
  isParkuring = true;
  PlayOnce(CharacterAnimState::JumpUpParkure);
}

void CharacterRunModeMovementBase::SetAnimationParkureEnd(Callback<> callback) {
  // Shares waitJumpdown with the jump, so the runner's IsLanding covers both kinds of landing.
  FinishMove(CharacterAnimState::JumpDownParkure, 1, isParkuring, waitJumpdown, callback);
}

void CharacterRunModeMovementBase::SetAnimationSliding() {
  isSliding = true;
  // The entry plays once and its end starts the loop, which lasts until SetAnimationSlideEnd.
  PlayOnce(CharacterAnimState::SlideIn, 1,
           {this, [this] { animationControl->SetAnimation(CharacterAnimState::SlideLoop, true); }});
}

void CharacterRunModeMovementBase::SetAnimationSlideEnd(Callback<> callback) {
  endTimeSlide = false;
  FinishMove(CharacterAnimState::SlideOut, 1, isSliding, waitSlideEnd, callback);
}

void CharacterRunModeMovementBase::PlayOnce(std::string_view animation, float timeScale, Callback<> onEnd) {
  // Clearing isRunning lets the next SetAnimationMove start the run animation again.
  isIdling = isRunning = false;
  animationControl->SetAnimationLoopSame(animation, false, timeScale, onEnd);
}

void CharacterRunModeMovementBase::FinishMove(std::string_view animation, float timeScale, bool& moving,
                                              bool& finishing, Callback<> callback) {
  // Raised before the animation starts, so the runner's next update does not finish the same move
  // twice.
  finishing = true;
  // The flags are captured by reference and written when the animation ends, so callers must pass
  // fields of this object and never locals.
  PlayOnce(animation, timeScale, {this, [&moving, &finishing, callback] {
                                    // Lowered before the callback, which puts the runner back to
                                    // Moving and so must find the move already over.
                                    moving = finishing = false;
                                    callback();
                                  }});
}
