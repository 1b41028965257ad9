/*
 * Hands the platform's in-game ads their camera before starting them; a camera already set on the
 * component wins over the main one.
 */
#include "game/services/ads/in_game_ads.h"

#include "engine/render/camera.h"
#include "platform/ads.h"
#include "platform/platform.h"

void AdvertyManager::OnStart() { Platform::Current().inGameAds->Start(); }

void InitializeAdvertySDK::OnStart() {
  if (!GameCamera && Camera::Main()) GameCamera = Camera::Main()->GetObject();
  Platform::Current().inGameAds->SetCamera(GameCamera);
  AdvertyManager::OnStart();
}
