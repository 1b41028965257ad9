#pragma once

#include "game/core/singleton.h"
#include "game/services/veltrix_settings.h"
#include "platform/ads.h"

// Shows a full-screen ad while the game starts, if one loads in time, and whenever it comes back to the foreground. It
// keeps one ad in hand. It also counts the days on which the player has launched the game.
class AppOpenAdManager : public SingletonComponent<AppOpenAdManager> {
 public:
  // The chance for an ad at start-up is over.
  bool splAdsShowed = false;

  // 0 on the first day of play, and one more on each later day with a launch.
  static int CurrentCohortDay();
  // The last day that was counted, as year x 1000 + day of the year.
  static int CurrentPlayDay();

  void OnStart() override;
  void OnFocusChanged(bool focused) override;

  // Does nothing without ad unit ids.
  void LoadAd();
  bool IsAdAvailable() const { return adsOpen_ != nullptr; }
  // Never twice within 10 s of game time.
  void ShowAdIfAvailable();
  // Pauses the game for an ad, or undoes that pause if there was one.
  void SetUpGameForAds(bool adsShow);

 private:
  static constexpr double kSecondsBetweenAds = 10;

  static void CountCohortDay();
  Routine EndStartUpChance();
  Routine LoadAdInternal();
  void OnLoadResult(const AdLoadResult& result);
  void OnOpened();
  void OnClosed();
  void OnFailedToShow(const std::string& reason);
  void ResumeAndReload();

  std::vector<std::string> adsIds_;
  size_t indexAdsOpen_ = 0;
  AppOpenPlacement placement_ = AppOpenPlacement::app_open_ads;
  std::shared_ptr<FullScreenAd> adsOpen_;
  double lastTimeAdShowed_ = -kSecondsBetweenAds;
  // Held while an ad has the game paused.
  std::optional<float> timeScaleBeforeAds_;
};
