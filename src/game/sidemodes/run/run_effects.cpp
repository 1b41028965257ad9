#include "game/sidemodes/run/run_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"

void VFXController::PlayParticle(bool play) {
  if (play) {
    particleSys->Play();
  } else {
    particleSys->Stop();
  }
}

void VFXController::PlayAudio() {
  if (audioSource) audioSource->Play();
}

void VFXController::StopAudio() {
  if (audioSource) audioSource->Stop();
}

void SmokeJumpUpController::SetRotateSmoke(float x, float y) {
  smokeRotateTrans->SetRotation((Vec2{x, y} - smokeRotateTrans->LocalPosition()).Angle() - 90);
}
