#pragma once

// The run's states and tags, as enums and constants: no class.

#include "engine/base/named_enum.h"

// The status of a run. It is Wait while the monster runs in, and Lose from a death until the revive's countdown ends.
NAMED_ENUM(TypeGamePlayStatus, None, Playing, Paused, Victory, Lose, Wait);

// What killed the runner: one of the course's two kinds of hazard, or a monster.
NAMED_ENUM(RunModeDeadType, Knife, Flame, Plushko, Spindra, Cubbet, KorrinBird, BrummockTobb, BrummockTobbHand, Tizzara,
           SlowMerla, Grobbel, Wuzzel);

// Tags of the course, besides the runner's TagName::Player.
namespace RunTag {
inline constexpr char Wall[] = "Wall";    // Blocks the runner, and can be vaulted.
inline constexpr char Enemy[] = "Enemy";  // Smashes obstacles.
inline constexpr char Boss[] = "Boss";    // Sets off bombs.
}  // namespace RunTag
