#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixed_block.h"
#include "engine/audio/packed_sound.h"

// Sums voices into the stereo stream that a device plays. The main thread tells it once a frame what should be
// sounding, and the device's thread pulls from it. A voice plays from its packed samples in memory or else from its
// clip's file, either read a block at a time on the device's thread, so the main thread never waits on a file. Every
// change of volume glides, so nothing clicks. Copies of one sound that start together are summed as different sounds
// would be. The music makes room for the effects: it is turned down under a loud effect, by as much as the effect's
// peaks need beside the tune's, and comes back smoothly once it fades. The mix is heard a few milliseconds late, so
// that the music is already down when an effect's first peak comes. A limiter keeps what is left of a pile of sounds
// from clipping.
class Mixer {
 public:
  static constexpr int kRate = 44100;
  // In full scale. The limiter keeps every sample at or under it.
  static constexpr float kCeiling = 0.84f;
  // What the mix is heard later than it is summed, in frames: 5 ms.
  static constexpr size_t kLookAhead = kRate / 200;
  // The most by which the music makes room for the effects, as a gain.
  static constexpr float kDeepestDuck = 0.35f;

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

  // Given each block as it is played.
  using Listener = std::function<void(const MixedBlock& block)>;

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
  void Add(Channel& channel, std::span<float> group);
  void MakeRoom(std::span<float> out);
  void Limit(std::span<float> out);

  // Guards only the hand-over of the voices; the channels belong to the mixing thread.
  std::mutex mutex_;
  std::vector<Voice> wanted_;
  bool changed_ = false;

  std::vector<std::unique_ptr<Channel>> channels_;
  // The block's two groups and the music's gain on each frame.
  std::vector<float> music_;
  std::vector<float> effects_;
  std::vector<float> musicGains_;
  // The last kLookAhead frames of each group, still to be heard; `ahead_` is the oldest.
  std::vector<float> musicAhead_ = std::vector<float>(2 * kLookAhead);
  std::vector<float> effectsAhead_ = std::vector<float>(2 * kLookAhead);
  size_t ahead_ = 0;
  // The effects' recent peak, falling slowly after it, and the music's gain that makes room for it.
  float effectsPeak_ = 0;
  float musicGain_ = 1;
  float limiterGain_ = 1;
  Listener listener_;
  std::atomic<int64_t> framesMixed_ = 0;
  std::atomic<int64_t> framesLimited_ = 0;
};
