#pragma once

#include "engine/scene/component.h"

class RigidBody;
class SpineAnimationController;

namespace PetAnimState {
inline constexpr char Idle[] = "idle";
inline constexpr char IdleSad[] = "idle_sad";
inline constexpr char IdleSmile[] = "idle_smile";
inline constexpr char Run[] = "run";
inline constexpr char RunSmile[] = "run_smile";
inline constexpr char Scare[] = "scare";
}  // namespace PetAnimState

// Puts the rig of pet `id` on `figure`, at rest; an unknown pet leaves it empty.
void DressPet(SpineAnimationController& figure, int id);

// A pet that trails its owner. It runs while it is a unit or more behind, smiles now and then when it rests, and is
// scared while its owner is dead.
class PetController : public Component {
 public:
  enum class PetState { None, Idle, Follow };

  Ref<RigidBody> myBody;
  Ref<SpineAnimationController> animationControl;
  // The smoothing time of its following, in seconds: lower keeps closer.
  float moveSpeed = 1;

  int idPet = 0;
  PetState currentState = PetState::None;
  bool canFollow = false;
  Ref<Object> characterFollow;

  // An unknown id shows nothing.
  void SetDataPet(int id);
  void SetFollow(Ref<Object> follow) { characterFollow = follow; }
  void SetCanFollow(bool can) { canFollow = can; }
  void SetMoveSpeed(float seconds) { moveSpeed = seconds; }
  void SetScare(bool value);
  void SetFlip(bool isRight);
  void SetOrderLayer(int order);
  void SetSortingLayer(std::string name);
  void ChangeState(PetState state, bool isReset = false);

  void OnStart() override { ChangeState(PetState::Idle); }
  void OnUpdate() override;
  void OnFixedUpdate() override;

 private:
  void PlayState();
  Vec2 DampedStep(Vec2 goal);

  bool isScare_ = false;
  bool isSmile_ = false;
  float timeToSmile_ = 3;
  Vec2 currentVelocity_;
};
