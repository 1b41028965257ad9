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

class PackedSound;

// A handle to a baked sound, cheap to copy and compare. Its length is known without a device and without opening its
// file. Once a device is open, a short clip is decoded into memory behind the curtain of each scene that plays it
// (Audio::SetSceneEffects); a long one, a tune, is always heard from its file a block at a time. An empty clip tests
// false and plays nothing.
class AudioClip {
 public:
  // Longer clips are never held in memory: a tune, a victory, a scream, a voice's line, a monster's roar, a jump. They
  // play now and then, and a voice heard from its file holds its decoder only while it plays, where their samples would
  // take 4.9 of the 5.4 MB of a night's effects for as long as it lasts. What plays again and again in a moment, a
  // step, a coin, a click, a hit, is shorter, and is not opened anew each time.
  static constexpr float kLongestInMemory = 0.6f;

  AudioClip() = default;

  // The baked sound of that name. An unknown one is a failure and gives an empty clip.
  static AudioClip Named(std::string_view name);
  // That clip and its further variants, "<name>.2", "<name>.3" and so on. Empty, and a failure, without the first.
  static std::vector<AudioClip> Variants(std::string_view name);
  // Every clip baked from that recipe file, such as "interface".
  static std::vector<AudioClip> FromRecipeFile(std::string_view file);
  // Every clip named so far in this run.
  static std::vector<AudioClip> AllNamed();

  explicit operator bool() const { return file_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  std::string Name() const;
  // Where its file lies, and how many frames the file holds before the clip's first: a loop's file starts with the
  // end of the loop, so that it was encoded without a seam.
  std::string Path() const;
  int64_t LeadIn() const;
  int64_t Frames() const;
  // Whether it rewards or warns, so that the music steps back for it; its recipe says so.
  bool StandsOut() const;
  // Whether the two are variants of one sound, or the same clip.
  bool IsVariantOf(const AudioClip& other) const;
  // In seconds.
  float Length() const;
  bool IsStreamed() const { return Length() > kLongestInMemory; }
  // Its samples, packed, once they are in memory; until then, and always for a streamed clip, null.
  std::shared_ptr<const PackedSound> Samples() const;
  // Keeps the samples, or with null lets them go once no voice plays them. Whoever decoded them calls this, on any
  // thread.
  void SetSamples(std::shared_ptr<const PackedSound> sound) const;

 private:
  struct File;
  struct Catalogue;

  std::shared_ptr<File> file_;
};
