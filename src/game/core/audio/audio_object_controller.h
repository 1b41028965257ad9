#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/audio/audio_names.h"

// The voice of one object: its footsteps, its cries, its hum. It falls silent while the game is paused.
class AudioObjectController : public Component {
 public:
  Ref<AudioSource> audioSource;

  // Makes the sound the source's clip, in place of the last, and starts it. It repeats if the source loops.
  void ShotAudioClip(eSoundName name);
  // Plays the sound once, over whatever plays.
  void ShotAudioClipNoAdd(eSoundName name);

  void SetLoop(bool loop) { audioSource->loop = loop; }
  void StopAudioClip() { audioSource->Stop(); }
  void Play() { audioSource->Play(); }
  // Nothing in the game calls this.
  void SetAudioSource() { audioSource = Get<AudioSource>(); }

  void OnStart() override;

 private:
  void OnPauseGame() { audioSource->mute = true; }
  void OnContinueGame() { audioSource->mute = false; }
};

// Plays a sound whenever its object is switched on.
class SetAudioEnable : public Component {
 public:
  Ref<AudioObjectController> audioControl;
  eSoundName soundName = eSoundName::None;
  bool isLoop = false;

  void OnEnable() override;
};
