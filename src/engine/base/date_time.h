#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A reading of the device's local clock. Time::Date() gives the present one.
struct DateTime {
  static constexpr int64_t kSecondsPerDay = 86400;

  // Since 1970-01-01 00:00 on that clock.
  int64_t seconds = 0;

  static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // "YYYY-MM-DD", optionally followed by " HH:MM" or " HH:MM:SS".
  static std::optional<DateTime> Parse(std::string_view text);
  static DateTime FromSystemClock();

  int Year() const;
  int Month() const;      // From 1.
  int Day() const;        // From 1.
  int DayOfYear() const;  // From 1.
  DateTime Midnight() const;
  DateTime AddSeconds(int64_t count) const { return {seconds + count}; }
  DateTime AddDays(int count) const { return AddSeconds(count * kSecondsPerDay); }
  // "YYYY-MM-DD HH:MM:SS".
  std::string ToString() const;

  auto operator<=>(const DateTime&) const = default;
};
