/*
 * Starts the services on the persistent root. AddServiceManagers creates GameData first, then
 * reads the bundled remote defaults once and passes them to FirebaseRemote, the ads and the
 * promotion. GameData receives functions through which it can read the remote lists. Notifications
 * have a configuration file of their own and come near the end, before the internet checker.
 */
#include "content/services/overlays.h"
#include "content/services/services.h"
#include "engine/assets/assets.h"
#include "game/core/data/game_data.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/ads/api.h"
#include "game/services/ads/app_open_ad_manager.h"
#include "game/services/ads/iron_scr_manager.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/mobile_notification_manager.h"
#include "game/services/promotion/moregame_manager.h"
#include "game/services/remote/firebase_remote.h"

namespace {

void AddAds(Object& root, const Json& remoteDefaults) {
  // The facade comes first, because the two ad managers and the overlays become children of its
  // object and are stored in its fields.
  API& api = root.AddChild("API").Add<API>();
  ReadJson(remoteDefaults[ApiInfor::kKey], api.ApiInforAndroid);
  api.adsManager = api.GetObject().AddChild("adsManager").Add<IronScrManager>();
  api.admobManager = api.GetObject().AddChild("admobManager").Add<AdmobManager>();
  AddAdOverlays(api);
  root.AddChild("AppOpenAdManager").Add<AppOpenAdManager>();
}

void AddPromotion(Object& root, const Json& remoteDefaults) {
  auto& manager = root.AddChild("MoregameManager").Add<MoregameManager>();
  ReadJson(remoteDefaults[MoregameInfors::kKey], manager.AndroidMoregameInfors);
  manager.MoregameFullPrefab = BuildFullPromotion;
  manager.MoregameItemPrefab = BuildPromotionItem;
}

}  // namespace

void AddServiceManagers(Object& root) {
  GameData& data = root.AddChild("GameData").Add<GameData>();

  const Json remoteDefaults = Assets::ReadJson("config/remote_defaults.json");
  root.AddChild("FirebaseRemote").Add<FirebaseRemote>().SetDefaults(remoteDefaults);
  // Each function asks for the instance when it is called, so it reads the configuration of that
  // moment. The return type const auto& hands out the list itself; with plain auto, each call
  // would copy it.
  data.remote = {
      .namesPlayer = []() -> const auto& { return FirebaseRemote::Instance()->GetDataConfig().ListNamePlayer; },
      .orderOfModes = []() -> const auto& { return FirebaseRemote::Instance()->GetDataConfig().OderOfMode; },
      .totalSkins = []() -> const auto& { return FirebaseRemote::Instance()->GetSkinConfig().ListTotalSkin; },
      .petsForDiamonds = []() -> const auto& {
        return FirebaseRemote::Instance()->GetPetConfig().ListSkinUnlockWithDiamond;
      },
  };
  root.AddChild("TrackingManager").Add<TrackingManager>();
  AddAds(root, remoteDefaults);
  AddPromotion(root, remoteDefaults);

  auto& notifications = root.AddChild("MobileNotificationManager").Add<MobileNotificationManager>();
  ReadJson(Assets::ReadJson("config/notifications.json"), notifications.mobileNotificationConfig);
  BuildInternetChecker(root.AddChild("InternetChecker"));
}
