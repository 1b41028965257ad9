#pragma once

// One builder, as a function: no class.

#include "content/cast/cast.h"

namespace cast {

// The hider, with a shadow, in the skin that the player is wearing when this is built.
Skeleton& PlayerFigure(Object& parent, std::string name, FigureOptions options);

}  // namespace cast
