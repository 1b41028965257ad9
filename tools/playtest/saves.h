#pragma once

#include "playtest/driver.h"

class GameData;

// Saves for scenarios and measurements to start from. Each is prepared in a launch of its own, so no other may be
// running.

void EditSave(const AppOptions& options, const std::function<void(GameData&)>& edit);
// Someone past the story, the profile and the lessons, with every mode unlocked and played once; then `edit`.
void MakeVeteran(const AppOptions& options, const std::function<void(GameData&)>& edit = {});
