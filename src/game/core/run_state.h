#pragma once

#include <vector>

#include "engine/scene/per_run.h"
#include "game/core/game_enums.h"

// What outlives the scene while the game runs: the boosters taken for the coming level and the challenge under way.
// Every mode and the home screen read it; none of it is saved.
struct RunState {
  // The boosters taken for this level, in order.
  std::vector<SkillNameType> listSkillAdded;
  // The last layout of the first three nights, which is not drawn again next.
  int previousMapMode2 = 1;
  // The challenge that is under way: its mode indexes, and the place among them of the one being played.
  bool isPlayChallenge = false;
  std::vector<int> listIdModeChallenge;
  int currentIndexModeChallenge = -1;

  static RunState& Shared() { return PerRun<RunState>(); }
};
