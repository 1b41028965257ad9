/*
 * Keeps a sparse grid in a map ordered by row and then by column, so that drawing can look up one
 * run of tiles per visible row and empty cells cost nothing.
 */
#include "engine/render/tile_map.h"

#include "engine/render/painter.h"

void TileMap::SetTile(Cell cell, const Sprite& sprite, Color tint) {
  if (!sprite) {
    tiles_.erase(cell);
    return;
  }
  const Rect rect = CellRect(cell);
  // Clearing a tile doesn't shrink the bounds; the first tile set in an empty map starts them
  // afresh.
  bounds_ = tiles_.empty() ? rect : bounds_.Including(rect.min).Including(rect.max);
  tiles_[cell] = {sprite, tint};
}

std::vector<TileMap::Cell> TileMap::Cells() const {
  std::vector<Cell> cells;
  for (const auto& [cell, tile] : tiles_) cells.push_back(cell);
  return cells;
}

Rect TileMap::CellRect(Cell cell) const {
  const Vec2 corner{static_cast<float>(cell.x), static_cast<float>(cell.y)};
  return {corner * cellSize_, (corner + Vec2{1, 1}) * cellSize_};
}

TileMap::Cell TileMap::CellAt(Vec2 localPoint) const {
  // Floor, not a plain cast, which rounds toward zero: with cells 1 wide, x = -0.5 belongs to cell
  // -1, not 0.
  return {static_cast<int>(std::floor(localPoint.x / cellSize_.x)),
          static_cast<int>(std::floor(localPoint.y / cellSize_.y))};
}

void TileMap::Draw(Painter& painter) {
  const Rect shown = painter.VisiblePart(bounds_);
  const Cell first = CellAt(shown.min);
  const Cell last = CellAt(shown.max);
  for (int y = first.y; y <= last.y; ++y) {
    const auto end = tiles_.upper_bound({last.x, y});
    for (auto tile = tiles_.lower_bound({first.x, y}); tile != end; ++tile) {
      painter.Draw(tile->second.sprite, CellRect(tile->first), tile->second.tint);
    }
  }
}
