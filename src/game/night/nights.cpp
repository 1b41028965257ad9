#include "game/night/nights.h"

#include "game/core/data/game_data.h"

int Night::Current() { return GameData::Instance()->CurrentNight(); }

eMusicName Night::Music(int night) {
  constexpr int kModesInSequence = 6;
  const int track = night >= 0 && night < kModesInSequence ? night : 0;
  return static_cast<eMusicName>(static_cast<int>(eMusicName::BgGameplayMode1) + track);
}
