#include "app/app.h"

#include <SDL.h>
#include <malloc.h>

#include <filesystem>
#include <random>

#include "app/build_info.h"
#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "platform/desktop/desktop.h"

namespace fs = std::filesystem;

namespace {

std::string TakeSdlString(char* text) {
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

bool HoldsAssets(const fs::path& folder) {
  std::error_code ignored;
  return fs::is_directory(folder / "art", ignored) && fs::is_directory(folder / "config", ignored);
}

// An installed game has its assets, the baked ones among them, beside it; one in a build folder uses the sources.
std::vector<std::string> FindAssets(const std::string& asked) {
  const fs::path installed = fs::path(TakeSdlString(SDL_GetBasePath())) / "../share/pimbolo";
  if (asked.empty() && HoldsAssets(installed)) return {installed};
  const std::string folder = asked.empty() ? kSourceAssetsDir : asked;
  if (!HoldsAssets(folder)) throw std::runtime_error("the game's assets are not in " + folder);
  return {folder, kBakedAssetsDir};
}

// Left to itself, malloc raises the size from which it maps a block of its own to the largest block freed so far,
// such as a picture rasterised while a scene loads, and then holds on to the pieces of such blocks long after. Fixed,
// a large block goes back to the system as soon as it is freed. Below this size are the buffers that the GL driver
// takes and frees in every frame, which are better kept.
void GiveLargeBlocksBack() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

// In play the atlas rasterises on a thread of its own, and malloc would give that thread an arena of its own, which
// keeps what is freed in it beside what the main one keeps: 0.5 to 1.3 MB more at the peaks. The threads share one.
void ShareOneArena() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
#endif
}

EngineOptions ToEngineOptions(const AppOptions& options) {
  return {.seed = options.seed ? *options.seed : std::random_device()(),
          .screenSize = {float(options.width), float(options.height)},
          .assetDirs = FindAssets(options.assetsDir),
          .date = options.date};
}

DesktopOptions ToDesktopOptions(const AppOptions& options) {
  DesktopOptions desktop{.dataFolder = options.dataDir, .appVersion = kVersion};
  if (desktop.dataFolder.empty()) desktop.dataFolder = TakeSdlString(SDL_GetPrefPath("", "pimbolo"));
  if (desktop.dataFolder.empty()) throw std::runtime_error("there is no data folder; name one with --data-dir");
  if (options.opensLinks) desktop.openInBrowser = [](const std::string& link) { SDL_OpenURL(link.c_str()); };
  return desktop;
}

}  // namespace

App::App(const AppOptions& options) : engine_(ToEngineOptions(options)) {
  GiveLargeBlocksBack();
  ShareOneArena();
  // The managers can't start without these, so a malformed one ends the launch instead of leaving it on the splash.
  for (const std::string& table : Assets::List("config", ".json")) Assets::ReadJson(table);
  InstallDesktopPlatform(ToDesktopOptions(options));
  RegisterContent();
  World::Current().LoadScene("SplashScene");
}
