/*
 * Decides how a maze begins and what follows a failure. The first play gets level 1 and the tour;
 * later plays get the booster shop and a random level. CheckRevive is the fork after a failure: it
 * leads to the loss, to the offer of more time or to the base's revive. Revives and boosters are
 * then passed on to the level controller.
 */
#include "game/sidemodes/maze/maze_escape_mode_manager.h"

#include "engine/scene/random.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/night/hud/hud_habits.h"
#include "game/sidemodes/maze/maze_escape_level_controller.h"
#include "game/sidemodes/maze/maze_escape_menu.h"

namespace {

void CloseScreens() {
  CanvasManager::Instance()->Pop(eUIType::Popup);
  CanvasManager::Instance()->Pop(eUIType::Menu);
}

}  // namespace

void MazeEscapeModeManager::SetUpStart() {
  OpenMode(eUIName::MazeEscapeMenu, eMusicName::BgGameplayMode7);
  if (IsFirstPlay()) {
    MazeEscapeMenu::Instance()->ShowTutorial();
    LoadLevelByPrefab(kLevelPath, 1, spawnLevelTrans);
  } else {
    CanvasManager::Instance()->Push(eUIName::ShopBoosterMazeEscapeModePopup);
    // The upper end is excluded: Range(1, 6) gives levels 1 to 5.
    LoadLevelByPrefab(kLevelPath, Random::Range(1, kLevelCount + 1), spawnLevelTrans);
    ShowBannerIfWantedInLevels();
  }
}

void MazeEscapeModeManager::LoadLevelByPrefab(const std::string& levelPath, int level, Ref<Object> parent) {
  LoadLevelManager::LoadLevelByPrefab(levelPath, level, parent);
}

void MazeEscapeModeManager::PlayGame() {
  GameManager::PlayGame();
  MazeEscapeLevelController::Instance()->PlayGame();
}

void MazeEscapeModeManager::Victory() {
  if (CanCheckGameplay()) DeclareVictory();
}

void MazeEscapeModeManager::ShowVictoryPopup() {
  CloseScreens();
  PushVictoryPopupOfMode();
}

void MazeEscapeModeManager::Lose() {
  if (!CanCheckGameplay()) return;
  gameplayStatus = AnalyticID::GamePlayState::lose;
  TrackPlaying(AnalyticID::GamePlayingState::dead);
}

void MazeEscapeModeManager::LoseWithPopup() {
  ScheduleLosePopup();
  Lose();
}

void MazeEscapeModeManager::ShowLosePopup() {
  CloseScreens();
  GameManager::ShowLosePopup();
}

void MazeEscapeModeManager::CheckRevive() {
  // The limit is tested before the clock, so once it is reached the level is lost even if more
  // time was never offered. With a limit of 2, counts 0 and 1 go on and 2 loses.
  if (!AreRevivesUnlimited() && currentCountShowRevive >= maxCountShowRevive) return LoseWithPopup();
  if (MazeEscapeLevelController::Instance()->isTimeUp) return CheckShowMoretime();
  GameManager::CheckRevive();
}

void MazeEscapeModeManager::CheckShowMoretime() {
  // Reads and spends the offer in one step: the first call finds false and shows the popup, the
  // next finds true and loses. Unlimited revives skip the exchange, so the flag stays as it was.
  if (!AreRevivesUnlimited() && std::exchange(isShowMoretime, true)) return LoseWithPopup();
  ShowMoreTime();
}

void MazeEscapeModeManager::ShowMoreTime() { CanvasManager::Instance()->Push(eUIName::MoreTimePopup); }

void MazeEscapeModeManager::Revive() {
  GameManager::Revive();
  MazeEscapeLevelController::Instance()->Revive();
  TrackPlaying(AnalyticID::GamePlayingState::revive);
}

void MazeEscapeModeManager::CheckSkillAdded(SkillNameType skill) {
  GameManager::CheckSkillAdded(skill);
  MazeEscapeLevelController& level = *MazeEscapeLevelController::Instance();
  if (skill == SkillNameType::BoostSpeed) level.SetSpeedBoost();
  if (skill == SkillNameType::MoreTime) level.SetMoreTime();
  if (skill == SkillNameType::Balloon) level.SetBalloon();
}
