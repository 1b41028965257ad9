/*
 * Keeps local time as a plain count of seconds and converts it to and from calendar fields with
 * the UTC functions timegm and gmtime_r, so no daylight saving shift enters the arithmetic. Only
 * FromSystemClock consults the device's zone. Parse leans on From and ToString to check its input.
 */
#include "engine/base/date_time.h"

#include <fmt/core.h>

#include <cstdio>
#include <ctime>

namespace {

// The seconds are already local, so they are broken down without a time zone.
std::tm Fields(int64_t seconds) {
  const std::time_t time = seconds;
  std::tm fields{};
  gmtime_r(&time, &fields);
  return fields;
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  std::tm fields{
      .tm_sec = second, .tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
  // timegm carries fields out of range into the next ones: February 30 of 2023 becomes March 2.
  return {timegm(&fields)};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
  const DateTime date = From(year, month, day, hour, minute, second);
  // Writing it back catches stray characters and fields out of range alike.
  const bool wholeFields = text.size() == 10 || text.size() == 16 || text.size() == 19;
  // A bare "2024-05-01" leaves the time at zero and matches the start of "2024-05-01 00:00:00";
  // "2023-02-30" comes back as March 2 and is refused.
  return wholeFields && date.ToString().starts_with(text) ? std::optional(date) : std::nullopt;
}

DateTime DateTime::FromSystemClock() {
  const std::time_t now = std::time(nullptr);
  std::tm fields{};
  localtime_r(&now, &fields);
  // Two hours east of UTC this adds 7200.
  return {now + fields.tm_gmtoff};
}

int DateTime::Year() const { return Fields(seconds).tm_year + 1900; }
int DateTime::Month() const { return Fields(seconds).tm_mon + 1; }
int DateTime::Day() const { return Fields(seconds).tm_mday; }
int DateTime::DayOfYear() const { return Fields(seconds).tm_yday + 1; }
DateTime DateTime::Midnight() const { return From(Year(), Month(), Day()); }

std::string DateTime::ToString() const {
  const std::tm fields = Fields(seconds);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), fields.tm_hour, fields.tm_min,
                     fields.tm_sec);
}
