/*
 * Lets obstacles hurt the runners who touch them. Trap, bomb and rocket go through Strike, whose
 * result tells them whether they have been set off; the banana makes its own test because it
 * causes a slip instead. The rocket also has a cycle of its own: it falls unarmed, arms near its
 * marker and goes back to the pool after it bursts.
 */
#include "game/sidemodes/rgl/rgl_hazards.h"

#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/helpers/names.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/sidemodes/rgl/character_rgl_controller.h"

namespace {

constexpr float kExplosionSeconds = 2;
constexpr float kArmingDistance = 0.5f;
constexpr float kHumVolume = 0.2f;

}  // namespace

void RLGLObstacleBase::SetAnimDiePlayer(Ref<Skeleton> skeleton, std::string_view name) {
  skeleton->Play(0, name, false);
}

Ref<CharacterRglController> RLGLObstacleBase::RunnerOf(const Collider& collider) {
  return collider.Tag() == TagName::Player ? collider.Get<CharacterRglController>() : nullptr;
}

bool RLGLObstacleBase::Strike(const Collider& collider) {
  const Ref<CharacterRglController> runner = RunnerOf(collider);
  // True means that the obstacle was set off, not that the runner died: Dead may still refuse a
  // shielded one. A blinking runner gives false and leaves the obstacle armed.
  if (!runner || runner->isUndead) return false;
  runner->Dead(false);
  return true;
}

void RLGLObstacleBase::Explode() const {
  PoolingManager::Instance()
      ->GetObject(ePrefabPool::BoomExplosionVFX, {.position = Position()})
      ->Disable(kExplosionSeconds);
}

void MoreSpikeController::OpenCols() { cols->SetEnabled(true); }

void MoreSpikeController::CloseCols() { cols->SetEnabled(false); }

void BananaController::OnContact(Collider& other) {
  const Ref<CharacterRglController> runner = RunnerOf(other);
  if (!runner) return;
  if (!runner->isUndead) runner->DeadBanana();
  // Used up by a blinking runner too, though that one doesn't slip.
  SetActive(false);
}

void BearTrapController::OnContact(Collider& other) {
  if (!Strike(other)) return;
  trapSprite->sprite = trapClose;
  cols->SetEnabled(false);
}

void BombController::OnContact(Collider& other) {
  if (!Strike(other)) return;
  Explode();
  SetActive(false);
}

Routine LaserRGLController::Hum() {
  while (true) {
    co_await Seconds(kCycleSeconds);
    // Tested after the wait, so a laser switched off during a cycle makes no further sound.
    if (!IsEnabled()) co_return;
    AudioManager::Instance()->Shot(eSoundName::LazerRgl, kHumVolume);
  }
}

void RLGLRocketController::OnInit() {
  // Stays off until the marker is near, so the rocket passes over runners higher up.
  cols->SetEnabled(false);
  GetObject().SetLocalPosition(transPointStart->LocalPosition());
  SetActive(true);
  warning->SetActive(true);
  RestartRoutine("ArmNearMarker", ArmNearMarker());
}

// By height alone, so that a long frame can't carry it past the marker unarmed.
Routine RLGLRocketController::ArmNearMarker() {
  // With the marker at height 0, it arms at 0.5 or anywhere lower, so a jump from 0.8 to -0.3
  // still counts.
  co_await Until([this] { return Position().y - warning->Position().y <= kArmingDistance; });
  cols->SetEnabled(true);
}

void RLGLRocketController::OnUpdate() { rbg2D->velocity = {0, -speed}; }

void RLGLRocketController::OnContact(Collider& other) {
  // A wall sets it off without a strike. A blinking runner doesn't, and the rocket flies on.
  if (other.Tag() != "Wall" && !Strike(other)) return;
  Explode();
  SetActive(false);
  warning->SetActive(false);
  GetObject().GetInParents<BasePooling>()->Disable();
}
