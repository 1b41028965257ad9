/*
 * Plays sounds by key on one object's own source, with variants drawn by AudioManager, and mutes
 * that source between the pause and continue events. SetAudioEnable sets the loop flag before it
 * starts its sound.
 */
#include "game/core/audio/audio_object_controller.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/events.h"

void AudioObjectController::OnStart() {
  RegisterListener(this, EventID::PauseGame, &AudioObjectController::OnPauseGame);
  RegisterListener(this, EventID::ContinueGame, &AudioObjectController::OnContinueGame);
}

void AudioObjectController::ShotAudioClip(eSoundName name) {
  const AudioClip clip = AudioManager::Instance()->GetAudioClip(name);
  // A key without clips leaves the present sound playing.
  if (!clip) return;
  audioSource->clip = clip;
  audioSource->Play();
}

void AudioObjectController::ShotAudioClipNoAdd(eSoundName name) {
  audioSource->PlayOneShot(AudioManager::Instance()->GetAudioClip(name));
}

void SetAudioEnable::OnEnable() {
  if (!audioControl) return;
  audioControl->SetLoop(isLoop);
  audioControl->ShotAudioClip(soundName);
}
