#include "game/sidemodes/run/run_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/core/pooling/pooling_manager.h"

Ref<Object> ShowRunEffect(ePrefabPool effect, Vec2 position, Ref<Object> parent) {
  constexpr float kSeconds = 3;
  const Ref<BasePooling> item = PoolingManager::Instance()->GetObject(effect, {.parent = parent, .position = position});
  if (!item) return nullptr;
  item->Disable(kSeconds);
  return item->GetObject();
}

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
