/*
 * Builds the look and the ground of a maze from its text map. BuildTerraces lays the water and the
 * ground triggers, walks over the floor tiles for edges and decoration, adds the exit and lays the
 * visible floor last; sorting orders, not that sequence, decide what covers what. The ground
 * exists in two forms that must agree: triggers on kGroundLayer, and the returned tile map, which
 * leaves out the cells under fountains.
 */
#include <stdexcept>

#include "content/effects/effects.h"
#include "content/sidemodes/maze/maze_parts.h"
#include "content/world/top_down_map.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/tile_map.h"

namespace maze {
namespace {

using Tile = TextMap::Tile;
using timed::Put;
using timed::Variant;

// Within the "Default" layer, over a runner who falls (-5). All that stands is on the "Player" layer.
enum Order { kUndersides = -4, kVines, kFloor, kMarkings, kSideEdges, kEdges, kLight };
Sorting Standing() { return {"Player"}; }

// A runner stands until its circle of 0.5 has left the ground. With the ground this much smaller than it is drawn,
// that is just as its feet have left the edge.
constexpr float kGroundInset = 0.25f;

// Ties a map symbol to a piece of furniture. A glow of 0 means none, as for the plant, the bloom
// and the statue.
struct Ornament {
  char symbol;
  const char* art;
  float scale;
  uint32_t glow = 0;
};
constexpr Ornament kOrnaments[] = {{'l', "lantern", 0.7f, 0xffc566},
                                   {'m', "glowcaps", 0.55f, 0x5ac8e6},
                                   {'p', "plant", 0.5f},
                                   {'b', "bloom", 0.5f},
                                   {'u', "statue", 0.55f}};

Sprite Art(const std::string& id) { return "sidemodes/cistern/" + id; }
bool IsFloor(char symbol) { return symbol != '.' && symbol != ' '; }
bool IsBridge(char symbol) { return symbol == '=' || symbol == 'H'; }

// Trails the camera, and so seems to lie far below.
class Depth : public Component {
 public:
  // Follows at half the camera's pace: when the camera moves 10 units, the water moves 5.
  void OnLateUpdate() override {
    const Object& camera = Camera::Main()->GetObject();
    SetPosition((camera.Position() + camera.drawOffset) * 0.5f);
  }
};

void AddWater(Object& root, Rect area) {
  Object& water =
      timed::Fill(root, Art("water"), SpriteRenderer::Mode::Tiled, area.Grown({8, 8}), {"Background"}).GetObject();
  water.Add<Depth>().updateOrder = 1;
  effects::Motes(root, "fireflies", area.Size() / kWorldUnitsPerArtUnit, Color::Hex(0x9fe8ff));
}

Sprite FloorArt(char symbol, Vec2 at) {
  if (IsBridge(symbol)) return Art(symbol == '=' ? "plank" : "plankAcross");
  if (symbol == 'S') return Art("mosaic");
  if (symbol == 'E') return Art("grass");
  constexpr const char* kStones[] = {"stone0", "stone0", "stone0", "stone1", "stone1", "stone1", "stone2", "stone3"};
  // Repeated names act as weights: of the eight entries, three are stone0, three are stone1, and
  // the other two stones have one each.
  return Art(kStones[Variant(at, 0, std::size(kStones))]);
}

TileMap& LayFloor(Object& root, const TextMap& map) {
  // Its cell (x, y) lies around the world's point (x, y).
  const auto addTiles = [&root](const char* name) -> TileMap& {
    // The root stands at 0.5, so a child at -1 lies at -0.5 in the world, and the cell from x to x
    // + 1 ends up centred on x.
    return root.AddChild(name, kMapOffset * -2).Add<TileMap>(Vec2{1, 1}, Sorting("Default", kFloor));
  };
  TileMap& walkable = addTiles("tilemap");
  TileMap& builtOn = addTiles("underFountains");
  for (const Tile tile : map.Tiles()) {
    const char symbol = map.At(tile);
    if (!IsFloor(symbol)) continue;
    // A tile is two by two cells: one centred on (5, 7) fills columns 5 and 6 of rows 7 and 8.
    for (const Vec2 quarter : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
      const Vec2 at = map.Centre(tile) + quarter;
      (symbol == 'o' ? builtOn : walkable)
          .SetTile({static_cast<int>(at.x), static_cast<int>(at.y)}, FloorArt(symbol, at));
    }
  }
  return walkable;
}

void AddGround(Object& root, const TextMap& map) {
  Object& ground = root.AddChild("ground");
  ground.layer = kGroundLayer;
  // The inset leaves a strip of 0.5 between neighbouring runs, so runs in one direction would not
  // do; those in the other direction cross the strips. Three tiles in a row, 6 by 2, give a box of
  // 5.5 by 1.5.
  for (const auto& runs : {map.RunsAcross(IsFloor), map.RunsDown(IsFloor)}) {
    for (const TextMap::Run run : runs) {
      const Rect area = map.Area(run).Grown({-kGroundInset, -kGroundInset});
      AddTrigger<BoxCollider>(ground, area.Size(), area.Center());
    }
  }
}

void AddEdges(Object& root, const TextMap& map, Tile tile) {
  const bool isBridge = IsBridge(map.At(tile));
  for (const Tile side : {Tile{0, -1}, Tile{1, 0}, Tile{0, 1}, Tile{-1, 0}}) {
    if (IsFloor(map.At(tile + side))) continue;
    const Vec2 middle = (map.Centre(tile) + map.Centre(tile + side)) / 2;
    const bool isSouth = side.row > 0;
    const Sorting sorting("Default", side.row == 0 ? kSideEdges : kEdges);
    Put(root, Art(isBridge ? "beam" : "kerb"), middle, sorting).GetObject().SetLocalRotation(side.column * -90.f);
    // Rows count downwards, so the south side is the one that faces the viewer, and only there
    // does the underside of the floor show.
    if (!isSouth) continue;
    Put(root, Art(isBridge ? "joists" : "arch"), middle, {"Default", kUndersides});
    if (!isBridge && Variant(middle, 1, 4) == 0) Put(root, Art("vine"), middle, {"Default", kVines});
  }
}

void AddGlow(Object& root, Vec2 at, uint32_t color, float width) {
  const Sprite sprite("effects/bits/glow");
  // Dividing by the sprite's own width in world units makes the glow as wide in the world as the
  // parameter says, whatever the size of the art.
  SpriteRenderer& glow = Put(root, sprite, at, {"Default", kLight}, width / (sprite.Size().x * kWorldUnitsPerArtUnit));
  glow.color = Color::Hex(color, 0.35f);
  glow.material.additive = true;
}

void Decorate(Object& root, const TextMap& map, Tile tile) {
  const char symbol = map.At(tile);
  const Vec2 centre = map.Centre(tile);
  for (const Ornament& ornament : kOrnaments) {
    if (ornament.symbol != symbol) continue;
    const Vec2 at = centre + Vec2{0, 0.95f};
    Put(root, "scenery/furniture/" + std::string(ornament.art), at, Standing(), ornament.scale);
    if (ornament.glow) AddGlow(root, at, ornament.glow, 7);
    return;
  }
  // Reached by symbols that are no ornament. A new floor symbol has to be added here or to
  // kOrnaments, or building its layout throws. The pit needs no entry, since BuildTerraces skips
  // it.
  if (std::string_view("#=HSEMo").find(symbol) == std::string_view::npos) {
    throw std::runtime_error(map.Name() + ": unknown tile '" + symbol + "'");
  }
  // A fountain fills four tiles, but just its upper left one, which has no 'o' to the left or
  // above, puts it up. From there {1, -1} leads to the middle of the four.
  if (symbol == 'o' && map.At(tile + Tile{-1, 0}) != 'o' && map.At(tile + Tile{0, -1}) != 'o') {
    Object& fountain = Put(root, "scenery/furniture/fountain", centre + Vec2{1, -1}, Standing()).GetObject();
    AddFootprint(fountain, {3.6f, 3.3f});
    AddGlow(root, fountain.LocalPosition(), 0x4aa0d0, 11);
  } else if ((symbol == '#' || symbol == 'E') && Variant(centre, 2, symbol == 'E' ? 2 : 6) == 0) {
    // Stone gets here for one value in six and grass for one in two. On stone, two of three values
    // then give a tuft and the third gives leaves.
    const char* art = symbol == 'E' ? "daisies" : Variant(centre, 3, 3) ? "tuft" : "leaves";
    Put(root, "scenery/floors/" + std::string(art), centre, {"Default", kMarkings}, 0.7f);
  }
}

void AddExit(Object& root, Rect area) {
  Object& door = Put(root, Art("door"), area.At({0.55f, 0.72f}), Standing()).GetObject();
  door.AddChild("sign", {0, 3.94f}).Add<Text>("EXIT", TextStyle{.size = 68}).sorting = {"Player", 1};
  AddGlow(root, area.Center(), 0xffe08a, 13);
  effects::Sparkles(root.AddChild("shimmer", area.Center()), "sparkles", area.Size() / kWorldUnitsPerArtUnit);
  effects::Waypoint(root.AddChild("exit", area.At({0, 0.5f})), "waypoint", Art("exitIcon")).SetActive(true);
}

}  // namespace

Rect AreaOf(const TextMap& map, char symbol) {
  const std::vector<Tile> tiles = map.Find(symbol);
  if (tiles.empty()) throw std::runtime_error(map.Name() + ": there is no '" + symbol + "'");
  // The first and the last tile found serve as opposite corners, so the symbol has to fill a solid
  // rectangle in the layout.
  return map.Area({tiles.front(), tiles.back()});
}

TileMap& BuildTerraces(Object& root, const TextMap& map) {
  AddWater(root, map.Area());
  AddGround(root, map);
  for (const Tile tile : map.Tiles()) {
    if (!IsFloor(map.At(tile))) continue;
    AddEdges(root, map, tile);
    Decorate(root, map, tile);
  }
  // With the 2 taken off, the chevrons lie 2, 1.2 and 0.4 units inside the middle of the start
  // area's right side.
  for (const float x : {0.f, 0.8f, 1.6f}) {
    Put(root, Art("chevron"), AreaOf(map, 'S').At({1, 0.5f}) + Vec2{x - 2, 0}, {"Default", kMarkings});
  }
  AddExit(root, AreaOf(map, 'E'));
  return LayFloor(root, map);
}

}  // namespace maze
