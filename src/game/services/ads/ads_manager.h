#pragma once

#include "engine/scene/component.h"
#include "game/services/ads/api_infor.h"
#include "game/services/analytics/analytic_id.h"
#include "game/services/analytics/event_parameters.h"
#include "platform/ads.h"

// Who asked for an ad, and how analytics are to know it.
struct AdRequest {
  Callback<bool> callback;
  LocationTracking placement = LocationTracking::none;
  EventParameters extras;
};

// Sets the time scale, and the listener's volume with it: silent under an ad, full after it.
void PauseGameForAd();
void ResumeGameAfterAd(float timeScale);

// The base of the ad networks' managers, which API talks to. It holds what they share: the requests in hand, the pacing
// of interstitials, the back-off after failures, the pause under an ad, and the analytics of every state. A manager
// wires its network's events to the handlers here.
//
// A full-screen request is answered once: false at once if no ad is ready, and otherwise after the loading overlay and
// the show.
class AdsManager : public Component {
 public:
  enum class LogType { Debug, Warning, Error };

  // Starts the network and the first loads.
  virtual void Init() = 0;

  virtual void ShowAdsBanner(BannerPosition position, LocationTracking placement, const EventParameters& extras) = 0;
  virtual void HideAdsBanner() = 0;

  virtual void ShowAdsReward(AdRequest request) = 0;
  virtual bool IsRewardAdReady() const = 0;
  virtual void LoadRewardAd() {}

  virtual void ShowAdsInterstitial(AdRequest request) = 0;
  virtual void ShowQuickAdsInterstitial(AdRequest request) = 0;
  virtual bool IsInterAdReady() = 0;
  // Whether the interval since the last paced interstitial, or since the launch, has passed in game time.
  virtual bool CanShowFull();
  virtual void LoadInterstitial() {}

 protected:
  // The names of the delayed loads.
  static constexpr char kLoadInterstitial[] = "LoadInterstitial";
  static constexpr char kLoadRewardAd[] = "LoadRewardAd";
  // Back-off doubles from 2 s, up to two to the power of this.
  static constexpr int kLongestBackOffPower = 4;

  // One full-screen format's loading: the ad unit ids a network walks when a load fails, the failures in a row and how
  // far they back off, and the names that its delayed load, analytics and logs give it.
  struct AdSlot {
    AdFormat format;
    const char* delayName;
    int longestBackOffPower = kLongestBackOffPower;
    int retryAttempt = 0;
    std::vector<std::string> ids;
    size_t current = 0;
    const char* analyticsName = "";
    const char* loadedLog = "";
    const char* failedLog = "";
  };

  // Counts a failure, and gives the seconds to wait after it.
  static float BackOff(AdSlot& slot);
  static void AdsLog(std::string_view logContent, LogType logType = LogType::Debug);
  ScreenEdge BannerEdge() const;
  void BeginRewardRequest(AdRequest request);

  // The handlers below, as a network wants them.
  FullScreenAdEvents InterstitialEvents();
  FullScreenAdEvents RewardedEvents();

  void InterAdLoadedEvent() { interstitialSlot_.retryAttempt = 0; }
  void InterAdLoadFailEvent();
  void InterAdImpressionEvent();
  void InterAdClickEvent();
  void InterAdCloseEvent();
  void InterAdShowFailEvent(const std::string& reason);

  void RewardAdImpressionEvent();
  void RewardAdRewardedEvent();
  void RewardAdClickedEvent();
  void RewardAdCloseEvent();
  void RewardAdShowFailedEvent(const std::string& reason);

  AdRequest interstitialRequest_;
  AdRequest rewardRequest_;
  AdRequest bannerRequest_;
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  bool isQuickInter_ = false;
  AdSlot interstitialSlot_{.format = AdFormat::Interstitial, .delayName = kLoadInterstitial};
  AdSlot rewardSlot_{.format = AdFormat::Rewarded, .delayName = kLoadRewardAd};

 private:
  void TrackInterstitial(AnalyticID::MonetizationState state) const;
  void TrackRewarded(AnalyticID::MonetizationState state) const;
  // Loads again after the slot's back-off.
  void RetryLater(AdSlot& slot, std::function<void()> load);
  Routine CheckRewardAds();

  double lastTimeShowInterstitial_ = 0;
  float cacheTimeScale_ = 1;
  bool haveRewarded_ = false;
};
