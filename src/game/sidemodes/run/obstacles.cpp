/*
 * Turns touches on the course into swings, flames, beams, blasts, stuns and deaths. The base class
 * reports a runner's touch to the level and can break for the monster; the axe and the laser
 * replace its trigger handler, so entering their triggers does neither. The axe and the flame keep
 * themselves going, as the end of each swing or burst calls the step that starts the next.
 */
#include "game/sidemodes/run/obstacles.h"

#include "engine/anim/tween_animation.h"
#include "engine/physics/collider.h"
#include "game/characters/camera_controller.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/sidemodes/run/laser_controller.h"
#include "game/sidemodes/run/run_effects.h"
#include "game/sidemodes/run/run_mode_level.h"
#include "game/sidemodes/run/runner.h"

namespace {

constexpr float kCarrierEscapeHeight = 20;
constexpr float kCarrierEscapeSpeed = 10;

}  // namespace

void ObstacleRunModeBase::OnTriggerEnter(Collider& other) {
  NoteTouch(other);
  if (!canDestroyByEnemy || other.Tag() != RunTag::Enemy) return;
  DestroyObject();
  EffectDestroy();
}

void ObstacleRunModeBase::NoteTouch(Collider& other) {
  if (RunnerOf(other)) RunModeLevelController::Instance()->SetObstacleRunModeCollider(this);
}

// The level's Revive calls this without EffectDestroy, so an obstacle taken away for a revive
// vanishes without a blast.
void ObstacleRunModeBase::DestroyObject() {
  SetActiveCollider(false);
  for (const Ref<Object>& part : listObjectDestroy) part->SetActive(false);
}

void ObstacleRunModeBase::EffectDestroy() { ShowRunEffect(ePrefabPool::ObstacleExplosionVFX, Position()); }

void ObstacleRunModeBase::SetActiveCollider(bool active) { myCollider->SetEnabled(active); }

void KnifeTrapRunModeController::PlayAudioStart() { audioControl->ShotAudioClipNoAdd(audioStartName); }

void AxePendulumRunModeController::SetupStart() { childRotateTrans->SetLocalRotation(rotateZ); }

void AxePendulumRunModeController::OnTriggerEnter(Collider& other) {
  if (RunnerOf(other)) Swing();
}

void AxePendulumRunModeController::Swing() {
  // Changes sides on each arrival. With the defaults the blade goes from 40 to -40 and back, and
  // each arc of 80 degrees takes 1.6 seconds at 50 degrees a second.
  const auto swingBack = [this] {
    direction = -direction;
    Swing();
  };
  // A runner who enters again mid-swing restarts the tween towards the same side. Without this,
  // two tweens would turn the blade at once.
  Tween::Kill(childRotateTrans);
  Tween::Rotate(childRotateTrans, -rotateZ * direction, speedRotate)
      .SpeedBased()
      .Ease(Ease::InOutQuad)
      .OnComplete({this, swingBack});
  audioControl->ShotAudioClipNoAdd(eSoundName::SwordFast);
}

void FlameSewerModeRunController::Rest() {
  animationControl->SetAnimation("idle", true);
  StartRoutine(BurstAfterPause());
}

Routine FlameSewerModeRunController::BurstAfterPause() {
  co_await Seconds(timeBetweenAttack);
  animationControl->SetAnimation("attack", false, 1, {this, &FlameSewerModeRunController::Rest});
  audioControl->ShotAudioClipNoAdd(eSoundName::Flame);
}

// Does not call the base version, so the collider and the listed parts stay. The damage zone is
// switched off directly, since an attack that is cut short may not reach its own EndAttackEvent.
void FlameSewerModeRunController::DestroyObject() {
  StopAllRoutines();
  animationControl->SetAnimation("idle", true);
  EndAttackEvent();
}

void FlameSewerModeRunController::AttackEvent() { colliderDamage->SetEnabled(true); }

void FlameSewerModeRunController::EndAttackEvent() { colliderDamage->SetEnabled(false); }

void LaserRunModeController::SetupStart() {
  if (isCanRotate) childRotate->SetLocalRotation(startRotate);
}

void LaserRunModeController::OnTriggerEnter(Collider& other) {
  if (!RunnerOf(other)) return;
  // Makes the trap fire once, however often the runner comes back.
  SetActiveCollider(false);
  StartRoutine(Fire());
  if (!isCanRotate) return;
  // The sweep starts at once, while Fire is still waiting. With the defaults, 90 degrees at 25 a
  // second take 3.6 seconds, and the beams are lit for the last 3.1. The sweep must outlast
  // `timeActiveLaser`, because its end is what puts them out.
  Tween::Rotate(childRotate, endRotate, speedRotate)
      .SpeedBased()
      .Ease(Ease::InOutQuad)
      .OnComplete({this, &LaserRunModeController::StopBeams});
}

Routine LaserRunModeController::Fire() {
  co_await Seconds(timeActiveLaser);
  for (const Ref<LaserController>& beam : listLaser) beam->StartLaser();
  if (isCanRotate) co_return;
  co_await Seconds(delayTimeDisableLaser);
  StopBeams();
}

void LaserRunModeController::StopBeams() {
  for (const Ref<LaserController>& beam : listLaser) beam->StopLaser();
}

void DamageCharacterRunModeController::OnTriggerEnter(Collider& other) {
  const Ref<CharacterRunModeBase> runner = RunnerOf(other);
  if (!runner) return;
  if (isStun) {
    runner->Stun();
  } else if (!runner->isStun) {
    // A runner who is already stunned is spared, and is not looked at again before the next entry.
    runner->Dead(deadType);
  }
}

void FlyBoomController::OnTriggerEnter(Collider& other) {
  const Ref<CharacterRunModeBase> runner = RunnerOf(other);
  if (runner) runner->Dead(RunModeDeadType::Knife);
  if (runner || other.Tag() == RunTag::Boss) Detonate();
}

void FlyBoomController::Detonate() {
  // Off first, so that a second touch does not set the bomb off again.
  boxCollider->SetEnabled(false);
  for (const Ref<TweenAnimation>& idleMotion : listDoAnim) idleMotion->Pause();
  boomTrans->SetActive(false);
  ShowRunEffect(ePrefabPool::BoomExplosionVFX, boomTrans->Position());
  Tween::LocalMoveY(childTrans, kCarrierEscapeHeight, kCarrierEscapeSpeed).SpeedBased().Ease(Ease::InOutQuad);
  CameraController::Instance()->ShakeCamera(0);
}
