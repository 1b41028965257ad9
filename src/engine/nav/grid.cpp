#include "engine/nav/grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Whole-number costs keep the search, and with it a seeded run, the same on every machine.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
constexpr int kUnreached = std::numeric_limits<int>::max();
constexpr std::array<Grid::Cell, 8> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
constexpr float kSamplesPerCell = 4;

constexpr uint16_t kKnownSteps = 1 << kSteps.size();

using Candidate = std::pair<int, int>;  // Estimated cost of the whole way, and the cell's index.

int CostInTheOpen(Grid::Cell a, Grid::Cell b) {
  const int dx = std::abs(a.x - b.x);
  const int dy = std::abs(a.y - b.y);
  return kDiagonalCost * std::min(dx, dy) + kStraightCost * std::abs(dx - dy);
}

}  // namespace

Grid::Grid(Vec2 centre, int width, int height, float cellSize)
    : corner_(centre - Vec2{width * cellSize / 2, height * cellSize / 2}),
      width_(width),
      height_(height),
      cellSize_(cellSize),
      blocked_(static_cast<size_t>(width) * height),
      steps_(blocked_.size()) {}

Grid::Cell Grid::CellAt(Vec2 point) const {
  const Vec2 inCells = (point - corner_) / cellSize_;
  return {static_cast<int>(std::floor(inCells.x)), static_cast<int>(std::floor(inCells.y))};
}

Vec2 Grid::CentreOf(Cell cell) const { return corner_ + Vec2{cell.x + 0.5f, cell.y + 0.5f} * cellSize_; }

void Grid::SetWalkable(Cell cell, bool walkable) {
  if (!Contains(cell)) return;
  blocked_[Index(cell)] = !walkable;
  // A step depends on the cells that it leaves, enters and cuts past, all next to the one it leaves.
  for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
    for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
      if (Contains({x, y})) steps_[Index({x, y})] = 0;
    }
  }
}

bool Grid::IsClear(Vec2 from, Vec2 to, float radius) const {
  const int samples = 1 + static_cast<int>(Distance(from, to) / cellSize_ * kSamplesPerCell);
  // The start is not tested: a walker that already brushes a wall must still be able to leave it.
  std::optional<std::pair<Cell, Cell>> tested;
  for (int i = 1; i <= samples; ++i) {
    const Vec2 point = Lerp(from, to, static_cast<float>(i) / samples);
    const Cell low = CellAt(point - Vec2{radius, radius});
    const Cell high = CellAt(point + Vec2{radius, radius});
    // Samples lie a quarter of a cell apart, and most cover the same cells as the one before.
    if (tested == std::pair{low, high}) continue;
    tested = {low, high};
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        if (!IsWalkable({x, y})) return false;
      }
    }
  }
  return true;
}

std::vector<Vec2> Grid::FindPath(Vec2 from, Vec2 to, float radius) const {
  if (IsClear(from, to, radius)) return {to};
  const auto start = NearestWalkable(from);
  if (!start) return {};
  const std::vector<Cell> cells = Search(*start, *NearestWalkable(to));

  std::vector<Vec2> points;
  for (const Cell cell : cells) {
    if (cell != CellAt(from) || cells.size() == 1) points.push_back(CentreOf(cell));
  }
  if (cells.back() == CellAt(to)) {
    if (cells.size() == 1) points.clear();
    points.push_back(to);
  }
  return Straighten(from, points, radius);
}

bool Grid::CanStep(Cell from, Cell to) const {
  return IsWalkable(to) && IsWalkable({from.x, to.y}) && IsWalkable({to.x, from.y});
}

uint16_t Grid::StepsFrom(int index) const {
  uint16_t& steps = steps_[index];
  if (steps & kKnownSteps) return steps;
  const Cell cell = CellOf(index);
  steps = kKnownSteps;
  for (size_t step = 0; step < kSteps.size(); ++step) {
    if (CanStep(cell, {cell.x + kSteps[step].x, cell.y + kSteps[step].y})) steps |= 1 << step;
  }
  return steps;
}

std::optional<Grid::Cell> Grid::NearestWalkable(Vec2 point) const {
  if (IsWalkable(CellAt(point))) return CellAt(point);
  std::optional<Cell> nearest;
  for (int index = 0; index < width_ * height_; ++index) {
    if (blocked_[index]) continue;
    const Cell cell = CellOf(index);
    if (!nearest || Distance(CentreOf(cell), point) < Distance(CentreOf(*nearest), point)) nearest = cell;
  }
  return nearest;
}

// A*. Returns the cells from the start to the goal, or to the reachable cell closest to the goal.
std::vector<Grid::Cell> Grid::Search(Cell start, Cell goal) const {
  // Walkers plan in turn, each in the room of the last: a maze's search would otherwise allocate three lists of its
  // size.
  thread_local std::vector<int> cost, cameFrom;
  thread_local std::vector<Candidate> frontier;  // A heap, the cheapest on top.
  cost.assign(blocked_.size(), kUnreached);
  cameFrom.assign(blocked_.size(), -1);
  frontier.clear();
  const auto push = [](int estimate, int index) {
    frontier.emplace_back(estimate, index);
    std::ranges::push_heap(frontier, std::greater<>{});
  };
  cost[Index(start)] = 0;
  push(CostInTheOpen(start, goal), Index(start));

  Cell closest = start;
  while (!frontier.empty() && closest != goal) {
    std::ranges::pop_heap(frontier, std::greater<>{});
    const auto [estimate, index] = frontier.back();
    frontier.pop_back();
    const Cell cell = CellOf(index);
    const int remaining = CostInTheOpen(cell, goal);
    if (estimate > cost[index] + remaining) continue;
    if (remaining < CostInTheOpen(closest, goal)) closest = cell;
    const uint16_t steps = StepsFrom(index);
    for (size_t step = 0; step < kSteps.size(); ++step) {
      if (!(steps & 1 << step)) continue;
      const Cell next{cell.x + kSteps[step].x, cell.y + kSteps[step].y};
      const int nextIndex = Index(next);
      const int nextCost = cost[index] + CostInTheOpen(cell, next);
      if (nextCost >= cost[nextIndex]) continue;
      cost[nextIndex] = nextCost;
      cameFrom[nextIndex] = index;
      push(nextCost + CostInTheOpen(next, goal), nextIndex);
    }
  }

  std::vector<Cell> cells;
  for (int index = Index(closest); index >= 0; index = cameFrom[index]) cells.push_back(CellOf(index));
  std::ranges::reverse(cells);
  return cells;
}

// Drops every point that the walker can cut past.
std::vector<Vec2> Grid::Straighten(Vec2 from, const std::vector<Vec2>& points, float radius) const {
  std::vector<Vec2> corners;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i + 1 < points.size() && IsClear(from, points[i + 1], radius)) continue;
    corners.push_back(points[i]);
    from = points[i];
  }
  return corners;
}
