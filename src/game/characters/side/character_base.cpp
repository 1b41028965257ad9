/*
 * Runs a character's state machine and health, and passes movement on to a separate component.
 * AutoReferences finds the components, and SetStatsForComponent then gives them their numbers and
 * fills the health. Each change of health goes through SetCurrentHealth, which clamps it and
 * refreshes the display. A hit that empties it leads through Dead to ChangeState, which stores the
 * state and calls its entry handler, while OnUpdate calls the per-frame handler of whichever state
 * is current.
 */
#include "game/characters/side/character_base.h"

#include <algorithm>

#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"

bool CharacterBase::IsCanCheckCharacter() const {
  return !IsDead() && currentState != CharacterState::Victory && currentState != CharacterState::Lose;
}

void CharacterBase::AutoReferences() {
  // The body is fetched first because SetupComponent hands it on to the movement component below.
  myBody = Get<RigidBody>();
  characterMovement = Get<CharacterMovementBase>();
  if (characterMovement) characterMovement->SetupComponent(myBody);
  audioController = GetObject().GetInChildren<AudioObjectController>();
  spineAnimationController = GetObject().GetInChildren<SpineAnimationController>();
}

void CharacterBase::SetStatsForComponent() {
  if (characterMovement) characterMovement->SetupStats(characterStats.moveSpeed, characterStats.jumpForce);
  // Outside the test above, so a character without a movement component still starts with full
  // health.
  ResetCurrentHealth();
}

void CharacterBase::ChangeMoveSpeed(float value) {
  if (characterMovement) characterMovement->SetCurrentMoveSpeed(value);
}

void CharacterBase::ResetMoveSpeed() {
  if (characterMovement) characterMovement->ResetCurrentSpeed();
}

void CharacterBase::ChangeJumpForce(float value) {
  if (characterMovement) characterMovement->SetCurrentJumpForce(value);
}

void CharacterBase::ResetJumpForce() {
  if (characterMovement) characterMovement->ResetCurrentJumpForce();
}

void CharacterBase::Move(Vec2 direction) {
  if (CanMove() && characterMovement) characterMovement->MoveWithVectorDirection(direction);
}

void CharacterBase::MoveHorizontal(float horizontal) {
  if (CanMove() && characterMovement) characterMovement->MoveWithHorizontalDirection(horizontal);
}

void CharacterBase::MoveVertical(float vertical) {
  if (CanMove() && characterMovement) characterMovement->MoveWithVerticalDirection(vertical);
}

void CharacterBase::Jump() {
  if (CanJump() && characterMovement) characterMovement->Jump();
}

void CharacterBase::SetConstraints(bool freezeX, bool freezeY) {
  myBody->freezeX = freezeX;
  myBody->freezeY = freezeY;
}

void CharacterBase::Hit(int damage) {
  if (!CanHit()) return;
  // Takes no more than is left: damage 5 at health 3 adds -3 and gives 0. A survivor keeps its
  // current state, as nothing here enters CharacterState::Hit.
  AddCurrentHealth(-std::min(damage, currentHealth));
  if (currentHealth <= 0) return Dead(false);
  RestartRoutine("StayInviolable", StayInviolable());
}

Routine CharacterBase::StayInviolable() {
  // CanHit refuses hits while this is set, so damage that arrives during the wait is dropped, not
  // saved up.
  isInviolable = true;
  co_await Seconds(characterStats.inviolableTime);
  isInviolable = false;
}

void CharacterBase::Dead(bool /*isBanana*/) {
  // Comes before the state change, so that a routine started by the Dead state's entry handler
  // isn't stopped along with the old ones.
  StopAllRoutines();
  StopComponents();
  ChangeState(CharacterState::Dead);
}

void CharacterBase::SetCurrentHealth(int value) {
  currentHealth = Clamp(value, 0, characterStats.maxHealth);
  UpdateHealthUI();
}

void CharacterBase::AddMaxHealth(int value) {
  // The maximum rises first, or the clamp would swallow the gain: with 2 added, 3 of 3 becomes 5
  // of 5, and 1 of 3 becomes 3 of 5.
  characterStats.maxHealth += value;
  AddCurrentHealth(value);
}

void CharacterBase::ChangeState(CharacterState state, bool isReset) {
  if (state == currentState && !isReset) return;
  // Stored before the entry handler runs, because the handler is looked up by currentState. A
  // handler may thus change state itself without its choice being overwritten on return.
  currentState = state;
  StateNormal();
}

void CharacterBase::StateNormal() {
  // The call through a member pointer is still virtual, so a subclass's override runs although the
  // table names CharacterBase.
  if (const StateHandlers* handlers = Handlers()) (this->*handlers->enter)();
}

void CharacterBase::StateUpdate() {
  if (const StateHandlers* handlers = Handlers()) (this->*handlers->update)();
}

const CharacterBase::StateHandlers* CharacterBase::Handlers() const {
  // In the order of CharacterState, from Idle on.
  static constexpr StateHandlers kHandlers[] = {
      {&CharacterBase::IdleState, &CharacterBase::IdleStateUpdate},
      {&CharacterBase::MoveState, &CharacterBase::MoveStateUpdate},
      {&CharacterBase::JumpState, &CharacterBase::JumpStateUpdate},
      {&CharacterBase::HitState, &CharacterBase::HitStateUpdate},
      {&CharacterBase::DeadState, &CharacterBase::DeadStateUpdate},
      {&CharacterBase::VictoryState, &CharacterBase::VictoryStateUpdate},
      {&CharacterBase::LoseState, &CharacterBase::LoseStateUpdate},
      {&CharacterBase::PoseState, &CharacterBase::PoseStateUpdate},
      {&CharacterBase::ScareState, &CharacterBase::ScareStateUpdate},
      {&CharacterBase::FallState, &CharacterBase::FallStateUpdate},
  };
  // Catches a state added without a row, but not rows in the wrong order. None has no row, hence
  // the 1 taken off: Dead has the value 5 and uses row 4.
  static_assert(std::size(kHandlers) == kEnumCount<CharacterState> - 1);
  return currentState == CharacterState::None ? nullptr : &kHandlers[static_cast<int>(currentState) - 1];
}
