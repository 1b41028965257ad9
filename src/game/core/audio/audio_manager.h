#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/base/rng.h"
#include "game/core/audio/audio_names.h"
#include "game/core/singleton.h"

class MixerAudioManager;

// Plays the music and the sound effects by key, each time a variant drawn at random, and keeps the mixer in step with
// the saved sound settings. A key's clips are those baked under its name.
class AudioManager : public SingletonComponent<AudioManager> {
 public:
  Ref<MixerAudioManager> mixerAudioManager;
  Ref<AudioSource> musicSpeaker;
  // All effects that belong to no object share this source.
  Ref<AudioSource> soundSpeaker;

  void Shot(eSoundName filename, float volume = 1) { Shot(GetAudioClip(filename), volume); }
  void Shot(const AudioClip& clip, float volume = 1) { soundSpeaker->PlayOneShot(clip, volume); }
  void StopSFX() { soundSpeaker->Stop(); }

  void PlayMusic(eMusicName filename, bool loop = true);
  // Does nothing while the music is switched off.
  void Fade(float volume, float duration = 1);
  // Nothing in the game calls these.
  void PauseMusic() { musicSpeaker->Pause(); }
  void ResumeMusic() { musicSpeaker->Resume(); }
  void StopMusic() { musicSpeaker->Stop(); }
  bool IsSameMusicClip(const AudioClip& clip) const { return clip && musicSpeaker->clip == clip; }

  // Empty for None.
  AudioClip GetAudioClip(eMusicName name) { return Draw(musicTracks_[name]); }
  AudioClip GetAudioClip(eSoundName name) { return Draw(soundTracks_[name]); }

  // These save the setting and apply it.
  void SetMusic(bool value);
  void SetSFX(bool value);
  // Nothing in the game calls this.
  void Mute(bool value);
  void SetMasterVolume(float volume);
  void SetMusicVolume(float volume);
  void SetSFXVolume(float volume);

  // These apply a volume without saving it.
  void ChangeMasterVolume(float volume);
  void ChangeMusicVolume(float volume);
  void ChangeSFXVolume(float volume);

  void OnCreate() override;
  void OnStart() override;

 private:
  using TrackAudio = std::vector<AudioClip>;

  void UpdateKey();
  AudioClip Draw(const TrackAudio& track);

  std::map<eMusicName, TrackAudio> musicTracks_;
  std::map<eSoundName, TrackAudio> soundTracks_;
  // A stream of its own, so that adding a variant doesn't change how a seed plays.
  Rng rng_;
};
