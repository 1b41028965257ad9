#pragma once

// The clocks, as functions in a namespace: no class.

#include <cstdint>

#include "engine/base/date_time.h"

// The clocks, in seconds. They advance only from frame to frame. Game time runs at the time scale, which scene loads
// leave alone; real time ignores it.
namespace Time {

// The game time that this frame covers; inside a fixed step, that step.
float Delta();
float RealDelta();
// Since the start of the run.
double Now();
double RealNow();
int64_t Frame();

float Scale();
void SetScale(float scale);

// The length of a physics step: 0.02 unless changed.
float FixedDelta();
void SetFixedDelta(float seconds);
// How far this frame lies between the last physics step and the next, from 0 to 1.
float FixedShare();

// The device's local date and time.
DateTime Date();
void SetDate(DateTime date);

}  // namespace Time
