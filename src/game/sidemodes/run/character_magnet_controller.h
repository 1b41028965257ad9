#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

class CircleCollider;
class ParticleSystem;
class SpriteRenderer;

// A runner's coin magnet, switched by the events ActiveMagnet and DeactiveMagnet. It pulls in every coin that enters
// its range, and shows a ring and a suction effect for as long as coins keep coming.
class CharacterMagnetController : public Component {
 public:
  // The pull area: a trigger on this object.
  Ref<CircleCollider> circleCollider;
  Ref<SpriteRenderer> rangeDisplayMagnet;
  // Scaled to half the range, so the ring under it has a radius of 2.
  Ref<Object> rangeDisplayMagnetParrent;
  Ref<ParticleSystem> suctionFX;
  Color colorEnable;
  Color colorDisable;
  Color colorLoopEnable;
  float rangeMagnet = 5;
  bool isEffectMagnetRunning = false;
  bool isMagnetActivated = false;
  // The seconds of suction after each coin, and what is left of them.
  float timeCheckDeactiveFadeEffectMagnet = 1;
  float currentTimeCheckDeactiveFadeEffectMagnet = 1;

  void ActiveMagnet() { Switch(true, rangeMagnet, rangeMagnet * 0.5f); }
  void DeactiveMagnet() { Switch(false, kFolded, kFolded); }
  // Nothing in the game calls this.
  float GetRangeMagnet() const { return rangeMagnet; }

  void TriggerCoin();
  void ShowEffectMagnetFadeTrigger();
  void SetCurrentTimeCheckDeactiveFadeEffectMagnet();

  void OnEnable() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  static constexpr float kFolded = 0.1f;

  void Switch(bool on, float radius, float ringScale);
  Tween TintRing(Color color, float speed);
  Routine FadeOutEffect();
};
