#pragma once

// The builders of the home screen, as functions: no class.

#include "engine/scene/object.h"

class ItemSelectModeController;

void RegisterSplash();
void RegisterHome();

inline constexpr Vec2 kModeCardSize{408, 356};

// A card that takes on a mode's name and figures when the home menu gives it one.
ItemSelectModeController& AddModeCard(Object& list);
// The card that leads to the challenge, in the same frame.
Object& AddChallengeCard(Object& list, std::string name);
