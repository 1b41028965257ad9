/*
 * Keeps an app-open ad loaded and decides when to show it. A failed load moves on to the next ad
 * unit id, and after the last one the walk starts over; a successful load fills adsOpen_, which is
 * emptied again when the ad closes or fails to show, just before the next load. splAdsShowed
 * decides whether a newly loaded ad is shown at once or held until the game regains focus.
 * Start-up also advances a saved count of days played, whether or not there are ads.
 */
#include "game/services/ads/app_open_ad_manager.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "game/core/helpers/saturating.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/analytics/tracking_manager.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace {

// These name saved values: under another key an installed game would find nothing and start
// counting again from day 0.
constexpr char kCurrentPlayDay[] = "CurrentPlayDay";
constexpr char kCurrentCohortDay[] = "CurrentCohortDay";
constexpr int kLastReportedCohortDay = 7;
constexpr float kStartUpChanceSeconds = 5;
constexpr float kRetryAllSeconds = 0.2f;

void Track(const std::string& eventName) { TrackingManager::Instance()->TrackEvent(eventName); }

void ReportRevenue(const AdPayment& payment) {
  ReportMobileAdsRevenue("admob", "appopen", {payment.micros, "USD"}, {{"ad_unit", "app_open"}});
}

}  // namespace

int AppOpenAdManager::CurrentPlayDay() { return Platform::Current().preferences->GetInt(kCurrentPlayDay, -1); }
int AppOpenAdManager::CurrentCohortDay() { return Platform::Current().preferences->GetInt(kCurrentCohortDay, -1); }

void AppOpenAdManager::CountCohortDay() {
  Preferences& preferences = *Platform::Current().preferences;
  // The factor of 1000 keeps the keys rising across New Year: day 365 of 2025 gives 2025365, and
  // the next day gives 2026001. A second launch on the same day, or a clock set back, gives no
  // larger key and counts nothing.
  const int dayKey = Time::Date().Year() * 1000 + Time::Date().DayOfYear();
  if (dayKey <= CurrentPlayDay()) return;
  // The default of -1 makes the first counted day 0.
  preferences.SetInt(kCurrentCohortDay, SaturatingSum(CurrentCohortDay(), 1));
  preferences.SetInt(kCurrentPlayDay, dayKey);
}

void AppOpenAdManager::OnStart() {
  // Comes before the check for ids, so days are counted even when no ad unit is set up.
  CountCohortDay();
  const std::vector<AdsIdsGroup>& groups = VeltrixSettings::LoadInstance().admobAppOpenID;
  if (groups.empty() || groups.front().adsIds.empty()) return;
  adsIds_ = groups.front().adsIds;
  Platform::Current().mobileAds->Start({this, &AppOpenAdManager::LoadAd});
  StartRoutine(EndStartUpChance());
}

Routine AppOpenAdManager::EndStartUpChance() {
  co_await RealSeconds(kStartUpChanceSeconds);
  splAdsShowed = true;
  Log::Info("AppOpenAdManager: splAdsShowed true on limit");
}

void AppOpenAdManager::OnFocusChanged(bool focused) {
  if (focused) ShowAdIfAvailable();
}

void AppOpenAdManager::LoadAd() {
  if (!adsIds_.empty()) StartRoutine(LoadAdInternal());
}

// Start this only through LoadAd, which makes sure that there are ids: with none, size() - 1 would
// wrap round and bound nothing. With two ids, failures at 0 and 1 leave the index at 2, and it
// returns to 0 before the wait.
Routine AppOpenAdManager::LoadAdInternal() {
  if (indexAdsOpen_ >= adsIds_.size()) {
    Log::Info("AppOpenAdManager: No ads found for placement: {}", NameOf(placement_));
    indexAdsOpen_ = 0;
    if (splAdsShowed) co_await NextFrame();
    co_await RealSeconds(kRetryAllSeconds);
  }
  // A second load, running beside this one, may have moved it past the end meanwhile.
  indexAdsOpen_ = std::min(indexAdsOpen_, adsIds_.size() - 1);
  Log::Info("AppOpenAdManager: Requesting ad:{}", NameOf(placement_));
  Platform::Current().mobileAds->Load(AdFormat::AppOpen, adsIds_[indexAdsOpen_],
                                      {this, &AppOpenAdManager::OnLoadResult});
}

void AppOpenAdManager::OnLoadResult(const AdLoadResult& result) {
  const std::string placement = NameOf(placement_);
  if (!result.ad) {
    Track(placement + "_loadfailed");
    Log::Info("AppOpenAdManager: Failed to load the ad {0}. (reason: {1})", placement, result.error);
    ++indexAdsOpen_;
    return LoadAd();
  }
  Log::Info("AppOpenAdManager: Load ads successfully - placement: {}", placement);
  adsOpen_ = result.ad;
  indexAdsOpen_ = 0;
  // An ad that loads 3 s into the start-up chance goes on to be shown at once; one that loads
  // after 6 s is only kept, for the next return to the foreground.
  if (splAdsShowed) return;
  Track(placement + "_loaded");
  splAdsShowed = true;
  ShowAdIfAvailable();
}

void AppOpenAdManager::ShowAdIfAvailable() {
  // lastTimeAdShowed_ starts at -10, so an ad at time 0 already passes: the difference is 10,
  // which is not below the limit.
  if (Time::Now() - lastTimeAdShowed_ < kSecondsBetweenAds || !IsAdAvailable()) return;
  Track("AppOpen_Impression");
  Track(NameOf(placement_));
  // Days 0 to 7 add an event of their own, such as the placement's name with _d3 on day 3; from
  // day 8 on there is none.
  if (CurrentCohortDay() <= kLastReportedCohortDay)
    Track(fmt::format("{}_d{}", NameOf(placement_), CurrentCohortDay()));
  // Set before the outcome is known, so a show that fails also starts the ten seconds.
  lastTimeAdShowed_ = Time::Now();
  adsOpen_->Show({.opened = {this, &AppOpenAdManager::OnOpened},
                  .closed = {this, &AppOpenAdManager::OnClosed},
                  .failedToShow = {this, &AppOpenAdManager::OnFailedToShow},
                  .paid = {this, ReportRevenue}});
}

// An ad that opens at scale 1 gives back max(1, 0) = 1. One that opens during a pause gives back
// 0, or 1 if the game was set running again behind it. Without a saved scale, false changes
// nothing, which covers a show that failed before it opened.
void AppOpenAdManager::SetUpGameForAds(bool adsShow) {
  if (adsShow) {
    timeScaleBeforeAds_ = Time::Scale();
    PauseGameForAd();
  } else if (timeScaleBeforeAds_) {
    // This ad can come at any moment, and a pause that it found may have ended behind it.
    ResumeGameAfterAd(std::max(*std::exchange(timeScaleBeforeAds_, std::nullopt), Time::Scale()));
  }
}

void AppOpenAdManager::OnOpened() {
  SetUpGameForAds(true);
  TrackingManager::Instance()->ShowAdsEvent(TrackingManager::FullScreenAdKind::AppOpen);
}

void AppOpenAdManager::OnClosed() {
  ResumeAndReload();
  // Only a closed ad moves the placement on; after a failed show the next attempt is still
  // reported under the old one.
  placement_ = AppOpenPlacement::app_open_resume;
}

void AppOpenAdManager::OnFailedToShow(const std::string& reason) {
  Log::Info("AppOpenAdManager: Failed to present the ad (reason: {0})", reason);
  ResumeAndReload();
}

void AppOpenAdManager::ResumeAndReload() {
  SetUpGameForAds(false);
  // Dropped before the reload, so that a used ad is not offered again and an ad that arrives at
  // once is not thrown away.
  adsOpen_.reset();
  LoadAd();
}
