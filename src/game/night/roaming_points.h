#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

class CharacterManager;
class NavGrid;

// Point (x, y) of a lattice that starts at the bottom-left corner of a grid centred on the origin.
Vec2 LatticePoint(const NavGrid& grid, int cellSize, int x, int y);
bool IsSolidWithin(Vec2 point, float radius);
// The points of that lattice that have so much room around them.
std::vector<Vec2> FreeLatticePoints(const NavGrid& grid, int cellSize, float radius);

std::vector<Vec2> PointsNearTheLiving(std::vector<Vec2> points, const std::vector<Ref<CharacterManager>>& hiders,
                                      float radius);
// Whether the point is at least that far from all the others.
bool KeepsAway(Vec2 point, const std::vector<Vec2>& others, float distance);
