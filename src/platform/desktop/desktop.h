#pragma once

// The desktop platform, as functions with its options and state: no class of that name.

#include <functional>
#include <string>
#include <vector>

// The platform of a desktop. Its services are local and send nothing anywhere: events and notifications go to files in
// the data folder, remote values come from one, and ads are the game's own house cards.

struct DesktopOptions {
  std::string dataFolder;
  std::string appVersion;
  // Shows a link in the user's browser. Without it, links are only noted.
  std::function<void(const std::string& link)> openInBrowser;
};

// How the stand-ins behave. It starts as services.json says, and may be changed at any time.
struct DesktopState {
  enum class Ads { Fill, NoFill, FailToShow };

  bool online = true;
  Ads ads = Ads::Fill;
  std::vector<std::string> installedApps;

  // In this run.
  std::vector<std::string> openedLinks;
};

// Fills Platform::Current() for the running engine. Throws if the data folder can't be made or written to.
void InstallDesktopPlatform(DesktopOptions options);
DesktopState& Desktop();
