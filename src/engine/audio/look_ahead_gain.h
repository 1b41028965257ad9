#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// A gain that knows what each frame needs `kAhead` frames before the frame is heard, as a limiter does that hears the
// mix a little late. It bends down over those frames, so that it has reached what a peak needs when the peak comes
// and never jumps, and lets go gradually after it. It is never more than what any frame heard needs.
template <size_t kAhead>
class LookAheadGain {
 public:
  // `rise` is the share of the way back to 1 that it goes each frame while nothing holds it down.
  explicit LookAheadGain(float rise) : rise_(rise) { lowest_.fill(1); }

  // Takes what the newest frame needs, from 0 to 1, and gives the gain for the frame `kAhead` frames older.
  float Next(float needed) {
    if (count_ > 0 && At(0).frame + static_cast<int64_t>(kAhead) < frame_) {
      first_ = (first_ + 1) % kCandidates;
      --count_;
    }
    // A candidate no lower than the newest can never be the lowest of a window again.
    while (count_ > 0 && At(count_ - 1).needed >= needed) --count_;
    At(count_++) = {frame_, needed};
    // The lowest that the heard frame or any of the `kAhead` after it needs, averaged over the last `kAhead`
    // frames: each of those looked at least as far ahead as the heard frame, so the average is low enough for it.
    const float lowest = At(0).needed;
    sum_ += lowest - lowest_[next_];
    lowest_[next_] = lowest;
    next_ = (next_ + 1) % kAhead;
    ++frame_;
    gain_ = std::min(static_cast<float>(sum_ / kAhead), gain_ + (1 - gain_) * rise_);
    return gain_;
  }

 private:
  struct Candidate {
    int64_t frame = 0;
    float needed = 1;
  };
  static constexpr size_t kCandidates = kAhead + 1;

  Candidate& At(size_t i) { return candidates_[(first_ + i) % kCandidates]; }

  // What the frames of the window need, rising from the lowest: a ring of `count_` from `first_`.
  std::array<Candidate, kCandidates> candidates_{};
  size_t first_ = 0;
  size_t count_ = 0;
  // The last `kAhead` lowest values and their sum.
  std::array<float, kAhead> lowest_{};
  size_t next_ = 0;
  double sum_ = kAhead;
  int64_t frame_ = 0;
  float gain_ = 1;
  float rise_;
};
