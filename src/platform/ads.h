#pragma once

// The ad services' interfaces and records: several of one topic.

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/object.h"

enum class AdFormat { Interstitial, Rewarded, AppOpen };
enum class ScreenEdge { Top, Bottom };

// The height, in canvas units, that a banner takes from its edge of the screen.
inline constexpr float kBannerHeight = 90;

struct AdPayment {
  // Millionths of the currency's unit.
  int64_t micros = 0;
  std::string currency;

  double Value() const { return static_cast<double>(micros) / 1e6; }
};

// A show ends with either `closed` or `failedToShow`. `rewarded` comes before `closed`.
struct FullScreenAdEvents {
  Callback<> opened;
  Callback<> closed;
  Callback<const std::string&> failedToShow;
  Callback<> rewarded;
  Callback<> clicked;
  Callback<const AdPayment&> paid;
};

struct BannerEvents {
  Callback<> loaded;
  Callback<const std::string&> failedToLoad;
  Callback<> opened;
  Callback<> closed;
  Callback<const AdPayment&> paid;
};

// A loaded ad, good for one show.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual bool CanShow() const = 0;
  virtual void Show(FullScreenAdEvents events) = 0;
};

// It appears once it has loaded, and goes from the screen when this handle does.
class BannerAd {
 public:
  virtual ~BannerAd() = default;
  virtual void Hide() = 0;
};

// Either an ad or the reason why there is none.
struct AdLoadResult {
  std::shared_ptr<FullScreenAd> ad;
  std::string error;
};

// An ad network that hands out single ads by ad unit id.
class MobileAds {
 public:
  virtual ~MobileAds() = default;
  virtual void Start(Callback<> onReady) = 0;
  virtual void Load(AdFormat format, const std::string& unitId, Callback<const AdLoadResult&> onResult) = 0;
  // As wide as the screen.
  virtual std::unique_ptr<BannerAd> LoadBanner(const std::string& unitId, ScreenEdge edge, BannerEvents events) = 0;
};

struct AdImpression {
  std::string network;
  std::string unit;
  // In US dollars.
  std::optional<double> revenue;
};

struct MediationEvents {
  // Their `paid` is not raised: `impression` reports all formats.
  FullScreenAdEvents rewarded;
  FullScreenAdEvents interstitial;
  Callback<> interstitialLoaded;
  Callback<> interstitialFailedToLoad;
  Callback<> bannerClicked;
  Callback<const AdImpression&> impression;
};

// A service that picks among ad networks and holds the ads itself. It keeps a rewarded video ready without being asked.
class AdMediation {
 public:
  virtual ~AdMediation() = default;
  virtual void Start(const std::string& appKey) = 0;
  virtual void StartAdQuality(const std::string& appKey) = 0;
  virtual void Listen(MediationEvents events) = 0;
  virtual void SetPaused(bool paused) = 0;

  virtual bool IsRewardedReady() const = 0;
  virtual void ShowRewarded() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  // Of the standard size. It appears once it has loaded.
  virtual void LoadBanner(ScreenEdge edge) = 0;
  virtual void SetBannerVisible(bool visible) = 0;
};

struct AudienceProfile {
  std::string ageSegment = "unknown";
  std::string gender = "unknown";
};

// Ads drawn on surfaces inside the game's world.
class InGameAds {
 public:
  virtual ~InGameAds() = default;
  // The camera through which the surfaces are seen.
  virtual void SetCamera(Ref<Object> camera) = 0;
  virtual void Start(const AudienceProfile& audience = {}) = 0;
};
