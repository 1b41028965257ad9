#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/look_ahead_gain.h"
#include "engine/audio/mixed_block.h"
#include "engine/audio/packed_sound.h"

// Sums voices into the stereo stream that a device plays. The main thread tells it once a frame what should be
// sounding, and the device's thread pulls from it. A voice plays from its packed samples in memory or else from its
// clip's file, either read a block at a time on the device's thread, so the main thread never waits on a file. Every
// change of volume glides, so nothing clicks. Copies of one sound that start together are summed as different sounds
// would be. Under an effect that rewards or warns the music steps back, for long enough that the effect is heard
// over it. The mix is heard a few milliseconds late, so that its limiter knows each peak before it comes: where the
// music and the effects together would pass the ceiling, it turns the music down first, and only a pile of effects
// that passes it on its own turns everything down.
class Mixer {
 public:
  static constexpr int kRate = 44100;
  // In full scale: -2 dBFS. The limiter keeps every sample at or under it, and the peaks between samples stay under
  // -1 dB of full scale.
  static constexpr float kCeiling = 0.794f;
  // What the mix is heard later than it is summed, in frames: 5 ms.
  static constexpr size_t kLookAhead = kRate / 200;
  // How far the music steps back while an effect that stands out sounds, and for this long after it begins: a
  // short-term loudness window, 3 s, which is what a listener weighs a moment's loudness by.
  static constexpr float kStepBackDecibels = -5;
  static constexpr float kStepBackSeconds = 3;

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
    // An effect that rewards or warns: the music steps back for it.
    bool standsOut = false;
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
  void StepBack(size_t frames);
  void Limit(std::span<float> out);

  // Guards only the hand-over of the voices; the channels belong to the mixing thread.
  std::mutex mutex_;
  std::vector<Voice> wanted_;
  bool changed_ = false;

  std::vector<std::unique_ptr<Channel>> channels_;
  // The block's two groups, and the music's gain on each frame: first as it steps back, then as it is heard.
  std::vector<float> music_;
  std::vector<float> effects_;
  std::vector<float> musicGains_;
  // The last kLookAhead frames of each group and of the music's gain, still to be heard; `ahead_` is the oldest.
  std::vector<float> musicAhead_ = std::vector<float>(2 * kLookAhead);
  std::vector<float> effectsAhead_ = std::vector<float>(2 * kLookAhead);
  std::vector<float> stepBackAhead_ = std::vector<float>(kLookAhead, 1);
  size_t ahead_ = 0;
  // In decibels, and the frame until which it holds.
  float stepBack_ = 0;
  int64_t stepBackUntil_ = 0;
  // What the limiter turns the music down by, and then the whole mix.
  LookAheadGain<kLookAhead> musicLimit_;
  LookAheadGain<kLookAhead> limit_;
  Listener listener_;
  std::atomic<int64_t> framesMixed_ = 0;
  std::atomic<int64_t> framesLimited_ = 0;
};
