#pragma once

#include "engine/physics/rigid_body.h"

// Moves a side-mode character's body, and remembers the speeds that boosters change and revives restore.
class CharacterMovementBase : public Component {
 public:
  Ref<RigidBody> myBody;
  // World units a second.
  float originalMoveSpeed = 1;
  float currentMoveSpeed = 1;
  float originalJumpForce = 1;
  float currentJumpForce = 1;
  // How much faster the run animation plays for each unit of speed.
  float valueTimeScaleRunAnimWithMoveSpeed = 0.3f;

  void OnStart() override { SetupStart(); }
  virtual void SetupStart() {}

  // The direction is not normalised: half a direction is half the speed.
  virtual void MoveWithVectorDirection(Vec2 direction) { myBody->velocity = direction * currentMoveSpeed; }
  virtual void MoveWithHorizontalDirection(float direction) { myBody->velocity.x = direction * currentMoveSpeed; }
  virtual void MoveWithVerticalDirection(float direction) { myBody->velocity.y = direction * currentMoveSpeed; }
  virtual void Jump() { myBody->AddImpulse({0, currentJumpForce}); }
  // The direction is the impulse itself.
  // Nothing in the game calls this.
  virtual void JumpWithDirection(Vec2 direction) { myBody->AddImpulse(direction); }

  void SetupComponent(Ref<RigidBody> body) { myBody = body; }
  void SetupStats(float moveSpeed, float jumpForce) {
    originalMoveSpeed = currentMoveSpeed = moveSpeed;
    originalJumpForce = currentJumpForce = jumpForce;
  }
  // Nothing in the game calls this.
  void SetOriginalMoveSpeed(float value) { originalMoveSpeed = value; }
  void SetCurrentMoveSpeed(float value) { currentMoveSpeed = value; }
  // Nothing in the game calls this.
  void SetOriginalJumpForce(float value) { originalJumpForce = value; }
  void SetCurrentJumpForce(float value) { currentJumpForce = value; }
  void ResetCurrentSpeed() { currentMoveSpeed = originalMoveSpeed; }
  void ResetCurrentJumpForce() { currentJumpForce = originalJumpForce; }

  float TimeScaleAnimRunFollowSpeed() const {
    return RunTimeScale(currentMoveSpeed, valueTimeScaleRunAnimWithMoveSpeed);
  }
  // How fast a run animation plays at that speed; monsters use it too.
  static float RunTimeScale(float speed, float perUnit) { return Clamp(speed * perUnit, 0.f, kFastestRunAnimation); }

 private:
  static constexpr float kFastestRunAnimation = 5;
};
