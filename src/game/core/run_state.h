#pragma once

#include <string>
#include <vector>

#include "engine/scene/per_run.h"
#include "game/core/game_enums.h"

// What outlives the scene while the game runs: the mode being played, the boosters taken for the coming level, the
// challenge under way, and what a few screens keep from one visit to the next. None of it is saved.
struct RunState {
  // The boosters taken for this level, in order.
  std::vector<SkillNameType> listSkillAdded;
  // The last layout of the first three nights, which is not drawn again next.
  int previousMapMode2 = 1;
  // The challenge that is under way: its mode indexes, and the place among them of the one being played.
  bool isPlayChallenge = false;
  std::vector<int> listIdModeChallenge;
  int currentIndexModeChallenge = -1;
  // The mode whose card was tapped last.
  int CurrentNightPlay = 0;
  // Names for computer players; empty until GameData::LoadAsset.
  std::vector<std::string> ListNamePlayerRandom;
  // Set at the very first launch, until home has shown the profile popup.
  bool canShowProfile = false;
  // The scroll step of home's mode list.
  float perScroll = 0;
  // When 0 or more, red light green light plays this layout instead of the next.
  int levelRLGLPrefab = -1;
  // 1 from a rescue until the nursery has placed the newcomer.
  int numNewChildren = 0;

  static RunState& Shared() { return PerRun<RunState>(); }
};
