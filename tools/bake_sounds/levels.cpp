#include "levels.h"

#include <ebur128.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>

namespace {

constexpr float kSilence = -100;
// Loudness is asked for after every stretch of this many frames.
constexpr size_t kStride = 441;

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

Meter MeterFor(const Channels& channels, int mode, unsigned long windowMilliseconds) {
  ebur128_state* state = ebur128_init(static_cast<unsigned>(channels.size()), kSampleRate, mode);
  if (!state) throw std::runtime_error("the loudness meter can't start");
  const int windowSet = windowMilliseconds > 0 ? ebur128_set_max_window(state, windowMilliseconds) : EBUR128_SUCCESS;
  if (windowSet != EBUR128_SUCCESS && windowSet != EBUR128_ERROR_NO_CHANGE) {
    ebur128_destroy(&state);
    throw std::runtime_error("the loudness meter can't take that window");
  }
  return {state, [](ebur128_state* meter) { ebur128_destroy(&meter); }};
}

// Feeds the frames from `first` on, up to `count` of them, to the meter.
void Feed(ebur128_state* meter, const Channels& channels, size_t first, size_t count) {
  std::vector<float> frames(count * channels.size());
  for (size_t i = 0; i < count; ++i) {
    for (size_t side = 0; side < channels.size(); ++side)
      frames[i * channels.size() + side] = channels[side][first + i];
  }
  ebur128_add_frames_float(meter, frames.data(), count);
}

float Finite(double loudness) { return std::isfinite(loudness) ? static_cast<float>(loudness) : kSilence; }

float Decibels(float gain) { return 20 * std::log10(std::max(gain, 1e-5f)); }

size_t FrameCount(const Channels& channels) { return channels.front().size(); }

// For each frame, the gain that brings its loudest side down to `ceiling`, full scale being 1.
std::vector<float> GainsNeeded(const Channels& channels, float ceiling) {
  std::vector<float> gains(FrameCount(channels), 1);
  for (const Samples& side : channels) {
    for (size_t i = 0; i < side.size(); ++i) {
      if (std::abs(side[i]) > ceiling) gains[i] = std::min(gains[i], ceiling / std::abs(side[i]));
    }
  }
  return gains;
}

// The lowest of each frame's gain and the gains of the `ahead` frames after it.
std::vector<float> LowestAhead(const std::vector<float>& gains, size_t ahead, bool loops) {
  const size_t count = gains.size();
  const auto gainAt = [&](size_t i) { return i < count ? gains[i] : loops ? gains[i % count] : 1.0f; };
  std::vector<float> lowest(count);
  std::deque<size_t> rising;
  for (size_t i = 0; i < count + ahead; ++i) {
    while (!rising.empty() && gainAt(rising.back()) >= gainAt(i)) rising.pop_back();
    rising.push_back(i);
    if (rising.front() + ahead < i) rising.pop_front();
    if (i >= ahead) lowest[i - ahead] = gainAt(rising.front());
  }
  return lowest;
}

// Averages each gain with the `span - 1` before it. Each of those looked at least as far ahead as this frame, so the
// average still brings it down far enough, and the gain bends smoothly on its way down.
std::vector<float> Smoothed(const std::vector<float>& lowest, size_t span, bool loops) {
  const size_t count = lowest.size();
  const auto before = [&](size_t i, size_t back) {
    if (i >= back) return lowest[i - back];
    return loops ? lowest[(i + count - back % count) % count] : lowest.front();
  };
  std::vector<float> smooth(count);
  double sum = 0;
  for (size_t back = 0; back < span; ++back) sum += before(0, back);
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) sum += lowest[i] - before(i, span);
    smooth[i] = static_cast<float>(sum / static_cast<double>(span));
  }
  return smooth;
}

// Lets the gain rise again gradually, never above what each frame allows. A loop goes round twice, so that its start
// knows how its end left the gain.
void Release(std::vector<float>& gains, float seconds, bool loops) {
  const float rise = 1 - std::exp(-1 / (seconds * kSampleRate));
  float gain = 1;
  for (int lap = 0; lap < (loops ? 2 : 1); ++lap) {
    for (float& allowed : gains) {
      gain = std::min(allowed, gain + (1 - gain) * rise);
      if (lap + 1 == (loops ? 2 : 1)) allowed = gain;
    }
  }
}

}  // namespace

float IntegratedLoudness(const Channels& channels) {
  const Meter meter = MeterFor(channels, EBUR128_MODE_I, 0);
  Feed(meter.get(), channels, 0, FrameCount(channels));
  double loudness = 0;
  ebur128_loudness_global(meter.get(), &loudness);
  return Finite(loudness);
}

float LoudestStretch(const Channels& channels, float seconds) {
  const auto window = static_cast<unsigned long>(std::lround(seconds * 1000));
  const Meter meter = MeterFor(channels, EBUR128_MODE_M, std::max(window, 400ul));
  float loudest = kSilence;
  for (size_t first = 0; first < FrameCount(channels); first += kStride) {
    Feed(meter.get(), channels, first, std::min(kStride, FrameCount(channels) - first));
    double loudness = 0;
    if (ebur128_loudness_window(meter.get(), window, &loudness) == EBUR128_SUCCESS) {
      loudest = std::max(loudest, Finite(loudness));
    }
  }
  return loudest;
}

float TruePeak(const Channels& channels) {
  const Meter meter = MeterFor(channels, EBUR128_MODE_TRUE_PEAK, 0);
  Feed(meter.get(), channels, 0, FrameCount(channels));
  double highest = 0;
  for (unsigned side = 0; side < channels.size(); ++side) {
    double peak = 0;
    ebur128_true_peak(meter.get(), side, &peak);
    highest = std::max(highest, peak);
  }
  return Decibels(static_cast<float>(highest));
}

float BrightShare(const Channels& channels) {
  constexpr float kEdge = 2000;
  constexpr float kButterworth = 0.7071f;
  double all = 0;
  double bright = 0;
  for (const Samples& side : channels) {
    // Two filters in a row cut the low side off steeply.
    Filter first;
    Filter second;
    first.Tune(kEdge, kButterworth);
    second.Tune(kEdge, kButterworth);
    for (float sample : side) {
      const float high = second.Run(first.Run(sample).high).high;
      all += double{sample} * sample;
      bright += double{high} * high;
    }
  }
  return all > 0 ? static_cast<float>(bright / all) : 0;
}

float LimitPeaks(Channels& channels, float ceiling, float release, bool loops, float margin) {
  constexpr float kLookAhead = 0.002f;
  constexpr int kTries = 4;
  constexpr float kStep = 0.05f;
  const size_t ahead = SampleCount(kLookAhead);
  const Channels original = channels;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::vector<float> gains =
        Smoothed(LowestAhead(GainsNeeded(original, GainOf(ceiling - margin)), ahead, loops), ahead, loops);
    Release(gains, release, loops);
    channels = original;
    for (Samples& side : channels) {
      for (size_t i = 0; i < side.size(); ++i) side[i] *= gains[i];
    }
    const float over = TruePeak(channels) - ceiling;
    if (over <= 0) break;
    margin += over + kStep;
  }
  return margin;
}
