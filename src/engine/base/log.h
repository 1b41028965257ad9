#pragma once

// The log, as functions in a namespace: no class.

#include <fmt/core.h>

#include <string_view>

// The log goes to standard error. A line in it is not a failure (see failure.h).
namespace Log {

enum class Level { Info, Warning, Error, Off };

// Lines below this level are dropped.
void SetLevel(Level level);
// While muted every line is dropped, whatever the level.
void SetMuted(bool muted);
void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Log
