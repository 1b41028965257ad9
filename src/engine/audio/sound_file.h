#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sample_stream.h"

// Reads a baked clip (Ogg Vorbis) from its file, a block at a time, from the clip's first frame to its last. A tune is
// heard through one of these, and an effect is read whole through one before it is needed.
//
// A loop's file runs on past the loop's end into a copy of its start, encoded with the end. A lossy codec gives the
// two copies of the start slightly different noise, which would step at the seam, so the start is read as a blend
// that begins with the run-on copy and ends with the start itself.
class SoundFile final : public SampleStream {
 public:
  // Throws an error that names the file if it can't be read.
  explicit SoundFile(const AudioClip& clip);
  ~SoundFile() override;
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  int Channels() const override { return channels_; }
  int Rate() const override { return rate_; }
  size_t Read(std::span<int16_t> out) override;
  void Rewind() override;

  // All of the clip at once.
  static Pcm ReadWhole(const AudioClip& clip);

 private:
  struct Decoder;

  // As many whole frames as fit, from wherever the file stands; returns how many.
  size_t Decode(std::span<int16_t> out);
  void ReadRunOn();
  void Blend(std::span<int16_t> out, size_t frames) const;

  std::string path_;
  std::vector<int16_t> runOn_;
  int64_t lead_ = 0;
  int64_t frames_ = 0;
  // Frames read since the clip's first.
  int64_t read_ = 0;
  std::unique_ptr<Decoder> decoder_;
  int channels_ = 0;
  int rate_ = 0;
};
