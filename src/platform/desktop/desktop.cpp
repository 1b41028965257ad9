#include "platform/desktop/desktop.h"

#include <unistd.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/record.h"
#include "engine/scene/per_run.h"
#include "platform/desktop/curl_web.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_cloud.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/stand_in.h"
#include "platform/platform.h"

namespace {

void PrepareFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Creating a folder that already exists is no error, even if this user can't write to it, so
  // access is asked too: W to add files, X to reach them.
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error = {errno, std::generic_category()};
  if (error) throw std::runtime_error(fmt::format("can't write to the data folder {}: {}", folder, error.message()));
}

DesktopState::Ads ParseAds(const std::string& name) {
  if (name == "fill") return DesktopState::Ads::Fill;
  if (name == "no-fill") return DesktopState::Ads::NoFill;
  if (name == "fail-to-show") return DesktopState::Ads::FailToShow;
  throw JsonError(fmt::format("\"{}\" is not a way for ads to behave", name));
}

void ReadServicesFile(const Json& file) {
  // Filled aside and moved in at the end, so an unknown `ads` name throws before the state in
  // force is touched. Without an `ads` entry it stays at Fill.
  DesktopState state;
  ReadJson(file["online"], state.online);
  ReadJson(file["installedApps"], state.installedApps);
  if (const Json* ads = file.Find("ads")) state.ads = ParseAds(ads->AsString());
  Desktop() = std::move(state);
}

}  // namespace

DesktopState& Desktop() { return PerRun<DesktopState>(); }

void InstallDesktopPlatform(DesktopOptions options) {
  // A copy, because `options` is moved into the device while the paths below still need the
  // folder.
  const std::string folder = options.dataFolder;
  PrepareFolder(folder);
  // Before anything writes, so that no name of this launch's is taken for a stray.
  RemoveStrayTemporaries(folder);
  ReadOptionalObject(folder + "/services.json", ReadServicesFile);

  Platform& platform = Platform::Current();
  platform.device = std::make_unique<DesktopDevice>(std::move(options));
  platform.preferences = std::make_unique<FilePreferences>(folder + "/preferences.json");
  platform.notifications = std::make_unique<FileNotifications>(folder + "/notifications.json");
  platform.web = std::make_unique<CurlWeb>();

  // Analytics and attribution share this one object, so the events of both go to the same file.
  const auto events = std::make_shared<EventFile>(folder + "/analytics.jsonl");
  platform.cloud = std::make_unique<LocalCloud>();
  platform.remoteConfig = std::make_unique<FileRemoteConfig>(folder + "/remote-config.json");
  platform.analytics = std::make_unique<FileAnalytics>(events);
  platform.attribution = std::make_unique<FileAttribution>(events);

  platform.mobileAds = std::make_unique<HouseMobileAds>();
  platform.adMediation = std::make_unique<HouseMediation>();
  platform.inGameAds = std::make_unique<NoInGameAds>();
}
