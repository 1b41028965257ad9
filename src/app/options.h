#pragma once

// The options of a start, from the command line: two records, named for what they hold.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

// How to start the application.
struct AppOptions {
  // Empty: the user's data folder, and the assets that came with the program.
  std::string dataDir;
  std::string assetsDir;
  int width = 1280;
  int height = 720;
  // None: a different run every time.
  std::optional<uint64_t> seed;
  // None: the system's clock.
  std::optional<DateTime> date;
  // Whether links open in the user's browser, rather than only being noted.
  bool opensLinks = false;
};

// The arguments of the game and of the tools that run it.
struct CommandLine {
  // Knows --data-dir, --assets, --size and --seed, and the given switches. Throws one clear line at anything else.
  static CommandLine Parse(int argc, char** argv, const std::vector<std::string>& knownSwitches, size_t mostOperands);
  bool Has(const std::string& name) const;

  AppOptions options;
  std::vector<std::string> switches;
  std::vector<std::string> operands;
};
