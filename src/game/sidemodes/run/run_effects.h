#pragma once

// The run's effects: two classes of one topic.

#include "engine/scene/component.h"
#include "game/core/pooling/prefab_pool.h"

class AudioSource;
class ParticleSystem;

// The runner throws that many bursts of confetti at the finish, all alive at once.
inline constexpr int kConfettiBursts = 5;

// Shows a pooled effect at that place in the world, and retires it once it has surely played out.
Ref<Object> ShowRunEffect(ePrefabPool effect, Vec2 position, Ref<Object> parent = nullptr);
// Makes behind the curtain the effects that a run shows at once, so that a frame of play only places them.
void PrepareRunEffects();

// A pooled effect that its user starts and stops, such as the glare where a beam begins.
class VFXController : public Component {
 public:
  Ref<ParticleSystem> particleSys;
  // Optional.
  Ref<AudioSource> audioSource;

  void PlayParticle(bool play);
  void PlayAudio();
  void StopAudio();
};

// The dust of a jump, with a plume that can be aimed.
class SmokeJumpUpController : public Component {
 public:
  Ref<Object> smokeRotateTrans;

  // Turns the plume's y axis towards that point of the effect.
  void SetRotateSmoke(float x, float y);
};
