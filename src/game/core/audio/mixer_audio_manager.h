#pragma once

#include <map>

#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "engine/scene/component.h"

// Sets and fades the volumes of the three mixer groups. It takes plain volumes from 0 to 1 and turns them into
// decibels.
class MixerAudioManager : public Component {
 public:
  // These take effect at once and end a fade of that group.
  void ChangeMasterVolume(float volume) { Change(AudioGroup::Master, volume); }
  void ChangeMusicVolume(float volume) { Change(AudioGroup::Music, volume); }
  void ChangeSFXVolume(float volume) { Change(AudioGroup::SoundFX, volume); }

  // Nothing in the game calls this.
  void FadeMasterVolume(float volume, float duration, Callback<> callback = {});
  void FadeMusicVolume(float volume, float duration, Callback<> callback = {});

  // The group's decibels through Remap, which is not the volume that was set.
  // Nothing in the game calls these.
  float GetMusicVolumn() const { return Read(AudioGroup::Music); }
  float GetSoundFXVolumn() const { return Read(AudioGroup::SoundFX); }
  // Silence is 0 and 0 dB is 1.
  static float Remap(float decibels) { return 1 - decibels / Audio::kSilentDecibels; }

 private:
  void Change(AudioGroup group, float volume);
  void FadeGroup(AudioGroup group, float volume, float duration, Callback<> callback);
  static float Read(AudioGroup group);

  std::map<AudioGroup, Tween> fades_;
};
