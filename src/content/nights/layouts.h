#pragma once

// The builders of the nights' layouts, as functions: no class.

namespace nights {

// Makes a resource of each map in assets/levels/nights. Besides the scenery of top_down_map.h, a map places:
//
//   G  the gathering point      M  a monster's start      Q  a point of the guide's      P  the level's pet
//   C  a cabinet, under a wall  O  a hole pipe            B  a standing hazard
//   L, R, T  a hand that strikes from the left, the right or the top
//   1 to 4  stations with random tasks;  5 to 7  those of the property "tasks"
//
// A race runs from the bottom to the top. Each row with a run of D is a wall with a timed gate, shut for the seconds
// that the property "doors" gives from the bottom up. F is the row of the finish line and E the point beyond it.
void RegisterLayouts();

}  // namespace nights
