/*
 * Keeps a beam going from frame to frame between StartLaser and StopLaser. Each update finds the
 * beam's end, either `endPos` or the point where Shoot's ray stops, then stretches the line to it
 * and moves the glares along. The glares come from pools and are kept between firings. `touched_`
 * carries the last hit over to the next frame, so that Shoot can tell a new touch from a lasting
 * one.
 */
#include "game/sidemodes/run/laser_controller.h"

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/sidemodes/run/run_effects.h"
#include "game/sidemodes/run/runner.h"

namespace {

constexpr float kReach = 100;

template <class Glare>
void PlaceGlare(Ref<Glare>& glare, ePrefabPool key, Vec2 position) {
  if (!glare) glare = PoolingManager::Instance()->GetObject<Glare>(key, {.position = position});
  glare->SetPosition(position);
}

}  // namespace

void LaserController::StartLaser() {
  // Both points start at the object, so the line has no length until the first update.
  line->points.assign(2, Position());
  if (audioControl) {
    audioControl->SetLoop(true);
    audioControl->ShotAudioClip(eSoundName::LaserBeam);
  }
  canUpdateLaser = true;
}

void LaserController::StopLaser() {
  canUpdateLaser = false;
  // Forgets the last touch, so that a runner still in the way when the beam restarts is struck
  // anew.
  touched_ = nullptr;
  if (beamStartParticle_) {
    beamStartParticle_->PlayParticle(false);
    beamStartParticle_->StopAudio();
  }
  if (beamEndParticle_) beamEndParticle_->Stop();
  line->points.clear();
  if (audioControl) audioControl->StopAudioClip();
}

void LaserController::ActiveStartBeamLaser() {
  // Comes first because it fetches the glare that the next line uses.
  ShowStartGlare();
  beamStartParticle_->PlayAudio();
  if (audioControl) audioControl->StopAudioClip();
}

void LaserController::OnUpdate() {
  if (!canUpdateLaser) return;
  const Vec2 end = isLaserToPos ? endPos : Shoot();
  line->points = {Position(), end};
  // A beam 12 long with a scale of 3 shows 4 repeats.
  line->textureRepeats = Distance(Position(), end) / textureLengthScale;
  line->textureOffset -= Time::Delta() * textureScrollSpeed;
  if (canSpawnStartLaserParticle) ShowStartGlare();
  if (canSpawnEndLaserParticle) ShowEndGlare(end);
}

Vec2 LaserController::Shoot() {
  const Vec2 direction = GetObject().LocalToWorld().xAxis.Normalized();
  const auto hit = Physics::Raycast(Position(), direction, kReach, detectLayerMask);
  // Stored before the miss is handled, so that a miss clears `touched_` and a runner who comes
  // back is struck again.
  const Ref<Collider> before = std::exchange(touched_, hit ? hit->collider : nullptr);
  if (!hit) return Position() + direction * kReach;
  const Ref<CharacterRunModeBase> runner = RunnerOf(*hit->collider);
  if (runner && touched_ != before) runner->Dead(RunModeDeadType::Knife);
  return hit->point;
}

void LaserController::ShowStartGlare() {
  PlaceGlare(beamStartParticle_, ePrefabPool::BeamRedStartLaser, Position());
  if (!beamStartParticle_->particleSys->IsEmitting()) beamStartParticle_->PlayParticle(true);
}

void LaserController::ShowEndGlare(Vec2 end) {
  PlaceGlare(beamEndParticle_, ePrefabPool::BeamRedEndLaser, end);
  if (!beamEndParticle_->IsEmitting()) beamEndParticle_->Play();
}
