#pragma once

// The templates of the pickups, as functions: no class.

#include "engine/scene/object.h"

namespace nights {

// Each floats about its object, a unit across. The side modes use them too.
void BuildCoin(Object& root);
void BuildDiamond(Object& root);
// The "+1" over a hider who has found something.
void BuildFindLabel(Object& root);

}  // namespace nights
