/*
 * Loads and shows banners, interstitials and rewarded videos through the platform's mobile ads
 * service. Init starts that service, and LoadAds then copies the ad unit ids and requests the
 * first ads. Interstitials and rewarded videos share one loading path: Load asks for an ad,
 * OnLoadResult stores it or hands the slot to RetryNextId, and a delay leads back to Load. The
 * show methods keep the request in a member, because the ad's events arrive later and still need
 * it.
 */
#include "game/services/ads/admob_manager.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "game/core/data/game_data.h"
#include "game/core/events.h"
#include "game/core/helpers/collections.h"
#include "game/core/screens/toast_mgr.h"
#include "game/services/ads/api.h"
#include "game/services/ads/app_open_ad_manager.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/veltrix_settings.h"
#include "platform/platform.h"

namespace {

// Spelled as the revenue reports know it.
constexpr char kPlatformName[] = "admod";
constexpr float kNextIdSeconds = 1;
constexpr int kLongestInterstitialBackOffPower = 6;

MobileAds& Network() { return *Platform::Current().mobileAds; }

void TrackOutcome(const std::string& format, const std::string& outcome, const AdRequest& request) {
  TrackingManager::Instance()->TrackEvent(format, {{outcome, request.placement}});
}

}  // namespace

// One payment goes out three times: as two analytics events with different fields, and through
// TrackAfRevenue, which alone receives the extras.
void ReportMobileAdsRevenue(const std::string& platform, const std::string& format, const AdPayment& payment,
                            const EventParameters& attributionExtras) {
  AnalyticsService& analytics = *Platform::Current().analytics;
  const double value = payment.Value();
  // Levels are reported counting from 1. Adding 1LL widens the sum to long long, so that the
  // largest int would not overflow.
  analytics.LogEvent("ad_revenue_sdk", ToObject({{"level", std::to_string(GameData::Instance()->CurrentLevel() + 1LL)},
                                                 {"ad_platform", platform},
                                                 {"ad_format", format},
                                                 {"currency", payment.currency},
                                                 {"value", value}}));
  analytics.LogEvent(
      "ad_impression_admob",
      ToObject({{"ad_platform", "admob"}, {"ad_format", format}, {"currency", "USD"}, {"value", value}}));
  EventParameters extras = {{"ad_platform", kPlatformName}};
  Veltrix::Utility::AddRange(extras, attributionExtras);
  TrackingManager::Instance()->TrackAfRevenue(kPlatformName, AdRevenue::Source::MobileAds, value, extras);
}

AdmobManager::AdmobManager() {
  interstitialSlot_.longestBackOffPower = kLongestInterstitialBackOffPower;
  interstitialSlot_.analyticsName = "InterstitialAd";
  interstitialSlot_.loadedLog = "HandleAdLoaded event received";
  interstitialSlot_.failedLog = "HandleOnAdFailedToLoad event received with message: ";
  rewardSlot_.analyticsName = "RewardVideoAd";
  rewardSlot_.loadedLog = "HandleRewardedAdLoaded event received";
  rewardSlot_.failedLog = "HandleRewardedAdFailedToLoad event received with message: ";
}

// The ids are read only once the service has started, so the first requests cannot precede it.
void AdmobManager::Init() { Network().Start({this, &AdmobManager::LoadAds}); }

void AdmobManager::LoadAds() {
  const VeltrixSettings& settings = VeltrixSettings::LoadInstance();
  bannerIDs_ = settings.admobBannerID;
  interstitialSlot_.ids = settings.admobInterstitialID;
  rewardSlot_.ids = settings.admobRewardVideoID;
  LoadInterstitialInternal();
  LoadRewardAd();
  AppOpenAdManager::Instance()->LoadAd();
}

Callback<const AdPayment&> AdmobManager::RevenueReport(const std::string& format) {
  return {this, [format](const AdPayment& payment) {
            ReportMobileAdsRevenue(kPlatformName, format, payment);
            if (format == "interstitial") Log::Info("HandleOnAdRevenuePaidEvent event received: {}", payment.Value());
          }};
}

// --- The banner ---

void AdmobManager::ShowAdsBanner(BannerPosition position, LocationTracking placement, const EventParameters&) {
  bannerRequest_.placement = placement;
  bannerPosition_ = position;
  // Set before the request, because HandleAdLoaded announces a banner only while one is wanted.
  wantsBanner_ = true;
  LoadBanner();
}

void AdmobManager::HideAdsBanner() {
  PostEvent(this, EventID::BannerShowing, false);
  if (bannerView_) bannerView_->Hide();
  wantsBanner_ = isShowingBanner_ = false;
}

void AdmobManager::LoadBanner() {
  // The old view goes even if there are no ids, so bannerView_ can be null, and HideAdsBanner
  // tests for that.
  bannerView_.reset();
  if (bannerIDs_.empty()) return;
  bannerView_ = Network().LoadBanner(bannerIDs_.front(), BannerEdge(),
                                     {.loaded = {this, &AdmobManager::HandleAdLoaded},
                                      .failedToLoad = {this, &AdmobManager::HandleAdFailedToLoad},
                                      .opened = {this, [] { AdsLog("HandleAdOpened event received"); }},
                                      .closed = {this, &AdmobManager::HandleAdClosed},
                                      .paid = RevenueReport("banner")});
}

void AdmobManager::HandleAdLoaded() {
  AdsLog("HandleAdLoaded event received");
  if (!wantsBanner_) return;
  PostEvent(this, EventID::BannerShowing, true);
  isShowingBanner_ = true;
}

void AdmobManager::HandleAdFailedToLoad(const std::string& reason) {
  if (wantsBanner_) LoadBanner();
  TrackOutcome("BannerAd", "AdLoadFailed", bannerRequest_);
  AdsLog("HandleFailedToReceiveAd event received with message: " + reason);
}

void AdmobManager::HandleAdClosed() {
  AdsLog("HandleAdClosed event received");
  isShowingBanner_ = false;
}

// --- Loading, from the ad unit ids of a format ---

void AdmobManager::Load(AdSlot& slot) {
  if (slot.ids.empty()) return;
  Network().Load(slot.format, slot.ids[slot.current],
                 {this, [this, &slot](const AdLoadResult& result) { OnLoadResult(slot, result); }});
}

void AdmobManager::OnLoadResult(AdSlot& slot, const AdLoadResult& result) {
  if (!result.ad) {
    RetryNextId(slot);
    TrackOutcome(slot.analyticsName, "AdLoadFailed", RequestOf(slot));
    return AdsLog(slot.failedLog + result.error);
  }
  // After a success the next load starts from the first id again, with the retry count cleared.
  slot.current = 0;
  slot.retryAttempt = 0;
  AdsLog(slot.loadedLog);
  LoadedAd(slot) = result.ad;
}

// With three ids, failures at 0 and 1 lead to the next id after one second; a failure at 2 makes
// `current` 3, which wraps to 0 and waits for BackOff instead. Cancelling first leaves at most one
// retry pending for a slot.
void AdmobManager::RetryNextId(AdSlot& slot) {
  CancelDelayed(slot.delayName);
  const bool lastId = ++slot.current >= slot.ids.size();
  if (lastId) slot.current = 0;
  Delay(slot.delayName, lastId ? BackOff(slot) : kNextIdSeconds, [this, &slot] { Load(slot); });
}

// Tells the formats apart by the slot's address: anything but interstitialSlot_ counts as the
// rewarded one. Returning a reference lets OnLoadResult replace the stored ad.
std::shared_ptr<FullScreenAd>& AdmobManager::LoadedAd(const AdSlot& slot) {
  return &slot == &interstitialSlot_ ? interstitial_ : rewardedAd_;
}

const AdRequest& AdmobManager::RequestOf(const AdSlot& slot) const {
  return &slot == &interstitialSlot_ ? interstitialRequest_ : rewardRequest_;
}

// --- Interstitials ---

bool AdmobManager::CanShowFull() { return !std::exchange(startAds_, true) || AdsManager::CanShowFull(); }

// If no ad is ready, the callback hears false straight away and a reload prepares for a later
// request. Otherwise the ad is shown only when ShowLoading calls back.
void AdmobManager::ShowAdsInterstitial(AdRequest request) {
  interstitialRequest_ = std::move(request);
  TrackOutcome("InterstitialAd", "AdRequest", interstitialRequest_);
  if (IsInterAdReady()) return API::Instance()->ShowLoading({this, &AdmobManager::ShowLoadedInterstitial});
  interstitialRequest_.callback(false);
  ReloadInterAd();
}

void AdmobManager::ShowLoadedInterstitial() {
  // The set from InterstitialEvents is adjusted here: failure to show and revenue get this class's
  // own handlers, and clicks get none.
  FullScreenAdEvents events = InterstitialEvents();
  events.failedToShow = {this, &AdmobManager::OnInterstitialFailedToShow};
  events.clicked = {};
  events.paid = RevenueReport("interstitial");
  interstitial_->Show(std::move(events));
}

// An ad that loaded but could not be shown still has to answer its caller, with false; a
// replacement is requested before that.
void AdmobManager::OnInterstitialFailedToShow(const std::string& reason) {
  TrackOutcome("InterstitialAd", "AdFailedToDisplay", interstitialRequest_);
  ReloadInterAd();
  Audio::SetListenerVolume(1);
  interstitialRequest_.callback.CallOnce(false);
  AdsLog("HandleOnAdFailedToShow event received with message: " + reason);
}

// --- Rewarded videos ---

void AdmobManager::ShowAdsReward(AdRequest request) {
  // The request has to be in place before either branch, since the refusal below answers through
  // rewardRequest_.
  BeginRewardRequest(std::move(request));
  if (IsRewardAdReady()) return API::Instance()->ShowLoading({this, &AdmobManager::ShowLoadedReward});
  FreshLoadReward();
  ToastMgr::Instance()->Show("Video Ads is unavailable at the moment");
  rewardRequest_.callback(false);
}

// Reached through ShowLoading, after IsRewardAdReady held in ShowAdsReward, as rewardedAd_ must be
// set by now.
void AdmobManager::ShowLoadedReward() {
  FullScreenAdEvents events = RewardedEvents();
  events.clicked = {};
  events.paid = RevenueReport("rewardads");
  rewardedAd_->Show(std::move(events));
}
