#pragma once

#include <map>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

// A grid of sprites, each stretched over its cell. Cell (0, 0) has its bottom left corner on the object; there is no
// limit in any direction, and only the cells in view are drawn.
class TileMap : public Graphic {
 public:
  struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
    bool operator<(const Cell& other) const { return y != other.y ? y < other.y : x < other.x; }
  };

  explicit TileMap(Vec2 cellSize = {1, 1}, Sorting sorting = {"Ground"}) : cellSize_(cellSize) {
    this->sorting = sorting;
  }

  // No sprite clears the cell. `tint` varies the tiles of a floor without more art.
  void SetTile(Cell cell, const Sprite& sprite, Color tint = {});
  bool HasTile(Cell cell) const { return tiles_.contains(cell); }
  // Those that hold a tile, row by row from the bottom left.
  std::vector<Cell> Cells() const;
  // In local units.
  Rect CellRect(Cell cell) const;

  void Draw(Painter& painter) override;
  Rect LocalBounds() const override { return bounds_; }

 private:
  struct Tile {
    Sprite sprite;
    Color tint;
  };

  Cell CellAt(Vec2 localPoint) const;

  Vec2 cellSize_;
  std::map<Cell, Tile> tiles_;
  Rect bounds_;
};
