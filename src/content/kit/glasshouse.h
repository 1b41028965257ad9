#pragma once

// The builder of the glasshouse's backdrop, as a function: no class.

#include "engine/scene/object.h"

namespace kit {

// The glasshouse's hall at night, to stand behind a full screen of any shape. The floor begins at that height.
Object& Glasshouse(Object& parent, float horizon = 0);

}  // namespace kit
