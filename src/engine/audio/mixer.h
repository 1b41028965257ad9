#pragma once

#include <mutex>
#include <span>

#include "engine/audio/audio_clip.h"

// Sums voices into the stereo stream that a device plays. The main thread tells it once a frame what should be
// sounding, and the device's thread pulls from it. Every change of volume glides, so nothing clicks, and a limiter
// keeps a pile of sounds from clipping.
class Mixer {
 public:
  static constexpr int kRate = 44100;

  struct Voice {
    // A new id starts from the beginning of its samples.
    uint64_t id = 0;
    std::shared_ptr<const Pcm> pcm;
    float left = 1;
    float right = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
  };

  // Voices that are no longer listed fade out and end.
  void SetVoices(std::vector<Voice> voices);
  // Fills `out` with frames of a left and a right sample, between -1 and 1.
  void Mix(std::span<float> out);

 private:
  struct Channel {
    Voice voice;
    double position = 0;
    // The gains reached so far.
    float left = 0;
    float right = 0;
    bool dropped = false;
  };

  static void Add(Channel& channel, std::span<float> out);
  void Limit(std::span<float> out);

  std::mutex mutex_;
  std::vector<Channel> channels_;
  float limiterGain_ = 1;
};
