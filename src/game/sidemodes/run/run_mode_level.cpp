/*
 * Loads a level's layout, scrolls it past the runner, and starts and restarts the chase. PlayGame
 * sends the monster in, and its arrival calls StartChase, which releases both sides and sets the
 * status to Playing. Each update depends on that status, so scrolling and progress pause through a
 * loss and the revive's countdown. The finish and the jump and slide input ask the manager about
 * the state of the run before they pass anything on to the runner.
 */
#include "game/sidemodes/run/run_mode_level.h"

#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/collections.h"
#include "game/level/pickups.h"
#include "game/sidemodes/run/chaser.h"
#include "game/sidemodes/run/obstacles.h"
#include "game/sidemodes/run/run_effects.h"
#include "game/sidemodes/run/run_mode_game_manager.h"
#include "game/sidemodes/run/run_mode_menu.h"
#include "game/sidemodes/run/runner.h"

namespace {

constexpr float kRunInSpeed = 5;
constexpr float kBoostedSpeed = 10;
// How much further back the monster falls behind a boosted runner.
constexpr float kBoostedLead = 5;

constexpr float kGateDelay = 0.2f;
constexpr float kGateSeconds = 0.5f;

}  // namespace

// Layouts run from 1 to TotalLevelRunMode - 1, and levels past the end repeat the last one. With a
// total of 12, saved levels 0, 10 and 15 give layouts 1, 11 and 11.
int RunModeLevelManager::LayoutOfLevel(int savedLevel) {
  return Clamp(savedLevel, 0, GameData::TotalLevelRunMode - 2) + 1;
}

void RunModeLevelManager::OnStart() {
  linkLevel = linkResoureLevel + std::to_string(LayoutOfLevel(GameData::Instance()->CurrentLevelRunMode()));
  Instantiate("level", World::Current().Resource(linkLevel), GetObject());
}

void RunModeWinCollider::OnTriggerEnter(Collider& other) {
  const Ref<CharacterRunModeBase> runner = RunnerOf(other);
  // Once the run is won, further touches at the finish are ignored.
  if (!runner || RunModeGameManager::Instance()->typeGamePlayStatus == TypeGamePlayStatus::Victory) return;
  runner->RunToVictory();
  CloseGate();
  VibrationManager::Instance()->Vibrate(HapticType::MediumImpact);
  PostEvent(this, EventID::ColliderWin);
}

void RunModeWinCollider::CloseGate() {
  Tween::Kill(gateTrans);
  Tween::LocalMoveY(gateTrans, kShutY, kGateSeconds).Ease(Ease::InQuad).Delay(kGateDelay);
  // Counted from the same moment as the tween. The gate moves from 0.2 to 0.7 seconds, so the
  // sound at 0.5 starts while it is still closing.
  Delay(kGateSeconds, [this] { AudioClose(); });
}

void RunModeWinCollider::AudioClose() { AudioManager::Instance()->Shot(eSoundName::DoorClose); }

void RunModeLevelController::OnStart() {
  RunModeGameManager* manager = RunModeGameManager::Instance().Get();
  // Sends the values of this run's pickups to the manager's counters.
  PerRun<LevelPickups>() = {
      {manager, &RunModeGameManager::CollectCoin}, {manager, &RunModeGameManager::CollectDiamond}, mapMoveTrans};
  const Template monster = Utils::GetRandom(RunModeLevelManager::Instance()->bossPrefab);
  bossRunModeControl = Instantiate("monster", monster, bossStartPosSpawn).Get<BossRunModeBase>();
  RunModeGameControlCharacter::Instance()->SetCharacter(playerRunModeControl);
  // Set before ShowProgress, which divides by it.
  destinationDistance = DistanceToFinish(characterStartPosSpawn->Position());
  ShowProgress(characterStartPosSpawn->Position());
  PrepareRunEffects();
}

void RunModeLevelController::PlayGame() {
  bossRunModeControl->DoMoveToXPos(bossStartPosMove->Position().x, kRunInSpeed,
                                   {this, &RunModeLevelController::StartChase});
}

void RunModeLevelController::StartChase() {
  playerRunModeControl->StartMovement();
  canMove = true;
  // With the marker at x = -8 the limit is -8, or -13 for a boosted runner. The flag is read just
  // here, so a boost applied later changes the speed but not this limit.
  bossRunModeControl->SetMinPosMove(bossStartPosMove->Position().x - (isSpeedBoost ? kBoostedLead : 0));
  bossRunModeControl->SetCanCheckMove(true);
  // From here on OnUpdate scrolls the map and the input gets through.
  RunModeGameManager::Instance()->ChangeGamePlayStatus(TypeGamePlayStatus::Playing);
}

void RunModeLevelController::OnUpdate() {
  const Ref<RunModeGameManager> manager = RunModeGameManager::Instance();
  if (!manager->IsPlaying()) return;
  canMove = !playerRunModeControl->isFacingWall;
  // A wall clears `canMove`, which the monster is told about below. A stop check, such as a stun,
  // halts the map but leaves `canMove` as it is.
  if (canMove && !manager->isStopCheck) {
    mapMoveTrans->SetPosition(mapMoveTrans->Position() - Vec2{moveSpeed * Time::Delta(), 0});
  }
  bossRunModeControl->SetDirectionMove(!canMove);
  ShowProgress(playerRunModeControl->Position());
}

void RunModeLevelController::ShowProgress(Vec2 from) {
  currentDestinationDistanceCharacter = DistanceToFinish(from);
  // With 200 units to cover and 50 left, the bar stands at 0.75.
  RunModeMenu::Instance()->FillAmountDestinationProgress(1 - currentDestinationDistanceCharacter / destinationDistance);
}

void RunModeLevelController::Revive() {
  // Goes before the runner gets up, so that the obstacle is no longer in the way. There may be
  // none, as when a monster made the kill.
  if (obstaclePlayerCollider) obstaclePlayerCollider->DestroyObject();
  playerRunModeControl->Revive();
  bossRunModeControl->SetIfCharacterRevive();
}

void RunModeLevelController::PlayGameCharacterRevive() {
  playerRunModeControl->RunIfRevive();
  bossRunModeControl->RunIfCharacterRevive();
  // Ends the Lose status that lasted through the countdown, and so lets OnUpdate scroll again.
  RunModeGameManager::Instance()->ChangeGamePlayStatus(TypeGamePlayStatus::Playing);
}

void RunModeLevelController::SetSpeedBoost() {
  isSpeedBoost = true;
  moveSpeed = kBoostedSpeed;
  playerRunModeControl->SetBoostSpeed(true);
}

void RunModeGameControlCharacter::Jump() {
  // A press that comes while the run is not being played, or during a stop check, is dropped and
  // not kept for later.
  if (RunModeGameManager::Instance()->IsCanCheck()) playerRunModeControl->Jump();
}

void RunModeGameControlCharacter::Slide() {
  if (RunModeGameManager::Instance()->IsCanCheck()) playerRunModeControl->Slide();
}
