/*
 * Sets up the home scene in two steps: the menu and its music at creation, then at the start the
 * greeting popup, the banner and the reset of run state. Two flags decide the greeting, and the
 * profile popup goes before the daily reward.
 */
#include "game/home/home_scene_manager.h"

#include "engine/scene/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/game_data.h"
#include "game/core/run_state.h"
#include "game/core/screens/base_ui.h"
#include "game/services/ads/api.h"

namespace {

constexpr int kLastRewardDay = 6;

}  // namespace

void HomeSceneManager::OnCreate() {
  CanvasManager::Instance()->Push(eUIName::HomeMenu);
  AudioManager::Instance()->PlayMusic(eMusicName::BgMenu);
  AudioManager::Instance()->Fade(1);
}

void HomeSceneManager::OnStart() {
  RunState::Shared().isPlayChallenge = false;
  CheckShowPopup();
  API::Instance()->ShowBanner(BannerPosition::Bottom, LocationTracking::none);
  RunState::Shared().listSkillAdded.clear();
}

void HomeSceneManager::CheckShowPopup() {
  GameData& data = *GameData::Instance();
  // Reading the flag also clears it, so the profile popup greets once. It rules out the daily
  // reward for this visit.
  isShowFirstProfile_ = std::exchange(data.canShowProfile, false);
  isShowDaily_ = !isShowFirstProfile_ && data.DayClamReward() != Time::Date().DayOfYear() &&
                 data.IndexOfDayDaily() <= kLastRewardDay;
  CheckShowOnlyPopup();
}

void HomeSceneManager::CheckShowOnlyPopup() {
  if (isShowFirstProfile_) return ShowFirstProfile();
  // The reward waits until the play count has reached 2.
  if (isShowDaily_ && GameData::Instance()->CountGamePlay() > 1) ShowDaily();
}

void HomeSceneManager::ShowFirstProfile() {
  isShowFirstProfile_ = false;
  CanvasManager::Instance()->Push(eUIName::FirstEditProfilePopup);
}

void HomeSceneManager::ShowDaily() {
  isShowDaily_ = false;
  CanvasManager::Instance()->Push(eUIName::DailyRewardPopup);
}
