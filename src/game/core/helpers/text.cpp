/*
 * Builds short display strings from counts and seconds, strips carriage returns and folds a dotted
 * version into one integer. The functions keep no state, and both clock formats share one
 * conversion to whole seconds.
 */
#include "game/core/helpers/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
// Largest first, because AbbreviateNumber takes the first unit that fits.
constexpr std::pair<int64_t, char> kUnits[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};

int64_t WholeSeconds(float time) { return static_cast<int64_t>(std::max(0.f, time)); }

}  // namespace

std::string AbbrevationUtility::AbbreviateNumber(int number) {
  // Widened before abs, as the magnitude of the lowest int does not fit in an int.
  const int64_t size = std::abs(int64_t{number});
  for (const auto& [unit, suffix] : kUnits) {
    if (size < unit) continue;
    // The tenth is the remainder divided by a tenth of the unit: 1'999 gives 1 and 999 / 100 = 9,
    // so 1.9K. The sign is added apart, since size has lost it.
    return fmt::format("{}{}.{}{}", number < 0 ? "-" : "", size / unit, size % unit / (unit / 10), suffix);
  }
  return std::to_string(number);
}

std::string AbbrevationUtility::AbbrevationTimeHMS(float time) {
  const int64_t seconds = WholeSeconds(time);
  return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string AbbrevationUtility::AbbrevationTimeAuto(float time) {
  const int64_t seconds = WholeSeconds(time);
  return seconds >= kHour ? AbbrevationTimeHMS(time) : fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

float AbbrevationUtility::RoundToFloatDecimal(float value, int decimals) {
  // A negative count of decimals is taken as 0.
  const double power = std::pow(10.0, std::max(0, decimals));
  return static_cast<float>(std::nearbyint(value * power) / power);
}

std::string APIExtention::CorrectString(std::string input) {
  std::erase(input, '\r');
  return input;
}

int Veltrix::Utility::VersionNumberOf(std::string_view version) {
  int number = 0;
  // For "1.x.3" the number goes 1, 10, 103.
  for (std::string_view part : Split(version, '.')) number = number * 10 + ParseInt(part).value_or(0);
  return number;
}

int Veltrix::Utility::GetVersionNumber() { return VersionNumberOf(Platform::Current().device->AppVersion()); }
