/*
 * Parses a map written as text and answers questions about its tiles in world space. The
 * constructor fills the properties and rows once, and the queries only read them. At and Centre
 * are the base of the rest: Find filters by At, Places converts by Centre, and the runs across and
 * down share one scan that is given a different order and step.
 */
#include "content/world/text_map.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"

TextMap TextMap::Load(const std::string& path) { return TextMap(path, Assets::Read(path)); }

TextMap::TextMap(std::string name, std::string_view text) : name_(std::move(name)) {
  int lineNumber = 0;
  const auto fail = [&](std::string_view what) {
    throw std::runtime_error(fmt::format("{}:{}: {}", name_, lineNumber, what));
  };
  bool inTiles = false;
  for (const std::string_view rawLine : Split(text, '\n')) {
    ++lineNumber;
    const std::string_view line = Trim(rawLine);
    if (line.empty()) {
      // The first empty line ends the properties. Later ones are skipped, so they leave no gap
      // between rows.
      inTiles = true;
    } else if (inTiles) {
      if (!rows_.empty() && line.size() != rows_.front().size()) fail("this row is not as long as the first");
      rows_.emplace_back(line);
    } else {
      const size_t colon = line.find(':');
      if (colon == std::string_view::npos) fail("expected \"key: value\" or an empty line");
      // The first colon splits the line, so a value may hold more of them. For a repeated key the
      // first value stays.
      properties_.emplace(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
  }
  // Columns() reads the first row, so a map without rows must not get past here.
  if (rows_.empty()) fail("the map has no tiles");
}

const std::string& TextMap::Property(std::string_view key) const {
  const auto found = properties_.find(key);
  if (found == properties_.end()) throw std::runtime_error(fmt::format("{}: \"{}\" is missing", name_, key));
  return found->second;
}

char TextMap::At(Tile tile) const {
  const bool inside = tile.column >= 0 && tile.row >= 0 && tile.column < Columns() && tile.row < Rows();
  return inside ? rows_[tile.row][tile.column] : ' ';
}

// Rows count downwards while y grows upwards. On a map of 4 by 3 tiles the top left corner is (-4,
// 3), so tile {1, 0} has its centre at (-1, 2).
Vec2 TextMap::Centre(Tile tile) const { return Area().At({0, 1}) + Vec2{tile.column + 0.5f, -tile.row - 0.5f} * kTile; }

Rect TextMap::Area(Run run) const {
  const Vec2 first = Centre(run.first);
  const Vec2 last = Centre(run.last);
  return Rect{{first.x, last.y}, {last.x, first.y}}.Grown({kTile / 2, kTile / 2});
}

std::vector<TextMap::Tile> TextMap::Tiles() const {
  std::vector<Tile> tiles;
  for (int row = 0; row < Rows(); ++row) {
    for (int column = 0; column < Columns(); ++column) tiles.push_back({column, row});
  }
  return tiles;
}

std::vector<TextMap::Tile> TextMap::Find(char symbol) const {
  std::vector<Tile> tiles = Tiles();
  std::erase_if(tiles, [&](Tile tile) { return At(tile) != symbol; });
  return tiles;
}

std::vector<Vec2> TextMap::Places(char symbol) const {
  std::vector<Vec2> places;
  for (const Tile tile : Find(symbol)) places.push_back(Centre(tile));
  return places;
}

Vec2 TextMap::Place(char symbol) const {
  const std::vector<Vec2> places = Places(symbol);
  if (places.size() != 1) throw std::runtime_error(fmt::format("{}: needs exactly one '{}'", name_, symbol));
  return places.front();
}

std::vector<TextMap::Run> TextMap::RunsAcross(const Filter& belongs) const { return Runs(Tiles(), {1, 0}, belongs); }

std::vector<TextMap::Run> TextMap::RunsDown(const Filter& belongs) const {
  std::vector<Tile> order = Tiles();
  // The sort must be stable: it keeps the rows of a column in order, as Runs needs.
  std::ranges::stable_sort(order, {}, &Tile::column);
  return Runs(order, {0, 1}, belongs);
}

std::vector<TextMap::Run> TextMap::Runs(const std::vector<Tile>& order, Tile step, const Filter& belongs) const {
  std::vector<Run> runs;
  for (const Tile tile : order) {
    if (!belongs(At(tile))) continue;
    // If the tile one step back belongs too, its run is the latest one, thanks to the order. The
    // filter must refuse a space, which is what At gives before the first tile of a line.
    if (belongs(At(tile + Tile{-step.column, -step.row}))) {
      runs.back().last = tile;
    } else {
      runs.push_back({tile, tile});
    }
  }
  return runs;
}
