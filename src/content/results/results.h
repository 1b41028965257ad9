#pragma once

// The builders of the popups that end a level, as functions: no class.

#include "engine/scene/object.h"

// The popups that end a level in every mode.
void RegisterResults();

void BuildVictoryPopup(Object& root);
void BuildRankedVictoryPopup(Object& root);
