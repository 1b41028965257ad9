#pragma once

// The builders of the overlays, as functions: no class.

#include "engine/scene/object.h"

// Each is a canvas of its own over all of a scene's screens.
void BuildCurtain(Object& root);
void BuildToast(Object& root);
