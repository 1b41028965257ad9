/*
 * Pulls coins towards the runner and runs the ring and suction effect that goes with it. Each coin
 * refills a countdown, which FadeOutEffect lowers once a second until it ends the effect.
 * isEffectMagnetRunning keeps later coins from starting the effect again while it runs.
 */
#include "game/sidemodes/run/character_magnet_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/events.h"
#include "game/night/pickups.h"

namespace {

// Speeds, not durations: TintRing makes its tweens speed-based, so the larger number fades faster.
constexpr float kQuickTint = 5;
constexpr float kSlowTint = 1;

}  // namespace

void CharacterMagnetController::OnEnable() {
  Tween::Kill(rangeDisplayMagnet);
  Tween::Tint(rangeDisplayMagnet, colorDisable, 0.5f);
  RegisterListener(this, EventID::ActiveMagnet, &CharacterMagnetController::ActiveMagnet);
  RegisterListener(this, EventID::DeactiveMagnet, &CharacterMagnetController::DeactiveMagnet);
}

void CharacterMagnetController::OnDestroy() {
  EventDispatcher::RemoveListener(EventID::ActiveMagnet);
  EventDispatcher::RemoveListener(EventID::DeactiveMagnet);
}

void CharacterMagnetController::Switch(bool on, float radius, float ringScale) {
  circleCollider->radius = radius;
  circleCollider->SetEnabled(on);
  rangeDisplayMagnet->color = colorDisable;
  // A rangeMagnet of 5 arrives here as a scale of 2.5, which draws the ring of radius 2 at 5, the
  // same as the collider's radius.
  rangeDisplayMagnetParrent->SetLocalScale(ringScale);
  isMagnetActivated = on;
}

void CharacterMagnetController::OnTriggerEnter(Collider& other) {
  if (other.Tag() != "Coin") return;
  TriggerCoin();
  if (const auto coin = other.Get<ItemIngameCollectBase>()) coin->SetFollow(true, GetObject());
}

void CharacterMagnetController::TriggerCoin() {
  SetCurrentTimeCheckDeactiveFadeEffectMagnet();
  // Only the first coin gets past this; the later ones have just refilled the countdown.
  if (std::exchange(isEffectMagnetRunning, true)) return;
  suctionFX->Play();
  ShowEffectMagnetFadeTrigger();
}

void CharacterMagnetController::SetCurrentTimeCheckDeactiveFadeEffectMagnet() {
  currentTimeCheckDeactiveFadeEffectMagnet = timeCheckDeactiveFadeEffectMagnet;
}

void CharacterMagnetController::ShowEffectMagnetFadeTrigger() {
  const auto shimmer = [this] { TintRing(colorLoopEnable, kSlowTint).Loops(Tween::kEndless, Loop::Yoyo); };
  // The endless shimmer waits for the quick tint to finish, and lasts until another TintRing or
  // OnEnable kills it.
  TintRing(colorEnable, kQuickTint).OnComplete({this, shimmer});
  RestartRoutine("FadeOutEffect", FadeOutEffect());
}

Tween CharacterMagnetController::TintRing(Color color, float speed) {
  Tween::Kill(rangeDisplayMagnet);
  return Tween::Tint(rangeDisplayMagnet, color, speed).SpeedBased().Ease(Ease::Linear);
}

Routine CharacterMagnetController::FadeOutEffect() {
  // Starting at 3 with a coin after 2.5 seconds, the count goes 2, 1, back to 3, then 2, 1, 0, and
  // the effect ends at 5 seconds instead of 3.
  do {
    co_await Seconds(1);
  } while (--currentTimeCheckDeactiveFadeEffectMagnet > 0);
  isEffectMagnetRunning = false;
  suctionFX->Stop();
  TintRing(colorDisable, kQuickTint);
}
