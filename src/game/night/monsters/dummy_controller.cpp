/*
 * Runs the decoy as a small state machine that goes from idle through patrol and chase to attack.
 * OnUpdate() advances the first three states, while the attack ends only when its animation calls
 * Explode(). The wait and the chase share one timer, which each sets on entry. Walls block its
 * sight and its blast alike.
 */
#include "game/night/monsters/dummy_controller.h"

#include <algorithm>

#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/night/hiders/character_manager.h"
#include "game/night/props/props.h"

namespace {

constexpr float kBlastSeconds = 3;

}  // namespace

void DummyController::InitStart() {
  agent->SetCanMove(false);
  // Explode() leaves the state at None, so a decoy that is started again passes through here and
  // gets a fresh wait.
  if (currentState != DummyState::Idle) EnterIdle();
  audioControl->ShotAudioClipNoAdd(eSoundName::DummyAppear);
}

void DummyController::OnUpdate() {
  if (currentState == DummyState::Idle) {
    timeLeft_ -= Time::Delta();
    if (timeLeft_ <= 0) currentState = DummyState::Patrol;
  } else if (currentState == DummyState::Patrol) {
    Search();
    // Search() sets the target only when it has a clear line to a hider, so a target here means
    // that one was seen.
    if (agent->target) EnterChase();
  } else if (currentState == DummyState::Chase) {
    Chase();
  }
}

void DummyController::EnterIdle() {
  currentState = DummyState::Idle;
  agent->target = nullptr;
  timeLeft_ = idleTime;
  animationControl->SetAnimation("idle", true);
}

bool DummyController::CanSee(const Collider& other) const {
  return !Physics::Linecast(Position(), other.Position(), wallLayerMask);
}

void DummyController::Search() {
  const auto found = Physics::OverlapCircle(Position(), rangePatrol, characterLayer);
  if (found.empty() || !CanSee(*found.front())) return;
  agent->target = found.front()->GetObject();
  posChaseTrans_ = agent->target->Position();
}

void DummyController::EnterChase() {
  currentState = DummyState::Chase;
  agent->maxSpeed = speedChase;
  agent->SetCanMove(true);
  timeLeft_ = timeToChaseAttack;
  animationControl->SetAnimation("run", true);
  audioControl->ShotAudioClipNoAdd(eSoundName::DummyChase);
}

void DummyController::Chase() {
  if (agent->target) {
    // Kept up to date so that, if the target vanishes, the decoy still has a last known place to
    // make for.
    posChaseTrans_ = agent->target->Position();
  } else {
    Search();
  }
  const bool somebodyIsClose = std::ranges::any_of(Physics::OverlapCircle(Position(), rangeChaseAttack, characterLayer),
                                                   [this](const Ref<Collider>& other) { return CanSee(*other); });
  // Three things end the chase: the time is up, a hider in plain view is close, whether or not it
  // is the target, or the decoy is near the place it last noted. The last test takes no account of
  // walls.
  if (timeLeft_ <= 0 || somebodyIsClose || Distance(Position(), posChaseTrans_) <= rangeChaseAttack)
    return EnterAttack();
  timeLeft_ -= Time::Delta();
  const float heading = agent->DesiredVelocity().x;
  // A heading of -3.2 gives a scale of -1. At 0 the decoy keeps the side it faced, since copysign
  // would turn it to the right.
  if (heading != 0) animationControl->SetScaleSkeletonX(std::copysign(1.f, heading));
}

void DummyController::EnterAttack() {
  currentState = DummyState::Attack;
  agent->SetCanMove(false);
  animationControl->SetAnimation("attack", true, 1, {this, &DummyController::Explode});
  audioControl->ShotAudioClipNoAdd(eSoundName::DummyBye);
}

void DummyController::Explode() {
  for (const Ref<Collider>& other : Physics::OverlapCircle(Position(), rangeAttack, characterLayer)) {
    // Whatever a wall shields is spared, and a straw that takes the blast is not stunned as a
    // hider would be.
    if (!CanSee(*other) || CharacterStraw::Catch(other->GetObject())) continue;
    if (const Ref<CharacterManager> hider = other->Get<CharacterManager>()) hider->StunnedState();
  }
  PoolingManager::Instance()->GetObject(ePrefabPool::SoulExplosion, {.position = Position()})->Disable(kBlastSeconds);
  currentState = DummyState::None;
  SetActive(false);
}
