#pragma once

#include "game/characters/side/character_movement_base.h"
#include "game/core/data/content_tables.h"

class AudioObjectController;
class SpineAnimationController;

NAMED_ENUM(CharacterState, None, Idle, Move, Jump, Hit, Dead, Victory, Lose, Pose, Scare, Fall);

// What every runner of the side modes is built on: a state machine with an entry handler and a per-frame handler for
// each state, health with a moment of safety after a hit, and movement through a separate component. Without that
// component the movement operations do nothing.
class CharacterBase : public Component {
 public:
  Ref<RigidBody> myBody;
  CharacterStats characterStats;
  Ref<SpineAnimationController> spineAnimationController;
  Ref<AudioObjectController> audioController;
  Ref<CharacterMovementBase> characterMovement;

  CharacterState currentState = CharacterState::None;
  bool canCheckHit = true;
  // Inside the moment of safety after a hit.
  bool isInviolable = false;
  int currentHealth = 1;
  bool canCheckMove = true;
  bool canCheckJump = true;

  virtual bool IsDead() const { return currentState == CharacterState::Dead; }
  // Still in the game: neither dead nor done with the level.
  virtual bool IsCanCheckCharacter() const;
  virtual bool CanHit() const { return canCheckHit && !IsDead() && !isInviolable; }
  virtual bool CanMove() const { return canCheckMove && !IsDead(); }
  virtual bool CanJump() const { return canCheckJump && !IsDead(); }

  void OnStart() override { SetupStart(); }
  void OnUpdate() override { StateUpdate(); }

  // For templates: takes the body, movement, voice and skeleton that are on or under the object.
  virtual void AutoReferences();
  virtual void SetupStart() { SetStatsForComponent(); }
  virtual void SetStatsForComponent();
  virtual void ResetAll() { SetStatsForComponent(); }
  // Nothing in the game calls this.
  void SetCharacterStats(const CharacterStats& stats) { characterStats = stats; }

  // --- Movement ---

  virtual void ChangeMoveSpeed(float value);
  // Nothing in the game calls these.
  virtual void ResetMoveSpeed();
  void ChangeJumpForce(float value);
  void ResetJumpForce();

  virtual void Move(Vec2 direction);
  virtual void MoveHorizontal(float horizontal);
  virtual void MoveVertical(float vertical);
  virtual void Jump();
  virtual void JumpRelease() {}
  // Nothing in the game calls these.
  void SetCheckMove(bool value) { canCheckMove = value; }
  void SetCheckJump(bool value) { canCheckJump = value; }

  // Nothing in the game calls this.
  Vec2 CurrentVelocity() const { return myBody->velocity; }
  void SetVelocity(Vec2 velocity) { myBody->velocity = velocity; }
  void SetGravityScale(float scale) { myBody->gravityScale = scale; }
  // Bodies never spin, so there is no rotation to freeze.
  // Nothing in the game calls this.
  void SetConstraints(bool freezeX, bool freezeY);

  // --- Health ---

  virtual void Hit(int damage);
  // Runs after every change of health.
  virtual void UpdateHealthUI() {}
  virtual void Dead(bool isBanana);
  // Restores the stats; the state to go on in is the subclass's choice.
  virtual void Revive() { ResetAll(); }
  virtual void StopComponents() {}
  // Nothing in the game calls this.
  void SetCheckHit(bool value) { canCheckHit = value; }

  void SetCurrentHealth(int value);
  void AddCurrentHealth(int value) { SetCurrentHealth(currentHealth + value); }
  void ResetCurrentHealth() { SetCurrentHealth(characterStats.maxHealth); }
  // Nothing in the game calls these.
  void SetMaxHealth(int value) { characterStats.maxHealth = value; }
  void AddMaxHealth(int value);

  // --- States ---

  // The state that it is in already is entered again only with `isReset`.
  virtual void ChangeState(CharacterState state, bool isReset = false);
  // These call the present state's entry handler and its per-frame handler.
  virtual void StateNormal();
  virtual void StateUpdate();

 protected:
  virtual void IdleState() {}
  virtual void IdleStateUpdate() {}
  virtual void MoveState() {}
  virtual void MoveStateUpdate() {}
  virtual void JumpState() {}
  virtual void JumpStateUpdate() {}
  virtual void HitState() {}
  virtual void HitStateUpdate() {}
  virtual void DeadState() {}
  virtual void DeadStateUpdate() {}
  virtual void VictoryState() {}
  virtual void VictoryStateUpdate() {}
  virtual void LoseState() {}
  virtual void LoseStateUpdate() {}
  virtual void PoseState() {}
  virtual void PoseStateUpdate() {}
  virtual void ScareState() {}
  virtual void ScareStateUpdate() {}
  virtual void FallState() {}
  virtual void FallStateUpdate() {}

 private:
  struct StateHandlers {
    void (CharacterBase::*enter)();
    void (CharacterBase::*update)();
  };
  // Null for None.
  const StateHandlers* Handlers() const;
  Routine StayInviolable();
};
