#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sample_stream.h"

// A sound held in memory, packed without loss into less than half the room of its 16-bit samples, and read from its
// start as it plays. Each sample is kept as its difference from the line through the two before it on its channel, in
// a Rice code whose parameter each run of kRun samples picks for itself: synthesised effects change smoothly, so the
// differences are small.
class PackedSound {
 public:
  static constexpr int kRun = 256;

  explicit PackedSound(const Pcm& pcm);

  int Channels() const { return channels_; }
  int Rate() const { return rate_; }
  int64_t Frames() const { return frames_; }
  // What its samples take in memory, in bytes.
  size_t Size() const { return words_.size() * sizeof(uint64_t); }

  // Reads the sound from its first frame, and keeps it while it does.
  class Reader final : public SampleStream {
   public:
    explicit Reader(std::shared_ptr<const PackedSound> sound);

    int Channels() const override { return sound_->channels_; }
    int Rate() const override { return sound_->rate_; }
    size_t Read(std::span<int16_t> out) override;
    void Rewind() override;

   private:
    int16_t Next(int channel);
    uint64_t Ahead() const;
    uint32_t Take(int bits);

    std::shared_ptr<const PackedSound> sound_;
    size_t bit_ = 0;
    int64_t framesRead_ = 0;
    int parameter_ = 0;
    int runLeft_ = 0;
    std::array<int32_t, 2> last_{};
    std::array<int32_t, 2> beforeLast_{};
  };

 private:
  std::vector<uint64_t> words_;
  int channels_ = 1;
  int rate_ = 0;
  int64_t frames_ = 0;
};
