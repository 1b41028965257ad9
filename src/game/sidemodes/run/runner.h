#pragma once

// The runner: a base and its one kind.

#include <string>

#include "engine/scene/component.h"
#include "game/sidemodes/run/run_enums.h"

class AudioObjectController;
class CapsuleCollider;
class CharacterCanvasController;
class CharacterRunModeMovementBase;
class ParticleSystem;
class RigidBody;
class Skeleton;
class SpineAnimationController;

// The player's figure in the run mode. It keeps its x while the course scrolls past: it jumps, vaults walls and slides,
// feels its way with four small probes, and is stunned or killed by hazards unless its shield takes the hit.
class CharacterRunModeBase : public Component {
 public:
  enum class CharacterActionType { None, Moving, Jumping, Sliding, Parkuring, WaitRevive };

  Ref<CapsuleCollider> myCollider;
  Ref<RigidBody> myRigidbody;
  Ref<SpineAnimationController> animationControl;
  Ref<AudioObjectController> audioControl;
  Ref<CharacterCanvasController> canvasControl;
  Ref<CharacterRunModeMovementBase> characterRunModeMovement;
  Ref<Object> shadowObj;
  Ref<ParticleSystem> boostSpeedParticle;
  Ref<Skeleton> shieldSkeleton;
  // The ground and the walls.
  LayerMask groundLayermask;
  // The body while it slides.
  Vec2 colliderSizeSlide;
  Vec2 colliderOffsetSlide;

  CharacterActionType currentAction = CharacterActionType::None;
  bool canControl = true;
  // From the death until the revive's countdown has ended.
  bool isDead = false;
  bool isStun = false;
  bool isStartRun = false;
  bool isBoostSpeed = false;
  bool isShieldActivated = false;
  int idSkin = 0;

  // What the probes found. A runner that is down counts as facing a wall, which stops the course.
  bool isGround = false;
  bool isFallNearGround = false;
  bool isFacingWall = false;
  bool isCanParkure = false;

  // --- Moves ---

  void StartMovement();
  // Close to a wall it is a vault.
  void Jump();
  // In the air it is a quick drop.
  void Slide();
  // Nothing can hurt it after this.
  void RunToVictory();
  void Victory();

  // --- Harm ---

  // Leaves it lying for the monster to catch.
  void Stun();
  // Holds it still for a monster that is about to strike.
  void StopCharacterCatch();
  void Dead(RunModeDeadType deadType);
  void Revive();
  void RunIfRevive();

  // --- Boosters ---

  void ActiveShield();
  void DestroyShield();
  void ActiveMagnet();
  // Nothing in the game calls this.
  void DisableMagnet();
  void SetBoostSpeed(bool boosted) { isBoostSpeed = boosted; }
  // Switches the trail.
  void ActiveBoostSpeed(bool active);

  // --- Small helpers ---

  void SetSkin(int id);
  // Nothing in the game calls this.
  void ChangeCurrentAction(CharacterActionType action) { currentAction = action; }
  void SetCanControl(bool can) { canControl = can; }
  void SetColliderSize(Vec2 size);
  void SetColliderOffset(Vec2 offset);
  void SetTriggerCollider(bool isTrigger);
  // Nothing in the game calls these.
  void ResetVelocity();
  void ResetVelocityX();

  void ResetVelocityY();
  void SetFreezePosition(bool x, bool y);

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  virtual void HandleAnimationStateEvent(const std::string& event);

 private:
  void ShowPlayerName();
  void PlaceShadow();
  void Probe();
  void StepAction();
  void StepRun();
  bool IsLanding() const;
  void ResumeRun();
  void Vault();
  void Leap();
  void RestoreShape();
  // Solid again, and free to fall.
  void ReleaseBody();
  void PlayDeath(RunModeDeadType deadType);
  // What a stun and a death have in common.
  void GoDown();
  Routine RunOnAfterLanding();
  Routine ThrowConfetti();

  Ref<Object> mapMoveTrans_;
  Vec2 originalColliderSize_;
  Vec2 originalColliderOffset_;
  // Off while the ground under the feet is still that of the take-off.
  bool canCheckJumpdown_ = true;
  bool isInsideWallParkure_ = false;
  bool hasFinished_ = false;
  int hitCountBody_ = 0;
  float maxTimeRunScream_ = 0;
  float currentTimeRunScream_ = 0;
};

class CharacterRunModeController : public CharacterRunModeBase {};

// The runner whose body this is; empty for any other collider.
Ref<CharacterRunModeBase> RunnerOf(const Collider& collider);
