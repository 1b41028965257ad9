/*
 * Turns the command line into either one printed answer or one run of the game. Help and version
 * are answered before any app or window is made; otherwise Play launches the window and steps its
 * loop until the engine wants to quit. A standard exception from the parsing, the launch or a
 * frame ends in main's handler, as one line on stderr and exit code 1.
 */
#include <fmt/core.h>

#include "app/build_info.h"
#include "app/launch.h"
#include "app/window_loop.h"

namespace {

constexpr const char* kHelp = R"(Usage: pimbolo [options]

  --data-dir DIR   where the saves are kept (default: your data folder)
  --assets DIR     where the game's assets are
  --size WxH       the window's size (default: 1280x720)
  --fullscreen     fill the screen
  --seed N         start the random numbers from N
  --help           show this
  --version        show the version

Steer with the arrow keys, WASD or the on-screen stick. The mouse is a finger, and Escape goes back.
)";

void Play(const CommandLine& line) {
  AppOptions options = line.options;
  // No command-line option sets this, so a start that skips Play keeps links from opening a
  // browser.
  options.opensLinks = true;
  const Launch launch = LaunchInWindow(
      options,
      {.title = App::kTitle, .width = options.width, .height = options.height, .fullscreen = line.Has("--fullscreen")});
  for (WindowLoop loop(*launch.app, *launch.display); !Engine::Current().WantsToQuit();) loop.RunFrame();
}

}  // namespace

int main(int argc, char** argv) try {
  // With no operands allowed, a stray word such as "level" is refused as an unknown option.
  const auto line = CommandLine::Parse(argc, argv, {"--fullscreen", "--help", "--version"}, 0);
  if (line.Has("--help")) {
    fmt::print("{}", kHelp);
  } else if (line.Has("--version")) {
    fmt::print("{} {}\n", App::kTitle, kVersion);
  } else {
    Play(line);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "pimbolo: {}\n", error.what());
  return 1;
}
