#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/packed_sound.h"

// Sums voices into the stereo stream that a device plays. The main thread tells it once a frame what should be
// sounding, and the device's thread pulls from it. A voice plays from its packed samples in memory or else from its
// clip's file, either read a block at a time on the device's thread, so the main thread never waits on a file. Every
// change of volume glides, so nothing clicks. Copies of one sound that start together are summed as different sounds
// would be, and a limiter keeps a pile of sounds from clipping.
class Mixer {
 public:
  static constexpr int kRate = 44100;
  // In full scale. The limiter keeps every sample at or under it.
  static constexpr float kCeiling = 0.84f;

  struct Voice {
    // A new id starts from the beginning of its samples.
    uint64_t id = 0;
    std::shared_ptr<const PackedSound> sound;
    // Heard from its file when there is no `sound`.
    AudioClip clip;
    float left = 1;
    float right = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool music = false;
  };

  // Given each block as it is played: the whole mix, and what of it is music, interleaved left and right.
  using Listener = std::function<void(std::span<const float> mix, std::span<const float> music)>;

  Mixer();
  ~Mixer();

  // Voices that are no longer listed fade out and end. It returns at once.
  void SetVoices(std::vector<Voice> voices);
  // Fills `out` with frames of a left and a right sample, between -1 and 1.
  void Mix(std::span<float> out);
  // Called on the thread that mixes; while a device plays, set it only under the device's lock.
  void SetListener(Listener listener) { listener_ = std::move(listener); }

  // How many frames it has mixed, and on how many of them the limiter held the sound down.
  int64_t FramesMixed() const { return framesMixed_; }
  int64_t FramesLimited() const { return framesLimited_; }

 private:
  struct Channel;

  void TakeVoices();
  float ShareOfCopy(const Voice& voice) const;
  void Add(Channel& channel, std::span<float> out, std::span<float> music);
  void Limit(std::span<float> out, std::span<float> music);

  // Guards only the hand-over of the voices; the channels belong to the mixing thread.
  std::mutex mutex_;
  std::vector<Voice> wanted_;
  bool changed_ = false;

  std::vector<std::unique_ptr<Channel>> channels_;
  std::vector<float> music_;
  float limiterGain_ = 1;
  Listener listener_;
  std::atomic<int64_t> framesMixed_ = 0;
  std::atomic<int64_t> framesLimited_ = 0;
};
