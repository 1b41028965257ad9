#pragma once

// The runner's legs: a base and its one kind.

#include "engine/scene/component.h"

class AudioObjectController;
class RigidBody;
class SpineAnimationController;

// The runner's legs: it pushes the body, plays the matching animations and keeps the flags that say how far each move
// has got. What move comes next is decided by CharacterRunModeBase, which must update before it: a landing is noticed
// on the one frame in which the body has stopped and `isFalling` has not heard of it yet.
class CharacterRunModeMovementBase : public Component {
 public:
  Ref<RigidBody> myBody;
  Ref<SpineAnimationController> animationControl;
  Ref<AudioObjectController> audioControl;

  // Units a second in the victory run. The run animation plays at this over `timeScaleAnimWithMoveSpeed`.
  float moveSpeed = 5;
  float timeScaleAnimWithMoveSpeed = 3;
  // The upward speed at take-off.
  float jumpForce = 5;
  float timeSlide = 0.5f;

  bool isIdling = false;
  bool isRunning = false;
  bool isJumping = false;
  bool isFalling = false;
  bool isFlying = false;
  bool isSliding = false;
  bool isParkuring = false;
  // A landing, or the end of a slide, is being played.
  bool waitJumpdown = false;
  bool waitSlideEnd = false;
  // The slide has lasted `timeSlide`.
  bool endTimeSlide = false;
  bool isFacingRight = true;

  void JumpWithForce();
  // Lifts the body and holds it there.
  void JumpWithParkure();
  void Slide();
  void AddForceDirection(Vec2 direction, float force);

  void Idle();
  void SetAnimationMove();
  void SetAnimationJumpUp();
  void SetAnimationJumpDown(Callback<> callback);
  void SetAnimationParkure();
  void SetAnimationParkureEnd(Callback<> callback);
  void SetAnimationSliding();
  void SetAnimationSlideEnd(Callback<> callback);
  float TimeScaleRunAnimWithMoveSpeed() const;

  // Clears the flags.
  void SetupStart();
  // Nothing in the game calls this.
  void SetStatusDead();
  // Reads `isFlying` and `isFalling` off the body.
  void StatusBody();

  void OnUpdate() override { StatusBody(); }

 private:
  void PlayOnce(std::string_view animation, float timeScale = 1, Callback<> onEnd = {});
  // Plays the end of a move, then clears the move's two flags and calls back.
  void FinishMove(std::string_view animation, float timeScale, bool& moving, bool& finishing, Callback<> callback);
};

class CharacterRunModeMovementController : public CharacterRunModeMovementBase {};
