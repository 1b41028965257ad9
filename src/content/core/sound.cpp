/*
 * Adds the audio components and links them to the AudioSources they use: two speakers for the
 * manager, and a spatial voice for each thing in the world.
 */
#include "content/core/sound.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/audio/mixer_audio_manager.h"

void BuildAudioManager(Object& root) {
  auto& manager = root.Add<AudioManager>();
  manager.mixerAudioManager = root.Add<MixerAudioManager>();
  manager.soundSpeaker = root.AddChild("soundSpeaker").Add<AudioSource>();
  manager.musicSpeaker = root.AddChild("musicSpeaker").Add<AudioSource>();
  manager.musicSpeaker->group = AudioGroup::Music;
}

AudioObjectController& AddVoice(Object& object) {
  auto& voice = object.Add<AudioObjectController>();
  voice.audioSource = object.Add<AudioSource>();
  voice.audioSource->spatial = true;
  return voice;
}

// Brings its own voice, so the object needs no AddVoice beforehand; that would add a second
// controller and source.
SetAudioEnable& AddSoundOnEnable(Object& object, eSoundName sound, bool loop) {
  auto& player = object.Add<SetAudioEnable>();
  player.audioControl = AddVoice(object);
  player.soundName = sound;
  player.isLoop = loop;
  return player;
}
