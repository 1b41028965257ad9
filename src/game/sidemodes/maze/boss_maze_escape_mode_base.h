#pragma once

#include "engine/scene/component.h"
#include "game/core/data/content_tables.h"

class AudioObjectController;
class CharacterMazeEscapeBase;
class NavAgent;
class SpineAnimationController;

// The monster of the maze. When the clock starts it strides into the start area and roars; from then on it hunts the
// nearest runner who stands on the ground, roams if there is none, and waits while the clock is out.
class BossMazeEscapeModeBase : public Component {
 public:
  enum class BossState { Spotlight, Idle, Patrol, Chase, Attack, Wait };

  BossType bossType = BossType::None;
  BossState currentState = BossState::Idle;
  Ref<SpineAnimationController> animationController;
  Ref<AudioObjectController> audioController;
  // What the computer runners notice it by.
  Ref<Collider> myCollider;
  Ref<NavAgent> pathAgent;
  // Its destination.
  Ref<Object> targetTrans;
  Ref<CharacterMazeEscapeBase> characterTarget;

  // It roams at the speed of its stats and chases at `moveSpeedBooster`.
  CharacterStats characterStats;
  float moveSpeedBooster = 5;
  float currentMoveSpeed = 4;
  float valueTimeScaleRunAnimWithMoveSpeed = 0.3f;
  // How far it strikes, along each axis.
  Vec2 rangeAttack;

  // The clock is out.
  bool isWaiting = false;
  // It has made its entrance.
  bool isSpotlight = false;
  bool isAttacking = false;

  void OnStart() override { SetupStart(); }
  void OnUpdate() override { StateUpdate(); }

  virtual void SetupStart();
  virtual void ChangeState(BossState state, bool isReset = false);
  virtual void StateNormal();
  virtual void StateUpdate();

  void SetCanMove(bool canMove);
  // Faces the way that `x` points, unless it is 0.
  void CheckFlip(float x);
  void FindTarget();

 protected:
  virtual void SpotlightState();
  virtual void IdleState();
  virtual void IdleStateUpdate();
  virtual void PatrolState() { RunAt(characterStats.moveSpeed); }
  virtual void PatrolStateUpdate();
  virtual void ChaseState() { RunAt(moveSpeedBooster); }
  virtual void ChaseStateUpdate();
  virtual void AttackState();
  virtual void WaitState();
  virtual void HandleAnimationStateEvent(const std::string& event);

 private:
  void OnClockStarted();
  void OnClockRunOut();
  void RunAt(float speed);
  void PlayRun(float haste);
  void Roar();
};

class BossKorrinBirdMazeEscapeModeController : public BossMazeEscapeModeBase {};
