#pragma once

#include "engine/base/record.h"

// Its values' names are sent as analytics events.
NAMED_ENUM(AppOpenPlacement, app_open_ads, app_open_resume);

struct AdsIdsGroup {
  AppOpenPlacement placement = AppOpenPlacement::app_open_ads;
  std::vector<std::string> adsIds;
  RECORD_FIELDS(placement, adsIds);
};

// A published spreadsheet for each store: its document key and its tab.
struct SheetIds {
  std::string AndroidSheetId;
  std::string AndroidGridId;
  std::string IOSSheetId;
  std::string IOSGridId;
  RECORD_FIELDS(AndroidSheetId, AndroidGridId, IOSSheetId, IOSGridId);
};

// The ids, keys and addresses of the publisher's accounts, from assets/config/VeltrixSettings.json.
struct VeltrixSettings {
  // Shown after the application's version, unless it is "0".
  std::string buildVersion;

  // Attribution.
  std::string afDevKey;
  std::string afAppID;
  std::string firstOpenToken;

  // Ad units, tried in order. Only the first group of app-open ids is used, and without one there are no such ads.
  std::vector<AdsIdsGroup> admobAppOpenID;
  std::vector<std::string> admobBannerID;
  std::vector<std::string> admobInterstitialID;
  std::vector<std::string> admobRewardVideoID;
  std::string irsAppKey;

  std::string privacyPolicyUrl;
  // A game's store page is this followed by its package id.
  std::string storeDetailsUrl;
  std::string spreadsheetHost;
  SheetIds adsTable;
  SheetIds promotionTable;

  RECORD_FIELDS(buildVersion, afDevKey, afAppID, firstOpenToken, admobAppOpenID, admobBannerID, admobInterstitialID,
                admobRewardVideoID, irsAppKey, privacyPolicyUrl, storeDetailsUrl, spreadsheetHost, adsTable,
                promotionTable);

  // Read once a run. The game never changes it.
  static VeltrixSettings& LoadInstance();
  const std::string& GetBuildVersion() const { return buildVersion; }
};
