#pragma once

#include "game/services/ads/ads_manager.h"

// Reports a paid impression of the mobile ads network to analytics and attribution.
void ReportMobileAdsRevenue(const std::string& platform, const std::string& format, const AdPayment& payment,
                            const EventParameters& attributionExtras = {});

// The manager of the mobile ads network. When a load fails it tries the next ad unit id a second later, and after the
// last it backs off and starts again from the first. A shown interstitial is not replaced until the next request.
class AdmobManager : public AdsManager {
 public:
  AdmobManager();
  void Init() override;

  void ShowAdsBanner(BannerPosition position, LocationTracking placement, const EventParameters& extras) override;
  void HideAdsBanner() override;
  // Nothing in the game calls this.
  bool IsShowingBanner() const { return isShowingBanner_; }

  void ShowAdsReward(AdRequest request) override;
  bool IsRewardAdReady() const override { return rewardedAd_ && rewardedAd_->CanShow(); }
  void LoadRewardAd() override { Load(rewardSlot_); }

  void ShowAdsInterstitial(AdRequest request) override;
  // It has none.
  void ShowQuickAdsInterstitial(AdRequest request) override { request.callback(false); }
  bool IsInterAdReady() override { return interstitial_ && interstitial_->CanShow() && CanShowFull(); }
  // The first of a run does not wait.
  bool CanShowFull() override;

 private:
  void LoadAds();
  Callback<const AdPayment&> RevenueReport(const std::string& format);

  void LoadBanner();
  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& reason);
  void HandleAdClosed();

  // A format's load from its current id; a failure moves on to the next id, and after the last backs off.
  void Load(AdSlot& slot);
  void OnLoadResult(AdSlot& slot, const AdLoadResult& result);
  void RetryNextId(AdSlot& slot);
  std::shared_ptr<FullScreenAd>& LoadedAd(const AdSlot& slot);
  const AdRequest& RequestOf(const AdSlot& slot) const;

  void LoadInterstitialInternal() { Load(interstitialSlot_); }
  void ReloadInterAd() { RetryNextId(interstitialSlot_); }
  void ShowLoadedInterstitial();
  void OnInterstitialFailedToShow(const std::string& reason);

  void FreshLoadReward() { RetryNextId(rewardSlot_); }
  void ShowLoadedReward();

  std::vector<std::string> bannerIDs_;
  std::unique_ptr<BannerAd> bannerView_;
  std::shared_ptr<FullScreenAd> interstitial_;
  std::shared_ptr<FullScreenAd> rewardedAd_;
  bool startAds_ = false;
  // From a request for the banner until it is hidden.
  bool wantsBanner_ = false;
  bool isShowingBanner_ = false;
};
