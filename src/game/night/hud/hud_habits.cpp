/*
 * Plays the talk once with the resting loop queued behind it, and asks the remote configuration
 * before it shows the banner.
 */
#include "game/night/hud/hud_habits.h"

#include "engine/anim/skeleton.h"
#include "game/core/audio/audio_manager.h"
#include "game/services/ads/api.h"
#include "game/services/remote/firebase_remote.h"

void PlayGrobbelTalk(Skeleton& grobbel) {
  grobbel.Play(0, "talk", false);
  grobbel.Queue(0, "idle", true);
  AudioManager::Instance()->Shot(eSoundName::GrobbelTalk);
}

void ShowBannerIfWantedInLevels() {
  if (FirebaseRemote::Instance()->GetGameRemote().ShowBannerIngame) API::Instance()->ShowBanner();
}
