#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

// Plays one clip of its own, which can loop, and any number of one-shots over it. Its settings apply to all of them,
// also while they play. It stops when it stops running, and starts nothing then.
class AudioSource : public Component {
 public:
  AudioClip clip;
  AudioGroup group = AudioGroup::SoundFX;
  float volume = 1;
  // 2 is twice as fast and an octave higher.
  float pitch = 1;
  bool loop = false;
  // Silent, but playing on.
  bool mute = false;

  // A spatial source belongs to a place in the world: it is heard from its side, at full volume up to `minDistance`
  // from the middle of the view and not at all from `maxDistance` on.
  bool spatial = false;
  float minDistance = 7;
  float maxDistance = 22;

  // Starts `clip` from its beginning.
  void Play();
  void PlayOneShot(AudioClip shot, float volumeScale = 1);
  // These three include the one-shots.
  void Stop();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }

  bool IsPlaying() const { return !paused_ && !voices_.empty(); }
  // What it has begun and not finished, oldest first.
  std::vector<AudioClip> PlayingClips() const;
  // How loud it is heard, from 0 to 1, after groups, listener and distance.
  float HeardVolume() const;

  void OnDisable() override { Stop(); }

 private:
  friend class AudioSystem;

  struct Voice {
    uint64_t id;
    AudioClip clip;
    float volume;
    bool oneShot;
    float played = 0;
  };

  void Start(AudioClip sound, float volumeScale, bool oneShot);

  std::vector<Voice> voices_;
  bool paused_ = false;
};
