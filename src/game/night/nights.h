#pragma once

// The four nights, as constants and functions: no class.

#include "game/core/audio/audio_names.h"

// The four nights, by their mode index.
namespace Night {

// Carry the lost items to the gathering point.
inline constexpr int kItems = 0;
// Finish the task stations.
inline constexpr int kTasks = 1;
// Carry blood to the gathering point.
inline constexpr int kBlood = 2;
// Race through the rooms to the finish.
inline constexpr int kRace = 3;

// The race has three checkpoints, and its finish counts as the fourth.
inline constexpr int kFinishCheckpoint = 4;

// The saved mode index.
int Current();
// Until the player's first win, where the remote configuration asks for it: a longer clock, an automatic revive, and
// monsters that start far from the players.
bool IsFirstPlayEasy();
inline bool IsDelivery(int night) { return night == kItems || night == kBlood; }
// Also for the lessons.
eMusicName Music(int night);

}  // namespace Night
