#pragma once

// The builder of the persistent root, as a function: no class.

#include "engine/scene/object.h"

// The persistent root, with every manager that outlives the scenes.
void BuildManagers(Object& root);
