#pragma once

#include "engine/scene/object.h"

// The lessons' scene and its HUD.
void RegisterTutorial();
void BuildTutorialHud(Object& root);
