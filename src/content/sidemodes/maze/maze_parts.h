#pragma once

// What the maze's builders share, as functions: no class.

#include "content/sidemodes/timed_pieces.h"
#include "content/world/text_map.h"

class TileMap;

// A layout is a text map whose tiles are two by two of the maze's unit cells:
//
//   .  pit          #  terrace        =  bridge that runs east and west       H  bridge that runs north and south
//   S  start area   E  exit area      M  where the monster waits              o  fountain, two by two tiles
//   l  lantern      m  toadstools     p  plant     b  tulips     u  statue    (on a terrace's northern edge)
namespace maze {

// Built under an object that is placed here, the cells are centred on whole coordinates.
inline constexpr Vec2 kMapOffset{0.5f, 0.5f};
inline constexpr char kGroundLayer[] = "MazeGround";

// The smallest rectangle around all tiles of that symbol, in the map's own space.
Rect AreaOf(const TextMap& map, char symbol);

// The ground and all that is seen of the place. Returns the tile map of the walkable cells.
TileMap& BuildTerraces(Object& root, const TextMap& map);
void BuildMenu(Object& root);

}  // namespace maze
