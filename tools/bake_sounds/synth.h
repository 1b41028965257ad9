#pragma once

#include <cstdint>
#include <string_view>

#include "recipe.h"
#include "samples.h"

// Random numbers that depend on a name alone, so that a recipe bakes to the same sound every time.
class Dice {
 public:
  explicit Dice(std::string_view name) {
    for (char letter : name) state_ = state_ * 31 + static_cast<uint8_t>(letter);
  }

  // Between -1 and 1.
  float Roll() {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<float>(state_ >> 40) / (1 << 23) - 1;
  }

 private:
  uint64_t state_ = 1;
};

// What a layer plays where it has no `hz` or `len` of its own. `detune` multiplies its pitch and its filters.
struct Touch {
  float hertz = 440;
  float seconds = 0;
  float detune = 1;
};

// Adds a `tone`, `strike`, `string`, `noise` or `voice` line to the mix, with its repeats.
void AddLayer(Samples& mix, const Line& layer, const Touch& touch, Dice& dice);
