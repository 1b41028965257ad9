#include "game/sidemodes/run/run_effects.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/core/pooling/pooling_manager.h"

namespace {

// How many of each a brisk run has alive at once: a row of coins glints for as long as an effect lives, and the finish
// throws all its confetti within that time. Making one as it first showed took half as long again as the frames around
// it; a run that asks for more still gets them, made then.
constexpr std::pair<ePrefabPool, int> kEffectsAtOnce[] = {
    {ePrefabPool::VfxCollectCoinLocal, 6},
    {ePrefabPool::ObstacleExplosionVFX, 2},
    {ePrefabPool::SmokeJumpUp, 1},
    {ePrefabPool::SmokeJumpDown, 1},
    {ePrefabPool::ConfettiExplosionVFX, kConfettiBursts},
};

}  // namespace

void PrepareRunEffects() {
  for (const auto& [effect, count] : kEffectsAtOnce) PoolingManager::Instance()->Prepare(effect, count);
}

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
