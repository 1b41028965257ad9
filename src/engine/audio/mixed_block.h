#pragma once

#include <span>

// One block of what a device plays, as left and right samples in turn at the mixer's rate: the whole mix and the two
// groups that it is the sum of, each as it is heard in it; and, a value a frame, the gain by which the music was
// turned down to make room for the effects.
struct MixedBlock {
  std::span<const float> mix;
  std::span<const float> music;
  std::span<const float> effects;
  std::span<const float> musicGain;
};
