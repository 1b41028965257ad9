#pragma once

#include <memory>

class AdMediation;
class AnalyticsService;
class AttributionService;
class Cloud;
class Device;
class InGameAds;
class MobileAds;
class Notifications;
class Preferences;
class RemoteConfigService;
class Web;

// All that lies outside the game: the device and the outside services. A port fills every slot before the first scene
// loads (see desktop/desktop.h), and a test may put a double of its own into any.
//
// Every service answers on the main thread and on a later frame, never inside the request.
struct Platform {
  Platform();
  ~Platform();
  static Platform& Current();

  std::unique_ptr<Device> device;
  std::unique_ptr<Preferences> preferences;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Web> web;

  std::unique_ptr<Cloud> cloud;
  std::unique_ptr<RemoteConfigService> remoteConfig;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<AttributionService> attribution;

  std::unique_ptr<MobileAds> mobileAds;
  std::unique_ptr<AdMediation> adMediation;
  std::unique_ptr<InGameAds> inGameAds;
};
