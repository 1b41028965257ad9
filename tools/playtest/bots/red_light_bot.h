#pragma once

#include "playtest/autoplay.h"

// Plays Red Light Green Light. It watches the hazards for one beat, picks a way between them, stands still while the
// doll watches, and steps where a hazard passes only when it can get across in time. It doesn't dodge rockets.
std::unique_ptr<Bot> MakeRedLightBot();
