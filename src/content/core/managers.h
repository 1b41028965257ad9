#pragma once

#include "engine/scene/object.h"

// The persistent root, with every manager that outlives the scenes.
void BuildManagers(Object& root);
