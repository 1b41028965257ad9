/*
 * Moves a nursery walker by a two-state machine: MOVEAI until it is within 0.2 of posMove, then
 * IDLE until its rest runs out. The state and the agent's permission to move change together, and
 * OnUpdate copies the latter into isMove, from which SetAnimation chooses between running and
 * idling. The next point is picked at arrival, before the rest, so SendTo can still replace it
 * while the walker stands.
 */
#include "game/meta/nursery/children_ai.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "game/characters/side/character_anim_state.h"
#include "game/core/animation/spine_controller.h"
#include "game/meta/nursery/children.h"
#include "game/meta/nursery/children_controller.h"

namespace {

constexpr float kArrivalDistance = 0.2f;
constexpr float kRestSeconds = 2;
constexpr float kLongRested = 13;
constexpr int kRaceMode = static_cast<int>(ModeGameType::Night4);

}  // namespace

void ChildrenAI::StartChildren() {
  Init();
  MovePathAI();
  boxCollision->SetEnabled(currentMode == kRaceMode);
}

void ChildrenAI::Init() {
  totalBox = 1;
  currentSpeed = kWalkingSpeed;
  state_machine = STATECHARACTER_MACHINE::MOVEAI;
  // The marker must exist before MovePathAI, which moves it.
  agent->target = ChildrenController::Instance()->SetTargetAI();
}

void ChildrenAI::MovePathAI() {
  SetPosTarget(GetPosMove());
  agent->SetCanMove(true);
}

void ChildrenAI::SetPosTarget(Vec2 point) {
  posMove = point;
  agent->target->SetPosition(point);
}

Vec2 ChildrenAI::GetPosMove() const { return ChildrenController::Instance()->GetPosRoamingGrid(); }
void ChildrenAI::SetSkin(int skin) { SetSkin(Children::Skin(skin)); }
void ChildrenAI::SetSkin(const std::string& path) { SpineController::MixSkin(*ske_animation, {path}); }
void ChildrenAI::SetTime() { timeIdle = kLongRested; }

void ChildrenAI::StopAI() {
  state_machine = STATECHARACTER_MACHINE::IDLE;
  agent->SetCanMove(false);
}

void ChildrenAI::Stay() {
  StopAI();
  isCanMove = isAutoMove = false;
}

void ChildrenAI::SendTo(Vec2 point) {
  // The first flag lets Rest end in a walk and the second skips its coin toss. Both hold until the
  // next Stay.
  isCanMove = isAutoMove = true;
  SetPosTarget(point);
  SetTime();
}

void ChildrenAI::OnUpdate() {
  CheckDirFace();
  isMove = agent->CanMove();
  state_machine == STATECHARACTER_MACHINE::MOVEAI ? MoveAI() : Rest();
}

void ChildrenAI::CheckDirFace() {
  agent->maxSpeed = currentSpeed - balanceSpeed;
  const float heading = agent->DesiredVelocity().x;
  if (agent->CanMove() && heading != 0) ske_animation->scale.x = heading > 0 ? 1 : -1;
}

void ChildrenAI::MoveAI() {
  SetAnimation();
  if (Distance(Position(), posMove) > kArrivalDistance) return;
  SetPosTarget(GetPosMove());
  StopAI();
  // The callback comes last, so a Stay or SendTo made in it isn't overwritten by the new target or
  // the stop.
  if (!std::exchange(isRunEndPoint_, true)) callbackStopMove();
}

void ChildrenAI::Rest() {
  if (stateAnim == STATE_ANIM_CHARACTER::RUN) SetAnimation();
  timeIdle += Time::Delta();
  if (timeIdle <= kRestSeconds) return;
  timeIdle = 0;
  // A walker that doesn't set off picks another idle or dance animation and rests for two more
  // seconds.
  if (!isCanMove || (!isAutoMove && Random::Range(0, 2) == 1)) return SetAnimation();
  state_machine = STATECHARACTER_MACHINE::MOVEAI;
  agent->SetCanMove(true);
}

void ChildrenAI::SetAnimation() {
  using enum STATE_ANIM_CHARACTER;
  const bool wasRunning = std::exchange(stateAnim, isMove ? RUN : IDLE) == RUN;
  if (!isMove) return Play(isDance ? Random::Pick(CharacterAnimState::Dance) : Random::Pick(lstAnimIdle));
  // MoveAI asks in each frame, so a run is picked only on the change from idling. Otherwise the
  // animation would keep switching.
  if (!wasRunning) Play(Random::Pick(lstAnimRun));
}

void ChildrenAI::Play(const std::string& animation) {
  if (std::exchange(strAnim_, animation) != animation) SpineController::PlayAnim(*ske_animation, 0, animation, true);
}
