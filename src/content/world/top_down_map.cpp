/*
 * Turns a text map into floors, walls, ponds, furniture and lights under a root object, with a
 * grid for path-finding. A Builder makes one parent for each group, and its steps fill them from
 * the map, which stays unchanged. Symbols are checked before anything is laid, so the later steps
 * can rely on known ones. What is seen and what is solid are mostly made apart: walls are drawn in
 * pieces under the wall parents, while their colliders and shadow casters go under "solids".
 * Variety comes from Roll, which depends on the tile alone.
 */
#include "content/world/top_down_map.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "content/effects/effects.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"

namespace {

using Tile = TextMap::Tile;
constexpr float kTile = TextMap::kTile;
constexpr char kWall = '#';
constexpr char kPond = '~';
constexpr char kLawn = ',';
constexpr Tile kNorth{0, -1}, kSouth{0, 1}, kWest{-1, 0}, kEast{1, 0};

// A wall's face stands on the south edge of its tile, and its top reaches a little over the north edge.
constexpr float kFaceHeight = 1.66f;
constexpr float kOverhang = 0.34f;
constexpr float kGlassHeight = 4.7f;

// The order of drawing within the "Ground" layer.
enum GroundOrder { kTiles = -20, kTrim, kLitter, kWater, kShade = kWater + 5, kGlass, kFaces, kHangings, kTops };

// A name that is repeated in the litter comes up more often, as each entry has the same chance.
struct Floor {
  char symbol;
  const char* art;
  std::array<const char*, 3> litter;
  const char* face;
  std::array<const char*, 2> hangings;
};
// The first entry is also what FloorAt falls back on when it finds no floor.
constexpr Floor kFloors[] = {
    {'.', "stone", {"tuft", "tuft", "puddle"}, "bricks", {"window", "ivy"}},
    {',', "lawn", {"daisies", "tuft", "pebbles"}, "bricks", {"ivy", "window"}},
    {'=', "planks", {"leaves", "note", "leaves"}, "boards", {"tools", "window"}},
    {':', "checks", {"note", "leaves", "puddle"}, "paper", {"picture", "window"}},
    {'_', "plate", {"grate", "puddle", "pebbles"}, "pipes", {"gauge", "gauge"}},
    {';', "brick", {"tuft", "leaves", "pebbles"}, "bricks", {"window", "ivy"}},
    {'"', "carpet", {"note", "leaves", "note"}, "paper", {"picture", "picture"}},
};

// The span counts tiles, and a glow of 0 means that the piece gives no light.
struct Piece {
  char symbol;
  const char* art;
  Tile span{1, 1};
  uint32_t glow = 0;
  bool solid = true;
};
constexpr Piece kPieces[] = {
    {'p', "plant"},
    {'b', "bloom"},
    {'c', "cactus"},
    {'t', "palm"},
    {'h', "hedge"},
    {'r', "roses"},
    {'y', "pumpkin"},
    {'g', "seedlings"},
    {'k', "crates"},
    {'d', "barrel"},
    {'s', "sacks"},
    {'v', "barrow"},
    {'j', "valve"},
    {'q', "coal"},
    {'a', "table"},
    {'e', "books"},
    {'u', "statue"},
    {'l', "lantern", {1, 1}, 0xffd08a},
    {'m', "glowcaps", {1, 1}, 0x5ac8e6, false},
    {'f', "bed", {2, 1}},
    {'w', "workbench", {2, 1}},
    {'n', "bench", {2, 1}},
    {'i', "sofa", {2, 1}},
    {'z', "boiler", {2, 1}, 0xff8f4a},
    {'o', "fountain", {2, 2}, 0x4aa0d0},
};

template <class Entry, size_t N>
const Entry* EntryFor(const Entry (&table)[N], char symbol) {
  const Entry* found = std::ranges::find(table, symbol, &Entry::symbol);
  return found == std::end(table) ? nullptr : found;
}

// A fixed roll of a die for each tile, so that a place always looks the same and costs the run no random numbers.
int Roll(Tile tile, uint32_t purpose, int sides) {
  // The arithmetic is unsigned, so it wraps without harm, also for the negative tiles outside the
  // map. A purpose of its own for each kind of choice keeps the choices on one tile from following
  // each other.
  uint32_t bits = tile.column * 0x9e3779b1u + tile.row * 0x85ebca77u + purpose * 0xc2b2ae3du;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
  return static_cast<int>((bits ^ bits >> 13) % sides);
}

// Rolls of 0 to 8 become offsets of -0.4 to 0.4 units on each axis.
Vec2 Scatter(Tile tile) { return Vec2{Roll(tile, 1, 9) - 4.f, Roll(tile, 2, 9) - 4.f} * 0.1f; }

class Builder {
 public:
  Builder(Object& root, const TextMap& map) : root_(root), map_(map) {}

  TopDownMap Build() {
    // This must come first: it throws on an unknown symbol before any floor, wall or piece is
    // made.
    CheckSymbols();
    LayFloor();
    TrimFloors();
    DigPonds();
    RaiseWalls();
    Furnish();
    PlantGrounds();
    auto& grid = root_.Add<NavGrid>();
    grid.width = static_cast<int>(map_.Area().Size().x) + 2;
    grid.depth = static_cast<int>(map_.Area().Size().y) + 2;
    // These are the layers that Block and AddFootprint set, so the names must stay the same in all
    // three places.
    grid.obstacles = {"Wall", "Furniture"};
    Rect view = map_.Area();
    // The height of the glass counts from the foot of the top row, so 4.7 - 2 = 2.7 units are
    // added above the map.
    view.max.y += kGlassHeight - kTile;
    return {grid, innerWalls_, view};
  }

 private:
  // CheckSymbols lets no space through, so a space here means outside the map. Counting it as wall
  // keeps the search for floors inside and gives the bottom border no face.
  bool IsWall(Tile tile) const { return map_.At(tile) == kWall || map_.At(tile) == ' '; }
  bool HasFace(Tile tile) const { return IsWall(tile) && !IsWall(tile + kSouth); }
  Object& WallsAt(Tile tile) {
    // The top row is tested by its number, the other three sides by what lies beyond them.
    const bool onBorder = map_.At(tile + kWest) == ' ' || map_.At(tile + kEast) == ' ' || map_.At(tile + kSouth) == ' ';
    return onBorder || tile.row == 0 ? outerWalls_ : innerWalls_;
  }

  void CheckSymbols() const {
    for (const Tile tile : map_.Tiles()) {
      const char symbol = map_.At(tile);
      const bool isPlace = (symbol >= 'A' && symbol <= 'Z') || (symbol >= '0' && symbol <= '9');
      if (isPlace || symbol == kWall || symbol == kPond || EntryFor(kFloors, symbol) || EntryFor(kPieces, symbol))
        continue;
      // Rows and columns are counted from 1 here, within the tiles and not within the file.
      throw std::runtime_error(fmt::format("{}: unknown tile '{}' in row {}, column {}", map_.Name(), symbol,
                                           tile.row + 1, tile.column + 1));
    }
  }

  // Under anything else lies the nearest floor on the same side of the walls.
  const Floor& FloorAt(Tile tile) const {
    // Searches in widening rings, and among equally near floors the order of the steps decides,
    // south first. A wall tile may be the start, and then takes the floor in front of it if there
    // is one. Tiles already reached are not filtered out, so the limit counts visits, repeated
    // ones included, and ends the search where there is no floor to find.
    std::vector<Tile> reached{tile};
    for (size_t i = 0; i < reached.size() && i < kMostTilesSearched; ++i) {
      if (const Floor* floor = EntryFor(kFloors, map_.At(reached[i]))) return *floor;
      for (const Tile step : {kSouth, kWest, kEast, kNorth}) {
        if (!IsWall(reached[i] + step)) reached.push_back(reached[i] + step);
      }
    }
    return kFloors[0];
  }

  static SpriteRenderer& Put(Object& parent, const std::string& art, Vec2 at, int order) {
    return parent.AddChild(art, at).Add<SpriteRenderer>(Sprite("scenery/" + art), Sorting("Ground", order));
  }
  static void Cover(Object& parent, const std::string& art, Rect area, int order) {
    Object& object = parent.AddChild(art);
    object.Add<SpriteRenderer>(Sprite("scenery/" + art), SpriteRenderer::Mode::Sliced, area, Sorting("Ground", order));
  }

  void LayFloor() {
    auto& tiles = floor_.AddChild("tiles", map_.Area().min).Add<TileMap>(Vec2{kTile, kTile}, Sorting("Ground", kTiles));
    for (const Tile tile : map_.Tiles()) {
      const Floor& floor = FloorAt(tile);
      // The tile map starts at the bottom left corner, so the rows are turned over: of 10 rows,
      // row 0 becomes 9.
      tiles.SetTile({tile.column, map_.Rows() - 1 - tile.row},
                    Sprite(fmt::format("scenery/floors/{}{}", floor.art, Roll(tile, 3, 3))));
      // Only rolls 0 to 2 of 16 name a piece of litter, so about three bare tiles in sixteen get
      // one. Tiles with a wall, a piece, a pond or a place on them get none.
      const size_t litter = Roll(tile, 4, 16);
      if (map_.At(tile) != floor.symbol || litter >= floor.litter.size()) continue;
      Put(floor_, std::string("floors/") + floor.litter[litter], map_.Centre(tile) + Scatter(tile), kLitter);
    }
  }

  // A lawn hangs over its neighbours, and a kerb parts any other two floors.
  void TrimFloors() {
    for (const Tile tile : map_.Tiles()) {
      for (const Tile side : {kNorth, kSouth, kWest, kEast}) {
        if (IsWall(tile) || IsWall(tile + side)) continue;
        const char here = FloorAt(tile).symbol;
        const char there = FloorAt(tile + side).symbol;
        // Each edge is met twice, once from either side, and must be trimmed once. The lawn's side
        // draws the fringe. Otherwise the greater character draws the kerb: between '.' and '='
        // that is '='.
        if (here == there || there == kLawn || (here != kLawn && here < there)) continue;
        // Half the way between the two centres is the middle of the shared edge.
        const Vec2 outwards = (map_.Centre(tile + side) - map_.Centre(tile)) / 2;
        SpriteRenderer& trim =
            Put(floor_, here == kLawn ? "floors/fringe" : "floors/kerb", map_.Centre(tile) + outwards, kTrim);
        trim.GetObject().SetLocalRotation(outwards.Angle() + 90);
      }
    }
  }

  // Dark shrubbery outside, for a view that passes the walls.
  void PlantGrounds() {
    // The shrubbery is three tiles deep at the sides and below, but one row above. A map of 10 by
    // 8 tiles gets 16 * 12 - 80 = 112 bushes.
    constexpr int kDepth = 3;
    Object& grounds = root_.AddChild("grounds");
    for (int row = -1; row < map_.Rows() + kDepth; ++row) {
      for (int column = -kDepth; column < map_.Columns() + kDepth; ++column) {
        const Tile tile{column, row};
        if (row < map_.Rows() && column >= 0 && column < map_.Columns()) continue;
        Object& bush = grounds.AddChild("bush", map_.Centre(tile) + Scatter(tile));
        bush.SetLocalScale(1.25f);
        bush.Add<SpriteRenderer>(Sprite("scenery/furniture/hedge"), Sorting("Background")).color = Color::Hex(0x6a78a8);
      }
    }
  }

  // Each tile is drawn reaching over its neighbours, layer by layer, so that they melt into one shape.
  void DigPonds() {
    const auto isPond = [](char symbol) { return symbol == kPond; };
    for (const Tile tile : map_.Find(kPond)) {
      // The patch grows by one tile to the east and to the south where the pond goes on, so it is
      // up to 2 by 2 tiles.
      Tile last = tile + Tile{isPond(map_.At(tile + kEast)), isPond(map_.At(tile + kSouth))};
      // With water to the east and south but not diagonally between them, a full patch would cover
      // dry ground. Only the eastward half is kept.
      if (!isPond(map_.At(last))) last.row = tile.row;
      // Four layers and the lily or ripple take five orders from here, which is why kShade is
      // kWater + 5.
      int order = kWater;
      for (const char* art : {"pondRim", "pondBank", "pondEdge", "pondWater"}) {
        Cover(floor_, std::string("floors/") + art, map_.Area({tile, last}), order++);
      }
      Put(floor_, Roll(tile, 5, 2) ? "floors/lily" : "floors/ripple", map_.Centre(tile) + Scatter(tile) / 4, order);
    }
    // One footprint for a whole stretch of a row leaves no cut corners between its tiles.
    for (const TextMap::Run run : map_.RunsAcross(isPond)) {
      AddFootprint(floor_.AddChild("pond", map_.Area(run).Center()), map_.Area(run).Size());
    }
  }

  void RaiseWalls() {
    const auto isWall = [](char symbol) { return symbol == kWall; };
    for (const TextMap::Run run : map_.RunsAcross(isWall)) {
      // A single tile is left to the pass downwards, which knows whether it is part of a vertical
      // wall.
      if (run.first.column == run.last.column) continue;
      Block(run);
      // The second tile decides the parent, because the first may be part of the border that an
      // inner wall starts from. The top row has glass instead of a top.
      if (run.first.row > 0) Top(WallsAt(run.first + kEast), run);
    }
    for (const TextMap::Run run : map_.RunsDown(isWall)) {
      // A single tile with a wall beside it was already built in the pass across. A free-standing
      // pillar was not, and is built here.
      if (run.first.row == run.last.row && (IsWall(run.first + kWest) || IsWall(run.first + kEast))) continue;
      Block(run);
      // The lower end decides, so an inner wall that hangs from the top row still counts as inner.
      Top(WallsAt({run.first.column, run.last.row}), run);
    }
    for (const Tile tile : map_.Find(kWall)) {
      if (HasFace(tile)) Put(floor_, "walls/shade", Foot(tile), kShade);
      if (tile.row == 0) {
        Glaze(tile);
      } else if (HasFace(tile)) {
        // A roll of 0 puts moss on the wall, 1 and 2 a joint, and 3 and 4 leave it plain.
        Face(tile);
      } else if (const int roll = Roll(tile, 6, 5); roll < 3) {
        Put(WallsAt(tile), roll ? "walls/topJoint" : "walls/topMoss", map_.Centre(tile) + Vec2{0, kOverhang},
            kTops + 3);
      }
    }
  }

  Vec2 Foot(Tile tile) const { return map_.Centre(tile) - Vec2{0, kTile / 2}; }

  // A border wall's collider reaches outside the map, over the margin of the path-finding grid.
  void Block(TextMap::Run run) {
    Rect area = map_.Area(run);
    Object& block = solids_.AddChild("wall");
    block.tag = "Wall";
    block.layer = "Wall";
    // The shadow caster takes the area before it is widened below, so that only the collider
    // reaches outside the map at the sides and the bottom.
    block.Add<ShadowCaster>(Rect{area.min, area.max + Vec2{0, run.first.row == 0 ? kGlassHeight : kOverhang}});
    const Rect whole = map_.Area();
    // The exact comparison holds because tiles of 2 units put all edges on whole numbers, which
    // floats store without rounding.
    area.min -= Vec2{area.min.x == whole.min.x ? kTile : 0, area.min.y == whole.min.y ? kTile : 0};
    area.max += Vec2{area.max.x == whole.max.x ? kTile : 0, area.max.y == whole.max.y ? kTile : 0};
    // The object stays at its parent's origin, so the offset carries the whole position.
    block.Add<BoxCollider>(area.Size()).offset = area.Center();
  }

  void Top(Object& parent, TextMap::Run run) {
    Rect area = map_.Area(run);
    area.max.y += run.first.row == 0 ? kGlassHeight : kOverhang;
    // The middle of the run is asked what lies to the south, since at its ends other walls may
    // join. For a vertical run this is the lowest tile.
    const Tile middle{(run.first.column + run.last.column) / 2, run.last.row};
    // Over a face the top starts 1.66 - 0.06 = 1.6 units above the foot, so it overlaps the face
    // by the lip. On the bottom border it reaches one unit outside the map instead.
    area.min.y += map_.At(middle + kSouth) == ' ' ? -1 : kFaceHeight - kTopLip;
    int order = kTops;
    for (const char* art : {"topInk", "topRim", "topFill"}) Cover(parent, std::string("walls/") + art, area, order++);
  }

  void Face(Tile tile) {
    Object& walls = WallsAt(tile);
    const Floor& floor = FloorAt(tile + kSouth);
    Put(walls, std::string("walls/") + floor.face, Foot(tile), kFaces);
    for (const Tile side : {kWest, kEast}) {
      // A post closes the face where the next tile has none. It stands 1 - 0.045 = 0.955 units
      // from the middle of the tile.
      const Vec2 edge{side.column * (kTile / 2 - kPostInset), 0};
      if (!HasFace(tile + side)) Put(walls, "walls/post", Foot(tile) + edge, kHangings);
    }
    const bool isBare = EntryFor(kFloors, map_.At(tile + kSouth)) != nullptr;
    // Hangings need open floor in front, and the checkerboard rule keeps them off two neighbouring
    // tiles of a row.
    if (!isBare || (tile.column + tile.row) % 2 != 0) return;
    // Rolls 0 and 1 halve to 0 and roll 2 to 1, so the first hanging is twice as frequent as the
    // second.
    Put(walls, std::string("walls/") + floor.hangings[Roll(tile, 7, 3) / 2], Foot(tile), kHangings);
  }

  void Glaze(Tile tile) {
    // A pane is placed between an odd column and the next. With 12 columns, 1, 3, 5, 7 and 9 start
    // one, and the corners stay free.
    if (tile.column % 2 == 0 || tile.column == map_.Columns() - 1) return;
    const Vec2 foot = Foot(tile) + Vec2{kTile / 2, 0};
    Put(outerWalls_, "walls/glass", foot, kGlass);
    // The beam needs floor in front of both tiles, or it would fall on a wall.
    if (HasFace(tile) && HasFace(tile + kEast)) Put(floor_, "walls/moonbeam", foot, kShade);
    outerWalls_.AddChild("moonlight", foot + Vec2{0, 2.6f}).Add<PointLight>(1.f, 4.5f, Color::Hex(0x6088b8));
  }

  void Furnish() {
    for (const Piece& piece : kPieces) {
      for (const TextMap::Run run : map_.RunsAcross([&](char symbol) { return symbol == piece.symbol; })) {
        // Only a row without the same symbol above it starts a tall piece. Two fountains therefore
        // need a gap between them from north to south.
        if (piece.span.row > 1 && map_.At(run.first + kNorth) == piece.symbol) continue;
        // The step is the width of the piece, so "ffff" becomes two beds.
        for (Tile tile = run.first; tile.column <= run.last.column; tile.column += piece.span.column) {
          Place(piece, map_.Area({tile, tile + Tile{piece.span.column - 1, piece.span.row - 1}}));
        }
      }
    }
  }

  void Place(const Piece& piece, Rect area) {
    Object& object = furniture_.AddChild(piece.art, area.Center());
    object.Add<SpriteRenderer>(Sprite(std::string("scenery/furniture/") + piece.art));
    // A piece of one tile gets a footprint of 1.6 by 1.3 units.
    if (piece.solid) AddFootprint(object, area.Size() - kFootprintMargin);
    if (!piece.glow) return;
    Object& glow = object.AddChild("glow", {0, 0.8f});
    glow.Add<PointLight>(1.f, 5.5f, Color::Hex(piece.glow));
    effects::Motes(glow, "fireflies", {480, 400}, Lerp(Color::Hex(piece.glow), Color{}, 0.4f)).sorting = {"Attack"};
  }

  static constexpr size_t kMostTilesSearched = 64;
  static constexpr float kTopLip = 0.06f;
  static constexpr float kPostInset = 0.045f;
  // Leaves a little play, but too little to squeeze between two neighbours.
  static constexpr Vec2 kFootprintMargin{0.4f, 0.7f};

  Object& root_;
  const TextMap& map_;
  // Members are initialised in the order of declaration, so these parents must stay below root_,
  // which they are added to.
  Object& floor_ = root_.AddChild("floor");
  Object& outerWalls_ = root_.AddChild("outerWalls");
  Object& innerWalls_ = root_.AddChild("innerWalls");
  Object& solids_ = root_.AddChild("solids");
  Object& furniture_ = root_.AddChild("furniture");
};

}  // namespace

TopDownMap BuildTopDownMap(Object& root, const TextMap& map) { return Builder(root, map).Build(); }

// Its corners are cut, so that a runner who clips one slides round it.
void AddFootprint(Object& object, Vec2 size, Vec2 offset) {
  // Both sides of the size must be longer than 0.7, twice the cut, or the corners would cross. A
  // size of 1.6 by 1.3 keeps straight edges of 0.9 and 0.6.
  constexpr float kCut = 0.35f;
  const float x = size.x / 2;
  const float y = size.y / 2;
  Object& footprint = object.AddChild("footprint", offset);
  footprint.tag = "Wall";
  footprint.layer = "Furniture";
  footprint.Add<PolygonCollider>(std::vector<Vec2>{{x - kCut, -y},
                                                   {x, kCut - y},
                                                   {x, y - kCut},
                                                   {x - kCut, y},
                                                   {kCut - x, y},
                                                   {-x, y - kCut},
                                                   {-x, kCut - y},
                                                   {kCut - x, -y}});
}

void AddNightfall(Object& scene) { scene.AddChild("nightfall").Add<AmbientLight>(Color::Hex(0x565a96)); }
