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

void ReportMobileAdsRevenue(const std::string& platform, const std::string& format, const AdPayment& payment,
                            const EventParameters& attributionExtras) {
  AnalyticsService& analytics = *Platform::Current().analytics;
  const double value = payment.Value();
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

float AdmobManager::UnitIds::Step(int& failures, int longestPower) {
  if (++current < ids.size()) return kNextIdSeconds;
  current = 0;
  return BackOff(failures, longestPower);
}

void AdmobManager::Init() { Network().Start({this, &AdmobManager::LoadAds}); }

void AdmobManager::LoadAds() {
  const VeltrixSettings& settings = VeltrixSettings::LoadInstance();
  bannerIDs_ = settings.admobBannerID;
  interstitialIDs_ = {settings.admobInterstitialID};
  rewardVideoIDs_ = {settings.admobRewardVideoID};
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
  wantsBanner_ = true;
  LoadBanner();
}

void AdmobManager::HideAdsBanner() {
  PostEvent(this, EventID::BannerShowing, false);
  if (bannerView_) bannerView_->Hide();
  wantsBanner_ = isShowingBanner_ = false;
}

void AdmobManager::LoadBanner() {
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

// --- Interstitials ---

bool AdmobManager::CanShowFull() { return !std::exchange(startAds_, true) || AdsManager::CanShowFull(); }

void AdmobManager::LoadInterstitialInternal() {
  const auto& [ids, current] = interstitialIDs_;
  if (!ids.empty()) Network().Load(AdFormat::Interstitial, ids[current], {this, &AdmobManager::OnInterstitialResult});
}

void AdmobManager::OnInterstitialResult(const AdLoadResult& result) {
  if (!result.ad) {
    ReloadInterAd();
    TrackOutcome("InterstitialAd", "AdLoadFailed", interstitialRequest_);
    return AdsLog("HandleOnAdFailedToLoad event received with message: " + result.error);
  }
  interstitialIDs_.current = 0;
  retryAttempt_ = 0;
  AdsLog("HandleAdLoaded event received");
  interstitial_ = result.ad;
}

void AdmobManager::ReloadInterAd() {
  CancelDelayed(kLoadInterstitial);
  const float wait = interstitialIDs_.Step(retryAttempt_, kLongestInterstitialBackOffPower);
  Delay(kLoadInterstitial, wait, [this] { LoadInterstitialInternal(); });
}

void AdmobManager::ShowAdsInterstitial(AdRequest request) {
  interstitialRequest_ = std::move(request);
  TrackOutcome("InterstitialAd", "AdRequest", interstitialRequest_);
  if (IsInterAdReady()) return API::Instance()->ShowLoading({this, &AdmobManager::ShowLoadedInterstitial});
  interstitialRequest_.callback(false);
  ReloadInterAd();
}

void AdmobManager::ShowLoadedInterstitial() {
  FullScreenAdEvents events = InterstitialEvents();
  events.failedToShow = {this, &AdmobManager::OnInterstitialFailedToShow};
  events.clicked = {};
  events.paid = RevenueReport("interstitial");
  interstitial_->Show(std::move(events));
}

void AdmobManager::OnInterstitialFailedToShow(const std::string& reason) {
  TrackOutcome("InterstitialAd", "AdFailedToDisplay", interstitialRequest_);
  ReloadInterAd();
  Audio::SetListenerVolume(1);
  interstitialRequest_.callback.CallOnce(false);
  AdsLog("HandleOnAdFailedToShow event received with message: " + reason);
}

// --- Rewarded videos ---

void AdmobManager::LoadRewardAd() {
  const auto& [ids, current] = rewardVideoIDs_;
  if (!ids.empty()) Network().Load(AdFormat::Rewarded, ids[current], {this, &AdmobManager::OnRewardResult});
}

void AdmobManager::OnRewardResult(const AdLoadResult& result) {
  if (!result.ad) {
    TrackOutcome("RewardVideoAd", "AdLoadFailed", rewardRequest_);
    FreshLoadReward();
    return AdsLog("HandleRewardedAdFailedToLoad event received with message: " + result.error);
  }
  rewardVideoIDs_.current = 0;
  retryAttempt2_ = 0;
  AdsLog("HandleRewardedAdLoaded event received");
  rewardedAd_ = result.ad;
}

void AdmobManager::FreshLoadReward() {
  CancelDelayed(kLoadRewardAd);
  Delay(kLoadRewardAd, rewardVideoIDs_.Step(retryAttempt2_, kLongestBackOffPower), [this] { LoadRewardAd(); });
}

void AdmobManager::ShowAdsReward(AdRequest request) {
  BeginRewardRequest(std::move(request));
  if (IsRewardAdReady()) return API::Instance()->ShowLoading({this, &AdmobManager::ShowLoadedReward});
  FreshLoadReward();
  ToastMgr::Instance()->Show("Video Ads is unavailable at the moment");
  rewardRequest_.callback(false);
}

void AdmobManager::ShowLoadedReward() {
  FullScreenAdEvents events = RewardedEvents();
  events.clicked = {};
  events.paid = RevenueReport("rewardads");
  rewardedAd_->Show(std::move(events));
}
