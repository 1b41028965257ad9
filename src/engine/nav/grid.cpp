#include "engine/nav/grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <queue>

namespace {

// Whole-number costs keep the search, and with it a seeded run, the same on every machine.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
constexpr int kUnreached = std::numeric_limits<int>::max();
constexpr std::array<Grid::Cell, 8> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
constexpr float kSamplesPerCell = 4;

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
      blocked_(static_cast<size_t>(width) * height) {}

Grid::Cell Grid::CellAt(Vec2 point) const {
  const Vec2 inCells = (point - corner_) / cellSize_;
  return {static_cast<int>(std::floor(inCells.x)), static_cast<int>(std::floor(inCells.y))};
}

Vec2 Grid::CentreOf(Cell cell) const { return corner_ + Vec2{cell.x + 0.5f, cell.y + 0.5f} * cellSize_; }

void Grid::SetWalkable(Cell cell, bool walkable) {
  if (Contains(cell)) blocked_[Index(cell)] = !walkable;
}

bool Grid::IsClear(Vec2 from, Vec2 to, float radius) const {
  const int samples = 1 + static_cast<int>(Distance(from, to) / cellSize_ * kSamplesPerCell);
  // The start is not tested: a walker that already brushes a wall must still be able to leave it.
  for (int i = 1; i <= samples; ++i) {
    const Vec2 point = Lerp(from, to, static_cast<float>(i) / samples);
    const Cell low = CellAt(point - Vec2{radius, radius});
    const Cell high = CellAt(point + Vec2{radius, radius});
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
  std::vector<int> cost(blocked_.size(), kUnreached);
  std::vector<int> cameFrom(blocked_.size(), -1);
  using Candidate = std::pair<int, int>;  // Estimated cost of the whole way, and the cell's index.
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> frontier;
  cost[Index(start)] = 0;
  frontier.emplace(CostInTheOpen(start, goal), Index(start));

  Cell closest = start;
  while (!frontier.empty() && closest != goal) {
    const auto [estimate, index] = frontier.top();
    frontier.pop();
    const Cell cell = CellOf(index);
    const int remaining = CostInTheOpen(cell, goal);
    if (estimate > cost[index] + remaining) continue;
    if (remaining < CostInTheOpen(closest, goal)) closest = cell;
    for (const Cell step : kSteps) {
      const Cell next{cell.x + step.x, cell.y + step.y};
      const int nextCost = cost[index] + CostInTheOpen(cell, next);
      if (!CanStep(cell, next) || nextCost >= cost[Index(next)]) continue;
      cost[Index(next)] = nextCost;
      cameFrom[Index(next)] = index;
      frontier.emplace(nextCost + CostInTheOpen(next, goal), Index(next));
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
