/*
 * Mixes, filters, measures and trims single channels of sound held in memory, mostly in place.
 * AddRoom builds its reverberation from Delay lines and lengthens the buffer to hold the tail.
 * FoldIntoLoop can then wrap that tail round to the start, or AudibleLength and EndAt can find
 * where the sound dies away and end it there.
 */
#include "samples.h"

#include <algorithm>
#include <array>

namespace {

// Hands each sample back a fixed number of samples later.
class Delay {
 public:
  explicit Delay(int length) : memory_(length) {}

  // This is the slot that the next In overwrites, so a sample has to be read before In is called.
  float Out() const { return memory_[position_]; }
  void In(float sample) {
    memory_[position_] = sample;
    if (++position_ == memory_.size()) position_ = 0;
  }

 private:
  Samples memory_;
  size_t position_ = 0;
};

// Keeps dying feedback loops out of the denormal range, where arithmetic is very slow.
constexpr float kFloor = 1e-15f;

// Adds to `wet`, so that several calls pile up. Each trip round the delay is muffled and scaled by
// 0.78, so later echoes are duller and the loop dies away.
void AddEchoes(Samples& wet, const Samples& dry, int length) {
  constexpr float kFeedback = 0.78f;
  constexpr float kBrightness = 0.55f;
  Delay delay(length);
  float muffled = 0;
  for (size_t i = 0; i < dry.size(); ++i) {
    muffled += (delay.Out() - muffled) * kBrightness;
    wet[i] += muffled;
    delay.In(dry[i] + muffled * kFeedback + kFloor);
  }
}

// An all-pass filter: it smears the sound in time but leaves the strength of each frequency as it
// was. A lone 1 comes out as -0.6, then 0.64 one delay later, then 0.384.
void Diffuse(Samples& samples, int length) {
  constexpr float kFeedback = 0.6f;
  Delay delay(length);
  for (float& sample : samples) {
    const float fed = sample + delay.Out() * kFeedback;
    sample = delay.Out() - fed * kFeedback;
    delay.In(fed);
  }
}

void CutBelow(Samples& samples, float hertz) {
  Filter filter;
  filter.Tune(hertz, 0.6f);
  for (float& sample : samples) sample = filter.Run(sample + kFloor).high;
}

}  // namespace

void Filter::Tune(float hertz, float q) {
  // The cap keeps the tangent clear of half the sample rate, where it grows without bound.
  warp_ = std::tan(kTurn / 2 * std::min(hertz / kSampleRate, 0.45f));
  damping_ = 1 / q;
  scale_ = 1 / (1 + warp_ * (warp_ + damping_));
}

void MixInto(Samples& mix, const Samples& source, float start, float gain) {
  const size_t offset = SampleCount(start);
  // The mix only ever grows: a source that ends earlier leaves its length alone.
  mix.resize(std::max(mix.size(), offset + source.size()));
  for (size_t i = 0; i < source.size(); ++i) mix[offset + i] += source[i] * gain;
}

void Amplify(Samples& samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

float Peak(const Samples& samples) {
  float peak = kFloor;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Loudness(const Samples& samples, float window) {
  Samples heard = samples;
  CutBelow(heard, 90);
  const size_t count = SampleCount(window);
  double energy = 0;
  double most = kFloor;
  for (size_t i = 0; i < heard.size(); ++i) {
    energy += heard[i] * heard[i];
    if (i >= count) energy -= heard[i - count] * heard[i - count];
    most = std::max(most, energy);
  }
  // Divides by the whole window even if the sound is shorter: 25 samples at 1 in a window of 100
  // give 0.5.
  return static_cast<float>(std::sqrt(most / static_cast<double>(count)));
}

void RemoveRumble(Samples& samples) { CutBelow(samples, 28); }

void AddRoom(Samples& samples, float amount, int side) {
  constexpr std::array kEchoes = {1051, 1201, 1327, 1459, 1583, 1709, 1847, 1993};
  constexpr std::array kDiffusers = {601, 383, 211, 97};
  constexpr float kTailSeconds = 1.5f;
  if (amount <= 0) return;
  // Comes before `wet` is sized, so that the echoes have silence to ring out into.
  samples.resize(samples.size() + SampleCount(kTailSeconds));
  Samples wet(samples.size());
  // Each side gets slightly different delay lengths, so that the echoes of two sides don't
  // coincide.
  for (int length : kEchoes) AddEchoes(wet, samples, length + side * 31);
  for (int length : kDiffusers) Diffuse(wet, length + side * 13);
  CutBelow(wet, 220);
  MixInto(samples, wet, 0, amount / 4);
}

// With a length of 4, sample 9 is added to sample 1. The length must not be 0 if there are
// samples; a shorter sound is padded with silence.
void FoldIntoLoop(Samples& samples, size_t length) {
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

size_t AudibleLength(const Samples& samples) {
  // Peak is never 0, so the threshold stays above 0 and pure silence gives a length of 0.
  const float threshold = Peak(samples) * GainOf(-50);
  size_t length = samples.size();
  while (length > 0 && std::abs(samples[length - 1]) < threshold) --length;
  return length;
}

void EndAt(Samples& samples, size_t length) {
  samples.resize(length);
  // At most a quarter of the sound fades: of 8 samples the last two are scaled by 0.5 and 0. Under
  // 4 samples there is no fade.
  const size_t fade = std::min(SampleCount(0.03f), length / 4);
  for (size_t i = 0; i < fade; ++i) samples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}
