#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Sound in memory: 16-bit samples, left and right in turn when there are two channels.
struct Pcm {
  int channels = 1;
  int rate = 0;
  std::vector<int16_t> samples;
};

// A handle to a baked sound, cheap to copy and compare. Its length is known without a device; its samples are read
// only when something is to be heard. An empty clip tests false and plays nothing.
class AudioClip {
 public:
  AudioClip() = default;

  // The asset "sounds/<name>.wav". A missing or malformed one is a failure and gives an empty clip.
  static AudioClip Named(std::string_view name);
  // That clip and its further variants, "<name>.2", "<name>.3" and so on. Empty, and a failure, without the first.
  static std::vector<AudioClip> Variants(std::string_view name);

  explicit operator bool() const { return file_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  std::string Name() const;
  // In seconds.
  float Length() const;
  std::shared_ptr<const Pcm> Samples() const;

 private:
  struct File;

  std::shared_ptr<File> file_;
};
