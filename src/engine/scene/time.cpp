/*
 * Answers from the run's one Clock, made on first use; nothing here moves it on.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/scene/clock.h"
#include "engine/scene/per_run.h"

namespace Time {
namespace {

// Shorter steps would never catch up with the frame.
constexpr float kShortestFixedDelta = 0.0005f;

Clock& Get() { return PerRun<Clock>(); }

}  // namespace

float Delta() { return Get().inFixedStep ? Get().fixedDelta : Get().delta; }
float RealDelta() { return Get().realDelta; }
double Now() { return Get().now; }
double RealNow() { return Get().realNow; }
int64_t Frame() { return Get().frame; }

float Scale() { return Get().scale; }
void SetScale(float scale) { Get().scale = std::max(scale, 0.f); }

float FixedDelta() { return Get().fixedDelta; }
void SetFixedDelta(float seconds) { Get().fixedDelta = std::max(seconds, kShortestFixedDelta); }
float FixedShare() { return std::clamp(static_cast<float>(Get().unstepped / Get().fixedDelta), 0.f, 1.f); }

DateTime Date() {
  return Get().startDate ? Get().startDate->AddSeconds(static_cast<int64_t>(RealNow())) : DateTime::FromSystemClock();
}
// Stores the date at real time 0: noon set at 90 s is kept as 11:58:30, and Date adds the seconds
// back.
void SetDate(DateTime date) { Get().startDate = date.AddSeconds(-static_cast<int64_t>(RealNow())); }

}  // namespace Time
