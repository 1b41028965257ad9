/*
 * Finds places on a level's grid where a figure can go, and narrows such lists by who or what is
 * near. FreeLatticePoints builds the list from the other two helpers, and the remaining functions
 * filter or test points that the caller already holds.
 */
#include "game/night/roaming_points.h"

#include <algorithm>

#include "engine/nav/nav_grid.h"
#include "engine/physics/physics.h"
#include "game/night/hiders/character_manager.h"

Vec2 LatticePoint(const NavGrid& grid, int cellSize, int x, int y) {
  // The halves are whole numbers: for a width of 15 and a cell size of 2, x = 0 gives -7 and x = 6
  // gives 5.
  return {static_cast<float>(x * cellSize - grid.width / 2), static_cast<float>(y * cellSize - grid.depth / 2)};
}

bool IsSolidWithin(Vec2 point, float radius) {
  // Triggers do not block, so a point inside one still counts as free.
  return std::ranges::any_of(Physics::OverlapCircle(point, radius),
                             [](const auto& found) { return !found->isTrigger; });
}

std::vector<Vec2> FreeLatticePoints(const NavGrid& grid, int cellSize, float radius) {
  std::vector<Vec2> points;
  for (int x = 0; x < grid.width / cellSize; ++x) {
    for (int y = 0; y < grid.depth / cellSize; ++y) {
      const Vec2 point = LatticePoint(grid, cellSize, x, y);
      if (!IsSolidWithin(point, radius)) points.push_back(point);
    }
  }
  return points;
}

std::vector<Vec2> PointsNearTheLiving(std::vector<Vec2> points, const std::vector<Ref<CharacterManager>>& hiders,
                                      float radius) {
  std::erase_if(points, [&](Vec2 point) {
    // With no hider alive the result is empty, so callers need a fallback.
    return std::ranges::none_of(
        hiders, [&](const auto& hider) { return !hider->isDead && Distance(hider->Position(), point) < radius; });
  });
  return points;
}

bool KeepsAway(Vec2 point, const std::vector<Vec2>& others, float distance) {
  return std::ranges::all_of(others, [&](Vec2 other) { return Distance(point, other) >= distance; });
}
