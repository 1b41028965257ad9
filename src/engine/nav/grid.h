#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"

// A rectangle of square cells, each walkable or not, and the search for a way across it. Cell (0, 0) is the
// bottom-left one. Everything outside the rectangle counts as blocked.
class Grid {
 public:
  struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
  };

  Grid() = default;
  // Every cell starts walkable.
  Grid(Vec2 centre, int width, int height, float cellSize = 1);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Cell CellAt(Vec2 point) const;
  Vec2 CentreOf(Cell cell) const;
  bool IsWalkable(Cell cell) const { return Contains(cell) && !blocked_[Index(cell)]; }
  void SetWalkable(Cell cell, bool walkable);

  // Whether a walker of this radius can go straight from one point to the other.
  bool IsClear(Vec2 from, Vec2 to, float radius) const;

  // The corners of a short way for a walker of this radius, without `from`. It ends at `to` or, when that can't be
  // reached, as near to it as the walker can get. Empty only when no cell is walkable.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to, float radius) const;

 private:
  bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < height_; }
  int Index(Cell cell) const { return cell.y * width_ + cell.x; }
  Cell CellOf(int index) const { return {index % width_, index / width_}; }
  bool CanStep(Cell from, Cell to) const;
  // Which of the eight steps a cell allows, a bit for each in turn.
  uint16_t StepsFrom(int index) const;
  std::optional<Cell> NearestWalkable(Vec2 point) const;
  std::vector<Cell> Search(Cell start, Cell goal) const;
  std::vector<Vec2> Straighten(Vec2 from, const std::vector<Vec2>& points, float radius) const;

  Vec2 corner_;
  int width_ = 0;
  int height_ = 0;
  float cellSize_ = 1;
  // A byte a cell: the search reads it eight times for each cell it opens.
  std::vector<uint8_t> blocked_;
  // Those of StepsFrom, with kKnownSteps once worked out: a search works out each cell that it opens, and a change
  // forgets those of the cells round it.
  mutable std::vector<uint16_t> steps_;
};
