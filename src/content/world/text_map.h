#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// A place drawn as text: "key: value" lines, an empty line, then one character for each tile, north at the top. In the
// world it is centred on the origin. What the characters mean is up to whoever builds from it.
class TextMap {
 public:
  // In world units.
  static constexpr float kTile = 2;

  // Row 0 is the top one.
  struct Tile {
    int column = 0;
    int row = 0;
    Tile operator+(Tile step) const { return {column + step.column, row + step.row}; }
  };
  // Neighbouring tiles of one row or one column, both ends included.
  struct Run {
    Tile first;
    Tile last;
  };
  using Filter = std::function<bool(char)>;

  // Reads a file under the assets folder. A malformed one throws an error that names it and the line.
  static TextMap Load(const std::string& path);
  TextMap(std::string name, std::string_view text);

  const std::string& Name() const { return name_; }
  // Throws if the map does not give it.
  const std::string& Property(std::string_view key) const;

  int Columns() const { return static_cast<int>(rows_.front().size()); }
  int Rows() const { return static_cast<int>(rows_.size()); }
  Rect Area() const { return Rect::Around({}, Vec2{Columns() * kTile, Rows() * kTile}); }
  // A space outside the map.
  char At(Tile tile) const;
  Vec2 Centre(Tile tile) const;
  Rect Area(Run run) const;

  // These list from the top left, row by row.
  std::vector<Tile> Tiles() const;
  std::vector<Tile> Find(char symbol) const;
  std::vector<Vec2> Places(char symbol) const;
  // Throws unless there is exactly one.
  Vec2 Place(char symbol) const;
  std::vector<Run> RunsAcross(const Filter& belongs) const;
  // Column by column.
  std::vector<Run> RunsDown(const Filter& belongs) const;

 private:
  std::vector<Run> Runs(const std::vector<Tile>& order, Tile step, const Filter& belongs) const;

  std::string name_;
  std::map<std::string, std::string, std::less<>> properties_;
  std::vector<std::string> rows_;
};
