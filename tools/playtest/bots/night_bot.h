#pragma once

#include "playtest/autoplay.h"

// Plays the four nights about as well as a practised person. It knows the map, but an objective only once it has been
// on the screen or an arrow has pointed to it; it gives the monsters that it can see a wide berth, and takes a third
// of a second to react.
std::unique_ptr<Bot> MakeNightBot();
