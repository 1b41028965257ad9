/*
 * Answers questions about the current night from the saved game data and the remote settings.
 */
#include "game/night/nights.h"

#include "game/core/data/game_data.h"
#include "game/services/remote/firebase_remote.h"

int Night::Current() { return GameData::Instance()->CurrentNight(); }

bool Night::IsFirstPlayEasy() {
  return GameData::Instance()->CurrentWinCount() == 0 &&
         FirebaseRemote::Instance()->GetGamePlayConfig().EasyOnFirstPlay;
}

eMusicName Night::Music(int night) {
  constexpr int kModesInSequence = 6;
  // Nights outside 0 to 5 fall back to the first track, so 7 plays the same as 0.
  const int track = night >= 0 && night < kModesInSequence ? night : 0;
  return static_cast<eMusicName>(static_cast<int>(eMusicName::BgGameplayMode1) + track);
}
