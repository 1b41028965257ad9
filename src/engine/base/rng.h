#pragma once

#include <cstdint>

#include "engine/base/math.h"

// A stream of random numbers that is the same on every platform. The rules draw from the run's stream through
// Random; decoration keeps a stream of its own, so that changing an effect does not change how a seed plays.
class Rng {
 public:
  explicit Rng(uint64_t seed = 0) : state_(seed) {}

  uint32_t Next() {
    uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
  }

  // From 0 to 1, both included.
  float Value() { return static_cast<float>(Next() >> 8) / 0xffffff; }
  // Both ends are included.
  float Range(float low, float high) { return Lerp(low, high, Value()); }
  // `end` is excluded; an empty range gives `low`.
  int Range(int low, int end) {
    if (end <= low) return low;
    return static_cast<int>(low + static_cast<int64_t>(static_cast<uint64_t>(int64_t{end} - low) * Next() >> 32));
  }
  Vec2 InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    return Vec2::FromAngle(Range(0.f, 360.f)) * radius;
  }

 private:
  uint64_t state_;
};
