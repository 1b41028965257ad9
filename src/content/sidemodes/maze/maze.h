#pragma once

// Pit Maze: its scene, its layouts, its HUD and its corpse.
void RegisterMaze();
