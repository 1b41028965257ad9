/*
 * Plays random idle clips until a touch makes the figure burst, fade and switch off.
 * ColliderWithPlayer() starts the burst and leaves the switching off to a delayed DisableBoss().
 * BringBack() undoes it all at any moment, even in the middle of a fade.
 */
#include "game/night/monsters/boss_marlowick.h"

#include "engine/physics/collider.h"
#include "engine/scene/random.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/audio/audio_object_controller.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/night/hiders/character_manager.h"
#include "game/night/objectives/waypoints.h"
#include "game/night/tags.h"

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kFadeSpeed = 2;
constexpr float kSplashSeconds = 3;

}  // namespace

void BossMarlowick::RandomIdle() {
  timeIdle_ = Random::Range(3, 6);
  spineAnimation->SetAnimation(Random::Pick(BossMarlowickAnimState::Idles), true, 1,
                               {this, &BossMarlowick::CountIdleLoop});
}

void BossMarlowick::CountIdleLoop() {
  // Runs once for each finished loop: with a count of 3, the third call reaches 0 and picks
  // another clip and count.
  if (--timeIdle_ <= 0) RandomIdle();
}

void BossMarlowick::OnTriggerEnter(Collider& other) {
  const Ref<CharacterManager> hider = other.Get<CharacterManager>();
  if (other.Tag() == Tags::kPlayer && hider && !hider->isGetBlood) isTriggerFisrt = true;
}

void BossMarlowick::ColliderWithPlayer() {
  isTriggerFisrt = true;  // The hider may hear of the contact first, and then carries blood when this figure does.
  // Nobody else can touch it during the second in which it fades.
  myCollider->SetEnabled(false);
  spineAnimation->SetAnimation(BossMarlowickAnimState::Hit, true);
  Delay(kFadeSeconds, [this] { DisableBoss(); });
  PoolingManager::Instance()->GetObject(ePrefabPool::Blood, {.position = Position()})->Disable(kSplashSeconds);
  StartRoutine(spineAnimation->FadeOpacity(0, kFadeSpeed));
  audioObjectController->ShotAudioClipNoAdd(eSoundName::NeatCollect);
}

void BossMarlowick::DisableBoss() {
  SetActive(false);
  // Restored while it is hidden, so that it is opaque when it is next switched on.
  spineAnimation->SetOpacity(1);
  spineAnimation->ResetAnimationState();
}

void BossMarlowick::BringBack() {
  // A burst less than a second old still has its DisableBoss() pending, which would switch the
  // revived figure off again.
  CancelAllDelayed();
  DisableBoss();
  SetActive(true);
  GetObject().tag = Tags::kMarlowick;
  RandomIdle();
  myCollider->SetEnabled(true);
}

void BossMarlowick::CheckWaypoint() { Waypoints::Refresh(*waypoint); }
void BossMarlowick::OnBecameVisible() { Waypoints::CameIntoView(*waypoint); }
void BossMarlowick::OnBecameInvisible() { CheckWaypoint(); }
