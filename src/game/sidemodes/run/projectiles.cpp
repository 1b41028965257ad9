/*
 * Launches what flies at the runner and clears it away afterwards. SpawnRocketRunMode goes from
 * warning to launch over two triggers, then sets the pooled item going: Setup and
 * AddForceWithDirection for a rocket, MoveWithDirection for a boomerang. The pooled items end in
 * Disable, while BoomerangRunModeController puts its own object back in place for the next time it
 * is switched on.
 */
#include "game/sidemodes/run/projectiles.h"

#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/characters/camera_controller.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/sidemodes/run/run_effects.h"
#include "game/sidemodes/run/runner.h"

namespace {

constexpr float kFuseSeconds = 5;
constexpr float kRocketImpulse = 20;
// From the screen's right edge.
constexpr float kWarningOffset = -2;
constexpr float kLaunchOffset = 3;

constexpr float kThrowSeconds = 2;
constexpr float kSpinDegrees = 240;
constexpr float kSpinSeconds = 0.1f;

}  // namespace

void Projectile::Setup(float launchForce) {
  force = launchForce;
  rigidBody->type = RigidBody::Type::Dynamic;
  // A missile from the pool may still have the speed of its last flight, which would add to the
  // new impulse.
  rigidBody->velocity = {};
  myCollider->SetEnabled(true);
  // One that a scene change retired early still has its old fuse.
  CancelAllDelayed();
  Delay(kFuseSeconds, [this] { DestroyProjecttile(); });
}

// Scales by the `force` that Setup stored, so Setup goes first: Setup(20) and then (-1, 0) give an
// impulse of (-20, 0).
void Projectile::AddForceWithDirection(float x, float y) { rigidBody->AddImpulse(Vec2{x, y} * force); }

void Projectile::OnTriggerEnter(Collider& other) {
  const Ref<CharacterRunModeBase> runner = RunnerOf(other);
  if (!runner) return;
  runner->Dead(RunModeDeadType::Knife);
  DestroyProjecttile();
}

void Projectile::DestroyProjecttile() {
  // Lets it blow up once: a call that comes after it has been retired does nothing.
  if (!GetObject().IsActive()) return;
  CancelAllDelayed();
  if (explosionVfxName != ePrefabPool::None) ShowRunEffect(explosionVfxName, Position());
  if (isShakeCamIfDestroy) CameraController::Instance()->ShakeCamera(0);
  Disable();
}

void BoomerangController::MoveWithDirection(float x, float y) {
  Tween::Kill(GetObject());
  // Two yoyo loops are one flight out and one back. With the defaults that is 28 units each way at
  // 15 a second, a little under 4 seconds in all.
  Tween::Move(GetObject(), Position() + Vec2{x, y} * distanceMove, speedMove)
      .SpeedBased()
      .Ease(Ease::InOutQuad)
      .Loops(2, Loop::Yoyo)
      .OnComplete({this, [this] { Disable(); }});
}

void SpawnRocketRunMode::OnTriggerEnter(Collider& other) {
  if (!RunnerOf(other)) return;
  // Tells the second touch from the first. If it is set beforehand, the first touch launches
  // without a warning, which is why StartSpawn checks `warningObj_`.
  if (isSpawnItem) {
    StartSpawn();
  } else {
    Warn();
  }
}

void SpawnRocketRunMode::Warn() {
  myCollider->SetEnabled(false);
  colliderSpawnItem->SetEnabled(true);
  isSpawnItem = true;
  warningObj_ =
      PoolingManager::Instance()->GetObject(ePrefabPool::WarningPrefab, {.position = FromScreenEdge(kWarningOffset)});
}

void SpawnRocketRunMode::StartSpawn() {
  colliderSpawnItem->SetEnabled(false);
  if (warningObj_) warningObj_->Disable();
  const Ref<BasePooling> item =
      PoolingManager::Instance()->GetObject(nameItemSpawn, {.position = FromScreenEdge(kLaunchOffset)});
  if (nameItemSpawn == ePrefabPool::BoomerangPrefab) item.As<BoomerangController>()->MoveWithDirection(-1, 0);
  if (nameItemSpawn == ePrefabPool::RocketModeRun) {
    const Ref<Projectile> rocket = item.As<Projectile>();
    rocket->Setup(kRocketImpulse);
    rocket->AddForceWithDirection(-1, 0);
  }
}

// With the screen's right edge at x = 10, the warning stands at 8 and the item starts at 13,
// beyond the edge.
Vec2 SpawnRocketRunMode::FromScreenEdge(float offset) const {
  return {CameraController::Instance()->MaxPosXWithScreen() + offset, posSpawnItem->Position().y};
}

void BoomerangRunModeController::OnEnable() {
  startPos_ = Position();
  StartRoutine(Fly());
}

Routine BoomerangRunModeController::Fly() {
  co_await NextFrame();
  Object& object = GetObject();
  const Tween flight = Tween::Move(object, {Position().x - rangeFly, 0}, kThrowSeconds).Ease(Ease::Linear);
  if (isBoomerang) {
    flight.Ease(Ease::OutCirc).Loops(Tween::kEndless, Loop::Yoyo);
    Tween::Rotate(object, kSpinDegrees, kSpinSeconds)
        .Relative()
        .Ease(Ease::Linear)
        .Loops(Tween::kEndless, Loop::Incremental);
  }
  // Two seconds out, and two more back for a boomerang. The boomerang's loops are endless, so it
  // is this wait and the Kill after it that end them.
  co_await RealSeconds(isBoomerang ? 2 * kThrowSeconds : kThrowSeconds);
  // Has to come before the reset, or a tween still running would carry the object off again.
  Tween::Kill(object);
  object.SetPosition(startPos_);
  object.SetRotation(0);
  object.SetActive(false);
  object.Parent()->SetActive(false);
}

void TripWire::OnTriggerEnter(Collider& other) {
  if (RunnerOf(other)) target->SetActive(true);
}

void RotateObjectController::OnUpdate() {
  if (canCheckDirectionRotate) {
    const Vec2 step = Position() - std::exchange(previousPos_, Position());
    // Straight up counts as right. Standing still counts as left, so an object at rest goes on
    // turning.
    isDirectionRight = step.x > 0 || (step.x == 0 && step.y > 0);
  }
  const float turn = Time::Delta() * rotateSpeed;
  GetObject().SetLocalRotation(GetObject().LocalRotation() + (isDirectionRight ? -turn : turn));
}
