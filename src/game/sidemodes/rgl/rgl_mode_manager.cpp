/*
 * Carries the mode around a race: it chooses and loads a layout, opens the HUD, and passes the
 * start, revives and boosters on to RglLevelController. PlayGame and Revive run GameManager's part
 * first and the level's after it.
 */
#include "game/sidemodes/rgl/rgl_mode_manager.h"

#include "game/core/data/game_data.h"
#include "game/night/pickups.h"
#include "game/sidemodes/rgl/rgl_level_controller.h"

namespace {

constexpr int kFirstRepeatedLayout = 20;

int ChooseLayout() {
  GameData& data = *GameData::Instance();
  // The saved level is the last one won, and may be anything in a damaged save.
  const int next = Clamp(data.CurrentLevelRLGL(), -1, GameData::TotalLevelRLGL) + 1;
  // A levelRLGLPrefab of 0 or more overrides the saved progress. Otherwise a saved 4 gives layout
  // 5, and -1 gives layout 0.
  const int layout = data.levelRLGLPrefab >= 0 ? data.levelRLGLPrefab : next;
  if (layout < GameData::TotalLevelRLGL) return layout;
  // Past the last layout the save is set back to 19, one below the layout returned, so the next
  // call without an override works out 19 + 1 = 20 again.
  data.SetCurrentLevelRLGL(kFirstRepeatedLayout - 1);
  return kFirstRepeatedLayout;
}

}  // namespace

void RglModeManager::SetUpStart() {
  PerRun<SideModePickups>() = {.onDiamond = {this, &RglModeManager::CollectDiamond}, .effectParent = GetObject()};
  OpenMode(eUIName::RglMenu, eMusicName::BgGameplayMode6);
  // Left out on a first play, when RglMenu starts the caretaker's talk instead.
  if (!IsFirstPlay()) CanvasManager::Instance()->Push(eUIName::ShopBoosterRglModePopup);
}

void RglModeManager::PlayGame() {
  GameManager::PlayGame();
  RglLevelController::Instance()->PlayGame();
}

void RglModeManager::Lose() {
  gameplayStatus = AnalyticID::GamePlayState::lose;
  ScheduleLosePopup();
  TrackPlaying(AnalyticID::GamePlayingState::dead);
}

void RglModeManager::Revive() {
  GameManager::Revive();
  RglLevelController::Instance()->Revive();
  TrackPlaying(AnalyticID::GamePlayingState::revive);
}

void RglModeManager::CheckSkillAdded(SkillNameType skill) {
  GameManager::CheckSkillAdded(skill);
  RglLevelController& level = *RglLevelController::Instance();
  if (skill == SkillNameType::BoostSpeed) level.SetSpeedBoost();
  if (skill == SkillNameType::MoreTime) level.SetMoreTime();
  if (skill == SkillNameType::Smallest) level.SetSmallest();
  if (skill == SkillNameType::ShieldRGL) level.SetShield();
}

void LevelGenerate::OnStart() {
  // Layout 7, for example, becomes "LevelRLGL/Level_7".
  linkLevel = linkResoureLevel + std::to_string(ChooseLayout());
  Instantiate("level", World::Current().Resource(linkLevel), transParent);
}
