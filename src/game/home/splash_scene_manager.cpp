/*
 * Carries the player from the logo to the first scene by one of two timed routes. The start route
 * waits, loads the data, checks the connection and then consent, and picks the story or home; a
 * failed check ends it at a panel instead. A retry from the no-connection panel takes a shorter
 * route: another connection check, the ATT popup, then home or straight into play.
 */
#include "game/home/splash_scene_manager.h"

#include "engine/scene/time.h"
#include "game/core/data/game_data.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/services/ads/api.h"
#include "game/services/ads/app_open_ad_manager.h"
#include "game/services/analytics/game_flow_tracking.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/consent/connectivity.h"
#include "game/services/consent/consent.h"
#include "game/services/promotion/moregame_manager.h"
#include "platform/ads.h"
#include "platform/platform.h"

namespace {

constexpr float kSecondsBeforeConnectionCheck = 3;
constexpr float kSecondsAfterConnectionCheck = 2;
constexpr float kSecondsBeforeRetry = 0.1f;

}  // namespace

void SplashSceneManager::OnStart() {
  StartRoutine(LoadSceneStart());
  NetworkManager::Instance()->onRetry.Connect(this, &SplashSceneManager::CheckRetry);
  startTime_ = Time::Now();
  Platform::Current().inGameAds->Start();
}

// Each co_return ends the routine, so one run opens at most one of the two panels or one scene.
// The waits add up: consent is looked at no sooner than 3 + 2 = 5 seconds after the start.
Routine SplashSceneManager::LoadSceneStart() {
  const Ref<GameData> data = GameData::Instance();
  co_await Seconds(kSecondsBeforeConnectionCheck);
  data->LoadAsset();
  if (API::Instance()->HasTurnOffInternet()) co_return NetworkManager::Instance()->ShowPanel();

  co_await Seconds(kSecondsAfterConnectionCheck);
  GameFlowTracking::TrackingFlow(FlowStep::spl_loaded_f);
  if (API::Instance()->CanShowGDPR() && !data->GDPRShowed()) co_return gdpr->SetActive(true);
  if (!AppOpenAdManager::Instance()->splAdsShowed) MoregameManager::Instance()->ShowMoregameFull({}, false);

  // A true flag means that an earlier pass has already set it below, so the story is chosen only
  // while it is still false.
  if (data->FirstLogin()) co_return SceneLoadManager::Instance()->LoadSceneHome();
  data->SetFirstLogin(true);
  SceneLoadManager::Instance()->LoadSceneWithName("CutScene");
}

Routine SplashSceneManager::DelayCheckRetry() {
  co_await Seconds(kSecondsBeforeRetry);
  if (API::Instance()->HasTurnOffInternet()) co_return NetworkManager::Instance()->ShowPanel();
  LoadLevelStart();
}

void SplashSceneManager::LoadLevelStart() {
  logo->SetActive(false);
  // On false the scene is loaded here; on true that is left to the callback, so the load is not
  // asked for twice.
  if (!ATTPopup::Instance()->CheckATTReadly({this, &SplashSceneManager::LoadScence})) LoadScence();
}

void SplashSceneManager::LoadScence() {
  // LoadSceneStart reads this flag and skips the more-games screen once it is set.
  AppOpenAdManager::Instance()->splAdsShowed = true;
  const GameData& data = *GameData::Instance();
  // The nights' scene has no objectives for a side mode.
  const bool isNight = data.CurrentNight() >= 0 && data.CurrentNight() <= static_cast<int>(ModeGameType::Night4);
  if (data.CurrentLevel() == 0 && data.LevelUnlocked() == 0 && isNight) {
    SceneLoadManager::Instance()->LoadSceneGamePlay();
  } else {
    SceneLoadManager::Instance()->LoadSceneHome();
  }
}

void SplashSceneManager::StopTiming() {
  if (std::exchange(isTimingStopped_, true)) return;
  const double seconds = std::round((Time::Now() - startTime_) * 10) / 10;
  TrackingManager::Instance()->TrackEvent("splash_to_home", {{"loading_time", seconds}});
}
