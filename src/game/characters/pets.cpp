/*
 * Dresses a pet, makes it trail its character and picks its animation. Each physics step moves the
 * pet and chooses between Follow and Idle by distance, while each frame counts down to a new mood
 * when it is idle. The state, scare and smile fields together decide what PlayState plays.
 */
#include "game/characters/pets.h"

#include "engine/anim/skeleton.h"
#include "engine/physics/physics.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/data/game_data.h"

namespace {

constexpr float kFollowDistance = 1;
constexpr int kScareLoops = 3;

}  // namespace

void DressPet(SpineAnimationController& figure, int id) {
  const PetResourceInfo* pet = GameData::Instance()->petResourceData.GetPetResourceInfo(id);
  figure.ChangeSkeletonDataAsset(pet ? pet->mainSkeletonDataAsset : "", {"default"});
  figure.ResetAnimationState();
}

void PetController::SetDataPet(int id) {
  idPet = id;
  DressPet(*animationControl, id);
  PlayState();
}

void PetController::SetScare(bool value) {
  isScare_ = value;
  // The reset makes an already idle pet play its new animation. While the scare lasts,
  // OnFixedUpdate may still move the pet but leaves its state alone.
  ChangeState(PetState::Idle, true);
}

void PetController::SetFlip(bool isRight) { animationControl->SetScaleSkeletonX(isRight ? 1 : -1); }
void PetController::SetOrderLayer(int order) { animationControl->SetOrderLayer(order); }
void PetController::SetSortingLayer(std::string name) { animationControl->SetSortingLayer(std::move(name)); }

void PetController::ChangeState(PetState state, bool isReset) {
  // OnFixedUpdate calls this at each step, so an unchanged state must not restart its animation.
  if (std::exchange(currentState, state) != state || isReset) PlayState();
}

void PetController::PlayState() {
  using namespace PetAnimState;
  if (currentState == PetState::Follow) {
    animationControl->SetAnimation(isSmile_ ? RunSmile : Run, true);
  } else if (isScare_) {
    // The fright plays three times, then gives way to the sad idle loop.
    animationControl->SetAnimationWithLoopCount(Scare, kScareLoops, 1,
                                                {this, [this] { animationControl->SetAnimation(IdleSad, true); }});
  } else {
    animationControl->SetAnimation(isSmile_ ? IdleSmile : Idle, true);
  }
}

void PetController::OnUpdate() {
  if (currentState != PetState::Idle || isScare_) return;
  timeToSmile_ -= Time::Delta();
  if (timeToSmile_ > 0) return;
  timeToSmile_ = Random::Range(3.f, 5.f);
  // The mood outlasts the idle state, so a smiling pet also runs with a smile.
  isSmile_ = Random::Value() >= 0.5f;
  PlayState();
}

void PetController::OnFixedUpdate() {
  if (!canFollow || !characterFollow) return;
  const Vec2 goal = characterFollow->Position();
  const bool behind = Distance(Position(), goal) >= kFollowDistance;
  if (behind) {
    myBody->MovePosition(DampedStep(goal));
    SetFlip(Position().x < goal.x);
  }
  if (!isScare_) ChangeState(behind ? PetState::Follow : PetState::Idle);
}

// One step of a critically damped spring.
Vec2 PetController::DampedStep(Vec2 goal) {
  // Despite its name, a larger moveSpeed makes the pet slower to catch up. It must not be 0.
  const float rate = 2 / moveSpeed;
  const float decay = std::exp(-rate * Time::Delta());
  const Vec2 lag = Position() - goal;
  // This is the spring's exact solution, so a long step can't make it unstable. The drift needs
  // the old velocity, so it comes before the update. With moveSpeed 0.5, a lag of -2, no velocity
  // and a step of 0.02, the rate is 4, the drift -0.16 and the new lag about -1.994.
  const Vec2 drift = (currentVelocity_ + lag * rate) * Time::Delta();
  currentVelocity_ = (currentVelocity_ - drift * rate) * decay;
  return goal + (lag + drift) * decay;
}
