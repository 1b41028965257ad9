/*
 * Writes volumes to the mixer groups in decibels, at once or through a tween. Each group has one
 * slot in fades_, and its tween is killed before a new level or fade, so two never compete.
 */
#include "game/core/audio/mixer_audio_manager.h"

#include "engine/base/log.h"

namespace {

// A volume of 1 gives 0 dB, 0.5 about -6 and 0.1 gives -20. Zero has no logarithm, and anything
// above 1 counts as 1.
float DecibelsOf(float volume) { return volume > 0 ? 20 * std::log10(std::min(volume, 1.f)) : Audio::kSilentDecibels; }

}  // namespace

void MixerAudioManager::FadeMasterVolume(float volume, float duration, Callback<> callback) {
  FadeGroup(AudioGroup::Master, volume, duration, std::move(callback));
}

void MixerAudioManager::FadeMusicVolume(float volume, float duration, Callback<> callback) {
  FadeGroup(AudioGroup::Music, volume, duration, std::move(callback));
}

void MixerAudioManager::Change(AudioGroup group, float volume) {
  fades_[group].Kill();
  Audio::SetGroupDecibels(group, DecibelsOf(volume));
}

void MixerAudioManager::FadeGroup(AudioGroup group, float volume, float duration, Callback<> callback) {
  const auto set = [group](float decibels) { Audio::SetGroupDecibels(group, decibels); };
  fades_[group].Kill();
  // Starting from the group's present level avoids a jump when a fade is interrupted.
  fades_[group] = Tween::Value(this, Audio::GroupDecibels(group), DecibelsOf(volume), duration, set)
                      .Ease(Ease::Linear)
                      .OnComplete(std::move(callback));
}

float MixerAudioManager::Read(AudioGroup group) {
  const float decibels = Audio::GroupDecibels(group);
  Log::Info("{} volume: {} dB", NameOf(group), decibels);
  return Remap(decibels);
}
