#pragma once

#include "playtest/autoplay.h"

// Plays Run For It: it watches what is closing in on the runner, jumps what is low and slides under the rest.
std::unique_ptr<Bot> MakeRunBot();
