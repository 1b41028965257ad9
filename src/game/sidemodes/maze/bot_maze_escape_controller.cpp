/*
 * Steers a computer runner by moving a target object that its path agent walks to. While the
 * runner may act, each frame looks for the monster and for company, lets the agent's desired
 * velocity choose between Move and Idle, and then runs Walk or Rest. Rest picks a target and
 * releases the agent; Walk notices the arrival, halts the agent and sets the next rest. A monster
 * close by overrides this and keeps the runner going from one flee point to the next.
 */
#include "game/sidemodes/maze/bot_maze_escape_controller.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/sidemodes/maze/boss_maze_escape_mode_base.h"
#include "game/sidemodes/maze/maze_escape_level_controller.h"

namespace {

constexpr float kArrived = 0.2f;
constexpr float kArrivedAtExit = 0.75f;
constexpr int kMostDetours = 4;
constexpr int kSecondsLeftToLeave = 30;
constexpr float kFleeGain = 1;

MazeEscapeLevelController& Level() { return *MazeEscapeLevelController::Instance(); }

float RestSeconds() { return Random::Range(0.f, 0.5f); }

float SilentSeconds() { return Random::Range(3.f, 5.f); }

}  // namespace

void BotMazeEscapeController::SetupStart() {
  CharacterMazeEscapeBase::SetupStart();
  // The target is a sibling, not a child, or it would move along with the runner and never be
  // reached.
  targetTrans = GetObject().Parent()->AddChild(GetObject().name + "Target", GetObject().LocalPosition());
  pathAgent->target = targetTrans;
  timeWaitIdle = RestSeconds();
  currentTimeToTalk = SilentSeconds();
  pathAgent->SetCanMove(true);
  ChangeState(CharacterState::Idle);
}

void BotMazeEscapeController::SetStatsForComponent() {
  CharacterMazeEscapeBase::SetStatsForComponent();
  pathAgent->maxSpeed = characterStats.moveSpeed;
}

void BotMazeEscapeController::ChangeMoveSpeed(float value) {
  CharacterMazeEscapeBase::ChangeMoveSpeed(value);
  pathAgent->maxSpeed = value;
}

void BotMazeEscapeController::ResetAll() {
  CharacterMazeEscapeBase::ResetAll();
  pathAgent->SetCanMove(true);
}

void BotMazeEscapeController::StopComponents() {
  CharacterMazeEscapeBase::StopComponents();
  pathAgent->SetCanMove(false);
}

void BotMazeEscapeController::StartTimeCountdownEventRegisterListener() {
  CharacterMazeEscapeBase::StartTimeCountdownEventRegisterListener();
  if (IsCanCheckCharacter()) isStartRun = true;
}

// NextDestination counts this quota down: index 0 gets 4, index 3 gets 1, and from index 4 on the
// clamp holds it at 0.
void BotMazeEscapeController::SetSmartValue(int index) {
  smartValue = index;
  maxCountMoveIfTimeVictory = currentCountMoveIfTimeVictory = Clamp(kMostDetours - index, 0, kMostDetours);
}

void BotMazeEscapeController::OnUpdate() {
  CharacterMazeEscapeBase::OnUpdate();
  if (!IsCanCheckCharacter() || !CanMove()) return;
  LookForBoss();
  LookForCompany();
  if (pathAgent->CanMove()) FollowAgent();
  if (currentState == CharacterState::Move) {
    Walk();
  } else {
    Rest();
  }
}

void BotMazeEscapeController::LookForBoss() {
  const auto found = Physics::OverlapCircle(Position(), rangeCheckBossNearby, bossLayer);
  bossNearby = found.empty() ? nullptr : found.front()->Get<BossMazeEscapeModeBase>();
  if (bossNearby && canShowTextFunnyAnim) Chatter(0.2f, TextFunnyAnimState::Run);
}

void BotMazeEscapeController::LookForCompany() {
  if (!canShowTextFunnyAnim) return;
  // The circle finds the runner itself as well, so a count of 1 means that it is alone.
  if (Physics::OverlapCircle(Position(), rangeCheckCharacterNearby, {GetObject().layer}).size() <= 1) return;
  const std::array<const char*, 3> remarks{TextFunnyAnimState::Here, Random::Pick(TextFunnyAnimState::Sad),
                                           Random::Pick(TextFunnyAnimState::Fun)};
  Chatter(0.1f, Random::Pick(remarks));
}

void BotMazeEscapeController::ShowHurry() { Chatter(0.5f, TextFunnyAnimState::Hurry); }

// Locks the bubble first, or the dice would be rolled again every frame. A failed roll unlocks it
// after a pause, a successful one when the animation ends.
void BotMazeEscapeController::Chatter(float chance, std::string_view name) {
  canShowTextFunnyAnim = false;
  if (Random::Value() > chance) return CheckTimeShowTextFunnyIfNotRatio();
  CheckShowTextAnim(name, Random::Range(3, 6));
}

void BotMazeEscapeController::FollowAgent() {
  const Vec2 velocity = pathAgent->DesiredVelocity();
  ChangeState(velocity.Normalized() == Vec2{} ? CharacterState::Idle : CharacterState::Move);
  if (velocity.x != 0) spineAnimationController->SetScaleSkeletonX(std::copysign(1.f, velocity.x));
}

void BotMazeEscapeController::Walk() {
  // The flag keeps one flee point until it is reached; without it a new random cell would be
  // picked each frame.
  if (bossNearby && !std::exchange(isMovePosBoss, true)) {
    targetTrans->SetPosition(PosMoveDetectBoss(bossNearby->Position()));
  }
  if (IsWithin(kArrived)) isMovePosBoss = false;
  if (bossNearby) return;

  if (IsWithin(kArrived)) {
    timeWaitIdle = RestSeconds();
    pathAgent->SetCanMove(false);
    ChangeState(CharacterState::Idle);
  }
  currentTimeToTalk -= Time::Delta();
  if (currentTimeToTalk > 0) return;
  currentTimeToTalk = SilentSeconds();
  if (Random::Value() <= percentTalk) audioController->ShotAudioClip(eSoundName::CharacterTalk);
}

void BotMazeEscapeController::Rest() {
  timeWaitIdle -= Time::Delta();
  if (timeWaitIdle > 0) return;
  // The agent sets off with the next physics step. Choosing again before that would use up the detours.
  timeWaitIdle = 2 * Time::FixedDelta();
  targetTrans->SetPosition(NextDestination());
  pathAgent->SetCanMove(true);
}

Vec2 BotMazeEscapeController::NextDestination() {
  if (!isStartRun) return Level().GetRandomPosStart();
  if (bossNearby) return PosMoveDetectBoss(bossNearby->Position());
  // With a quota of 4, the choice that first finds 30 seconds or less still roams, the next three
  // count down to 3, 2 and 1 and roam too, and the one after reaches 0 and takes the exit. A quota
  // of 1 or 0 leaves at the very next choice. Flight returns earlier and uses up nothing.
  if (isMoveToVictory && --currentCountMoveIfTimeVictory <= 0) return Level().GetRandomPosVictory();
  if (Level().GetCurrentTimeCountdown() <= kSecondsLeftToLeave) isMoveToVictory = true;
  return Level().GetRandomPosMoveOnMap();
}

// With the monster 2 away, only cells more than 3 from it are kept.
Vec2 BotMazeEscapeController::PosMoveDetectBoss(Vec2 bossPosition) const {
  std::vector<Vec2> cells = Level().ListPositionTilemapRadius(Position(), rangeMoveBossNearby);
  const float farEnough = Distance(Position(), bossPosition) + kFleeGain;
  std::erase_if(cells, [&](Vec2 cell) { return Distance(cell, bossPosition) <= farEnough; });
  return cells.empty() ? Level().GetRandomPosMoveOnMap() : Random::Pick(cells);
}

// Victory does not halt the agent, so the runner walks on to its target and dances once it is
// within 0.75 of it.
Routine BotMazeEscapeController::WalkOut() {
  co_await Until([this] { return IsWithin(kArrivedAtExit); });
  pathAgent->SetCanMove(false);
  Celebrate();
}
