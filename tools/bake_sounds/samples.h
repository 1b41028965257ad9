#pragma once

#include <cmath>
#include <numbers>
#include <vector>

constexpr int kSampleRate = 44100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// One channel of sound, with full scale at 1.
using Samples = std::vector<float>;
// A whole clip: one channel, or left and right.
using Channels = std::vector<Samples>;

inline size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
inline float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }
inline float RatioOf(float semitones) { return std::exp2(semitones / 12); }

// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
 public:
  struct Output {
    float low;
    float band;
    float high;
  };

  void Tune(float hertz, float q);

  Output Run(float input) {
    const float high = (input - (damping_ + warp_) * band_ - low_) * scale_;
    const float band = warp_ * high + band_;
    const float low = warp_ * band + low_;
    band_ = warp_ * high + band;
    low_ = warp_ * band + low;
    return {low, band * damping_, high};
  }

 private:
  float warp_ = 0;
  float damping_ = 1;
  float scale_ = 1;
  float band_ = 0;
  float low_ = 0;
};

// Adds `source` to `mix` from that second on; the mix grows as needed.
void MixInto(Samples& mix, const Samples& source, float start, float gain);
void Amplify(Samples& samples, float gain);
float Peak(const Samples& samples);
// The RMS level of the loudest stretch of that many seconds, with deep bass discounted as the ear does.
float Loudness(const Samples& samples, float window);

void RemoveRumble(Samples& samples);
// Adds the echo of a glass hall, and its tail. Left and right differ in `side`, which makes the hall wide.
void AddRoom(Samples& samples, float amount, int side);
// Lays whatever rings on past `length` over the beginning, so that the end runs into the start without a seam.
void FoldIntoLoop(Samples& samples, size_t length);
// The number of samples before the sound has died away.
size_t AudibleLength(const Samples& samples);
// Cuts or pads to `length` and fades the last moment out.
void EndAt(Samples& samples, size_t length);
