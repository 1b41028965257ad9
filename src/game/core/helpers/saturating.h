#pragma once

// Arithmetic that stops at an int's limits, as functions: no class.

#include <cstdint>

#include "engine/base/math.h"

// Arithmetic for amounts that come from saves and remote records, which may hold anything: it stops at an int's limits.
constexpr int Saturated(int64_t value) { return static_cast<int>(Clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }
constexpr int SaturatingSum(int a, int b) { return Saturated(int64_t{a} + b); }
constexpr int SaturatingProduct(int a, int b) { return Saturated(int64_t{a} * b); }
