#pragma once

// The builders of the lessons, as functions: no class.

#include "engine/scene/object.h"

// The lessons' scene and its HUD.
void RegisterTutorial();
void BuildTutorialHud(Object& root);
