#pragma once

#include "engine/base/record.h"

// The ad switches and timings, a remote record. Unlike in the others, a field that the remote text lacks keeps the
// value given here.
struct ApiInfor {
  static constexpr char kKey[] = "api_infor";

  // Off silences the whole log.
  bool IsEnableDebug = false;
  bool IsUseBanner = false;
  bool IsUseInterstitial = false;
  bool IsUseReward = false;
  bool IsMuteMaxAds = false;
  // Consent must be asked before ads start.
  bool UseGDPR = false;
  std::string useAdaptiveBanner;
  // Seconds of game time between two paced interstitials.
  int InterstitialInterval = 60;
  // Seconds of real time that the loading overlay stays before a full-screen ad; more than 10 count as 10.
  float TimeLoading = 1;
  bool AppOpenAfterAds = false;

  RECORD_FIELDS(IsEnableDebug, IsUseBanner, IsUseInterstitial, IsUseReward, IsMuteMaxAds, UseGDPR, useAdaptiveBanner,
                InterstitialInterval, TimeLoading, AppOpenAfterAds);
};

// Every value but Top means the bottom edge.
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
