#pragma once

#include "contact_sheet/sheet.h"

// The rigs whose names begin with the prefix, at rest; a close-up at the height of its leap.
std::vector<Exhibit> RigExhibits(const std::string& prefix);
std::vector<Exhibit> SkinExhibits(const std::string& rigName);
std::vector<Exhibit> AnimationExhibits(const std::string& rigName);
