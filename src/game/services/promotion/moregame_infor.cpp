/*
 * Builds a promoted game's store link, sends its analytics events and downloads pictures for the
 * promotion's other classes.
 */
#include "game/services/promotion/moregame_infor.h"

#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/promotion/moregame_manager.h"
#include "game/services/veltrix_settings.h"
#include "platform/platform.h"
#include "platform/web.h"

std::string MoregameInfor::StoreLink() const {
  if (!API::IsAndroid()) return GameLink;
  // GetPackage strips the store address if it is there, so a full link and a bare package id give
  // the same result.
  return VeltrixSettings::LoadInstance().storeDetailsUrl + MoregameManager::GetPackage(GameLink);
}

void MoregameInfor::Track(const std::string& eventName) const {
  TrackingManager::Instance()->TrackEvent(eventName, {{"GameName", GameName}});
}

void FetchPicture(const std::string& address, Callback<const Sprite&> onPicture) {
  const auto decode = [onPicture](const Download& download) {
    if (!download.Succeeded()) return;
    // Bytes that make no picture end like a failed download: without a call.
    if (const Sprite picture = Sprite::FromImage(download.bytes)) onPicture(picture);
  };
  Platform::Current().web->Fetch(address, {onPicture.Owner(), decode});
}
