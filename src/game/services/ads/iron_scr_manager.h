#pragma once

#include "game/services/ads/ads_manager.h"

// The manager of the mediation service, which holds the ads itself and reloads videos without being asked.
class IronScrManager : public AdsManager {
 public:
  void Init() override;
  void OnFocusChanged(bool focused) override;

  // A hidden banner comes back where it was, without a new load.
  void ShowAdsBanner(BannerPosition position, LocationTracking placement, const EventParameters& extras) override;
  void HideAdsBanner() override;

  void ShowAdsReward(AdRequest request) override;
  bool IsRewardAdReady() const override;
  bool IsRewardLoaded() const { return IsRewardAdReady(); }

  void ShowAdsInterstitial(AdRequest request) override { ShowInterstitial(std::move(request), false); }
  void ShowQuickAdsInterstitial(AdRequest request) override { ShowInterstitial(std::move(request), true); }
  bool IsInterAdReady() override;
  void LoadInterstitial() override;

 private:
  void Event();
  void LoadBanner();
  void ShowInterstitial(AdRequest request, bool quick);
  void OnBannerClicked();
  void ReportRevenue(const AdImpression& impression);

  bool hasBanner_ = false;
  bool isHidingBanner_ = false;
};
