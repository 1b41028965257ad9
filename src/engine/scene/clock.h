#pragma once

#include <optional>

#include "engine/base/date_time.h"

// The numbers behind Time. Only the Engine advances them.
struct Clock {
  int64_t frame = 0;
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  float fixedDelta = 0.02f;
  // Game time that the fixed steps have not covered yet.
  double unstepped = 0;
  bool inFixedStep = false;
  // The date when realNow was 0; none while the system's clock is followed.
  std::optional<DateTime> startDate;
};
