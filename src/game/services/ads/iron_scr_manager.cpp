/*
 * Drives the platform's mediation service for banners, rewarded videos and interstitials. Init
 * starts the service, asks for a first interstitial and connects the callbacks. A full-screen
 * request is stored, checked for readiness and then shown through the loading screen of API, while
 * a banner is loaded or unhidden directly. Clicks and paid impressions come back as callbacks and
 * go on to analytics.
 */
#include "game/services/ads/iron_scr_manager.h"

#include "engine/base/log.h"
#include "game/core/events.h"
#include "game/core/screens/toast_mgr.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/veltrix_settings.h"
#include "platform/platform.h"

namespace {

constexpr char kPlatformName[] = "ironsource";

AdMediation& Mediation() { return *Platform::Current().adMediation; }

}  // namespace

void IronScrManager::Init() {
  const std::string& appKey = VeltrixSettings::LoadInstance().irsAppKey;
  Mediation().Start(appKey);
  LoadInterstitial();
  Event();
  Mediation().StartAdQuality(appKey);
}

void IronScrManager::Event() {
  // The two interstitial load handlers are inherited from AdsManager; the click and revenue
  // handlers are this class's own.
  Mediation().Listen({.rewarded = RewardedEvents(),
                      .interstitial = InterstitialEvents(),
                      .interstitialLoaded = {this, &IronScrManager::InterAdLoadedEvent},
                      .interstitialFailedToLoad = {this, &IronScrManager::InterAdLoadFailEvent},
                      .bannerClicked = {this, &IronScrManager::OnBannerClicked},
                      .impression = {this, &IronScrManager::ReportRevenue}});
}

void IronScrManager::OnFocusChanged(bool focused) {
  Log::Error("inter 1");
  // Losing focus pauses the service and regaining it resumes it, hence the negation.
  Mediation().SetPaused(!focused);
}

void IronScrManager::ShowAdsBanner(BannerPosition position, LocationTracking placement, const EventParameters& extras) {
  // Stored even when the banner is only unhidden, because OnBannerClicked reports the placement
  // and extras of the latest request.
  bannerRequest_ = {.placement = placement, .extras = extras};
  // The exchange reads the flag and clears it, so one hide allows one return without a load. The
  // new position is ignored on this path, since the banner comes back where it was.
  if (std::exchange(isHidingBanner_, false)) return Mediation().SetBannerVisible(true);
  bannerPosition_ = position;
  LoadBanner();
}

void IronScrManager::LoadBanner() {
  // Set when the load is asked for, not when it succeeds. HideAdsBanner relies on it to tell
  // whether there is anything to bring back.
  hasBanner_ = true;
  Mediation().LoadBanner(BannerEdge());
}

void IronScrManager::HideAdsBanner() {
  // Levels hide the banner whether or not there is one, and one that was never loaded can't be shown again.
  isHidingBanner_ = hasBanner_;
  Mediation().SetBannerVisible(false);
  // Tells listeners such as CanvasDetechBanner that the space is free again. It is posted even if
  // no banner was loaded.
  PostEvent(this, EventID::BannerShowing, false);
}

void IronScrManager::OnBannerClicked() {
  TrackingManager::Instance()->TrackAds(AnalyticID::AdsType::banner, AnalyticID::MonetizationState::click,
                                        bannerRequest_.placement, bannerRequest_.extras);
}

bool IronScrManager::IsRewardAdReady() const { return Mediation().IsRewardedReady(); }

void IronScrManager::ShowAdsReward(AdRequest request) {
  // Comes before the readiness check because the failure path below answers through the stored
  // request's callback.
  BeginRewardRequest(std::move(request));
  if (!IsRewardAdReady()) {
    ToastMgr::Instance()->Show("Video Ads are unavailable at the moment");
    return rewardRequest_.callback(false);
  }
  // Runs when the loading screen calls it. The tracking call comes first, so that the loss of
  // focus an ad can cause is reported under "reward" and not under the game's screen.
  const auto show = [] {
    TrackingManager::Instance()->ShowAdsEvent(TrackingManager::FullScreenAdKind::Rewarded);
    Mediation().ShowRewarded();
  };
  API::Instance()->ShowLoading({this, show});
}

void IronScrManager::LoadInterstitial() {
  AdsLog("LoadInter");
  Mediation().LoadInterstitial();
}

// Both must hold: an ad is loaded, and CanShowFull allows a full-screen ad now.
bool IronScrManager::IsInterAdReady() { return Mediation().IsInterstitialReady() && CanShowFull(); }

void IronScrManager::ShowInterstitial(AdRequest request, bool quick) {
  isQuickInter_ = quick;
  interstitialRequest_ = std::move(request);
  // A quick request skips CanShowFull. With an ad loaded but CanShowFull false, a quick one is
  // shown, while an ordinary one gets false and a new load is asked for.
  if (quick ? !Mediation().IsInterstitialReady() : !IsInterAdReady()) {
    interstitialRequest_.callback(false);
    return LoadInterstitial();
  }
  const auto show = [] {
    TrackingManager::Instance()->ShowAdsEvent(TrackingManager::FullScreenAdKind::Interstitial);
    Mediation().ShowInterstitial();
  };
  API::Instance()->ShowLoading({this, show});
}

void IronScrManager::ReportRevenue(const AdImpression& impression) {
  // Tests whether a revenue is present, not its size: an impression worth 0 is still reported.
  if (!impression.revenue) return;
  const Json parameters = ToObject({{"ad_platform", kPlatformName},
                                    {"ad_source", impression.network},
                                    {"ad_format", impression.unit},
                                    {"currency", "USD"},
                                    {"value", *impression.revenue}});
  // The same parameters go out under both names, so adding the two events together would count
  // each impression twice.
  for (const char* name : {"ad_impression_mediation", "ad_impression"}) {
    Platform::Current().analytics->LogEvent(name, parameters);
  }
  TrackingManager::Instance()->TrackAfRevenue(
      kPlatformName, AdRevenue::Source::Mediation, *impression.revenue,
      {{"ad_platform", kPlatformName}, {"ad_unit", impression.unit}, {"ad_network", impression.network}});
}
