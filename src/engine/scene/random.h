#pragma once

// The run's random numbers, as functions in a namespace: no class.

#include <stdexcept>

#include "engine/base/rng.h"

// The run's one stream of random numbers, started from the seed.
namespace Random {

Rng& Stream();

inline float Value() { return Stream().Value(); }
// Both ends are included.
inline float Range(float low, float high) { return Stream().Range(low, high); }
// `end` is excluded.
inline int Range(int low, int end) { return Stream().Range(low, end); }
inline Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }

// One element of a list or array, which must not be empty.
template <class List>
auto Pick(const List& list) {
  if (std::empty(list)) throw std::out_of_range("picked from an empty list");
  return std::begin(list)[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
