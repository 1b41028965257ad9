#pragma once

// The run's effects: two classes of one topic.

#include "engine/scene/component.h"
#include "game/core/pooling/prefab_pool.h"

class AudioSource;
class ParticleSystem;

// Shows a pooled effect at that place in the world, and retires it once it has surely played out.
Ref<Object> ShowRunEffect(ePrefabPool effect, Vec2 position, Ref<Object> parent = nullptr);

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
