#pragma once

// The desktop's ad services: several classes of one topic.

#include "platform/ads.h"

// The desktop's ad services. They show house cards, which pay nothing, and they fill or fail as Desktop().ads says.

class HouseMobileAds : public MobileAds {
 public:
  void Start(Callback<> onReady) override;
  void Load(AdFormat format, const std::string& unitId, Callback<const AdLoadResult&> onResult) override;
  std::unique_ptr<BannerAd> LoadBanner(const std::string& unitId, ScreenEdge edge, BannerEvents events) override;
};

class HouseMediation : public AdMediation {
 public:
  void Start(const std::string&) override { started_ = true; }
  void StartAdQuality(const std::string&) override {}
  void Listen(MediationEvents events) override { events_ = std::move(events); }
  void SetPaused(bool) override {}

  bool IsRewardedReady() const override;
  void ShowRewarded() override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return hasInterstitial_; }
  void ShowInterstitial() override;

  void LoadBanner(ScreenEdge edge) override;
  void SetBannerVisible(bool visible) override;

 private:
  void Show(AdFormat format, const std::string& unit, FullScreenAdEvents events) const;

  MediationEvents events_;
  Ref<Object> banner_;
  bool started_ = false;
  bool hasInterstitial_ = false;
};

// The glasshouse has no billboards.
class NoInGameAds : public InGameAds {
 public:
  void SetCamera(Ref<Object>) override {}
  void Start(const AudienceProfile&) override {}
};
