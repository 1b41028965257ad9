/*
 * Sends log lines to one spdlog logger, made on first use, once the mute flag and the level have
 * both let them through.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Log {
namespace {

bool isMuted = false;

spdlog::logger& Logger() {
  static const auto logger = [] {
    auto made = spdlog::stderr_color_mt("pimbolo");
    made->set_pattern("%T %^%l%$: %v");
    return made;
  }();
  return *logger;
}

spdlog::level::level_enum Convert(Level level) {
  // Indexed by Level, so the order must follow that enum; the assert catches a missing entry but
  // not two swapped ones.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                   spdlog::level::off};
  static_assert(std::size(kLevels) == static_cast<size_t>(Level::Off) + 1);
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void SetLevel(Level level) { Logger().set_level(Convert(level)); }

void SetMuted(bool muted) { isMuted = muted; }

void Write(Level level, fmt::string_view format, fmt::format_args args) {
  // Tested before formatting, so a dropped line costs no formatting.
  if (!isMuted && Logger().should_log(Convert(level))) Logger().log(Convert(level), fmt::vformat(format, args));
}

}  // namespace Log
