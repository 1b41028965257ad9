/*
 * Moves a run through its states and opens the popup that belongs to each result. PlayGame sets
 * Wait, and RunModeLevelController turns that into Playing once the monster has arrived. The
 * events for death and victory stop the checks and set the status at once, but the popup follows
 * after a delay. Revive stands the runner up while the status stays Lose, until the countdown
 * hands over to the level.
 */
#include "game/sidemodes/run/run_mode_game_manager.h"

#include "game/characters/camera_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/saturating.h"
#include "game/core/run_state.h"
#include "game/night/nights.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"
#include "game/sidemodes/run/run_mode_level.h"
#include "game/sidemodes/run/run_mode_menu.h"
#include "game/sidemodes/run/runner.h"

namespace {

constexpr float kLoseDelay = 2;
constexpr float kVictoryDelay = 4;

// The saved level plus one, as tracking reports it: a saved 0 goes out as 1.
int LevelNumber() { return SaturatingSum(GameData::Instance()->CurrentLevelRunMode(), 1); }

// Only the three that roam the nights give the player a fright afterwards.
BossType FrighteningMonster(RunModeDeadType cause) {
  switch (cause) {
    case RunModeDeadType::Plushko: return BossType::Plushko;
    case RunModeDeadType::Spindra: return BossType::Spindrella;
    case RunModeDeadType::Cubbet: return BossType::Cubbetwick;
    default: return BossType::None;
  }
}

}  // namespace

void RunModeGameManager::OnEnable() {
  RegisterListener(this, EventID::PlayerDead, &RunModeGameManager::OnPlayerDead);
  RegisterListener(this, EventID::Victory, &RunModeGameManager::Victory);
}

void RunModeGameManager::OnDisable() {
  EventDispatcher::RemoveListener(EventID::PlayerDead);
  EventDispatcher::RemoveListener(EventID::Victory);
}

void RunModeGameManager::OnStart() {
  const Ref<GameData> data = GameData::Instance();
  CanvasManager::Instance()->Push(eUIName::RunModeMenu);
  // A play count of 0 or 1 skips the booster shop; from 2 on it is pushed after the HUD.
  if (data->GetLevelPlayInfoDataWithOrder(data->CurrentNight()).playCount > 1) {
    CanvasManager::Instance()->Push(eUIName::ShopBoosterRunModePopup);
  }
  TrackingManager::Instance()->TrackGamePlay(AnalyticID::GamePlayEvent::game_start, LevelNumber(),
                                             TrackingManager::ModeParameter());
  CameraController::Instance()->ChangeCameraSizeFollowResolution();
  AudioManager::Instance()->Fade(1, 1);
  AudioManager::Instance()->PlayMusic(Night::Music(data->CurrentNight()));
}

void RunModeGameManager::PlayGame() {
  if (IsPlaying()) return;
  typeGamePlayStatus = TypeGamePlayStatus::Wait;
  RunModeLevelController::Instance()->PlayGame();
  RunModeMenu::Instance()->ActiveDestinationProgress(true);
  StartTimePlayGame();
}

Routine RunModeGameManager::CountPlayTime() {
  while (true) {
    co_await Seconds(1);
    // The loop has no end of its own, and StartTimePlayGame does not reset the count, so a restart
    // goes on from the seconds already there.
    ++timePlayGame_;
  }
}

void RunModeGameManager::OnPlayerDead(EventParam cause) {
  // A death posted without a cause leaves both fields as they were, and still loses the run.
  if (cause.HasValue()) {
    runModeDeadType = cause.As<RunModeDeadType>();
    bossPlayerDieType = FrighteningMonster(runModeDeadType);
  }
  Lose();
}

void RunModeGameManager::Lose() {
  // With the status below, this makes IsCanCheck false right away, so jumps and slides are ignored
  // during the two seconds before the popup.
  isStopCheck = true;
  typeGamePlayStatus = TypeGamePlayStatus::Lose;
  RunModeMenu::Instance()->SetActiveControl(false);
  RunModeMenu::Instance()->ShowWarningDoAnim();
  Delay(kLoseDelay, [this] { ShowLose(); });
}

void RunModeGameManager::ShowLose() {
  const bool unlimited = FirebaseRemote::Instance()->GetGamePlayConfig().InfinityRevive;
  // With limited revives, the first death finds `isFirstDead` false, sets it and offers a revive;
  // the second finds it true and goes to the loss popup. Unlimited revives skip the exchange, so
  // the flag stays untouched.
  const bool offerRevive = unlimited || !std::exchange(isFirstDead, true);
  CanvasManager::Instance()->Push(offerRevive ? eUIName::RevivePopup : eUIName::LosePopup);
}

void RunModeGameManager::Victory() {
  isStopCheck = true;
  typeGamePlayStatus = TypeGamePlayStatus::Victory;
  RunModeMenu::Instance()->SetActiveControl(false);
  Delay(kVictoryDelay, [this] { ShowVictory(); });
}

void RunModeGameManager::ShowVictory() {
  const bool inChallenge = RunState::Shared().isPlayChallenge;
  CanvasManager::Instance()->Push(inChallenge ? eUIName::VictoryChallengePopup : eUIName::VictoryPopup);
}

void RunModeGameManager::Revive() {
  // This alone does not bring the input back, because IsCanCheck also needs the status to be
  // Playing.
  isStopCheck = false;
  bossPlayerDieType = BossType::None;
  runModeDeadType = RunModeDeadType::Knife;
  RunModeLevelController::Instance()->Revive();
  // The countdown counts in this field and leaves it at -1, so it must be refilled before each
  // start. Otherwise the loop would be skipped and the run would go on at once.
  currentTimeCountDownAfterRevive = timeCountDownAfterRevive;
  WaitReadyAfterRevive();
  TrackingManager::Instance()->TrackGamePlaying(LevelNumber(), AnalyticID::GamePlayingState::revive,
                                                TrackingManager::ModeParameter());
}

void RunModeGameManager::WaitReadyAfterRevive() { RestartRoutine("CountDownAfterRevive", CountDownAfterRevive()); }

Routine RunModeGameManager::CountDownAfterRevive() {
  const Ref<RunModeMenu> menu = RunModeMenu::Instance();
  // From 3 it shows 3, 2, 1 and READY for a second each, so the run goes on after 4 seconds.
  for (int& left = currentTimeCountDownAfterRevive; left >= 0; --left) {
    menu->SetCountdownText(left > 0 ? std::to_string(left) : "READY");
    menu->ShowCountdownTextEffect();
    co_await Seconds(1);
  }
  menu->EffectCountdownTextEnd();
  menu->SetActiveControl(true);
  RunModeLevelController::Instance()->PlayGameCharacterRevive();
}

void RunModeGameManager::CheckSkillAdded(SkillNameType skillName) {
  // Every skill is recorded, including one that has no branch below and so no effect here.
  listSkillAdded.push_back(skillName);
  if (skillName == SkillNameType::BoostSpeed) SetBoostSpeed();
  if (skillName == SkillNameType::Shield) ActiveShield();
  if (skillName == SkillNameType::Magnet) Magnet();
}

void RunModeGameManager::SetBoostSpeed() { RunModeLevelController::Instance()->SetSpeedBoost(); }

void RunModeGameManager::ActiveShield() { RunModeLevelController::Instance()->playerRunModeControl->ActiveShield(); }

void RunModeGameManager::Magnet() { RunModeLevelController::Instance()->playerRunModeControl->ActiveMagnet(); }
