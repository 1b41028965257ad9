#pragma once

#include "playtest/autoplay.h"

// Plays Pit Maze: it starts the clock and takes the shortest way to the exit, whatever the monster does.
std::unique_ptr<Bot> MakeMazeBot();
