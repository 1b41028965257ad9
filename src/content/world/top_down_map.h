#pragma once

#include "content/world/text_map.h"
#include "engine/nav/nav_grid.h"

// Builds a furnished place of the glasshouse from a text map. Its border must be wall.
//
//   #  wall; the top row is the glass wall, the others take their look from the floor in front of them
//   floors      .  flagstones   ,  lawn   =  planks   :  checks   _  iron plate   ;  brick   "  carpet   ~  pond
//   one tile    p  plant   b  tulips   c  cactus   t  palm   h  hedge   r  roses   y  pumpkin   g  seedling shelves
//               k  crates   d  barrel   s  sacks   v  barrow   j  valve   q  coal   a  tea table   e  books   u  statue
//               l  lantern   m  glowing toadstools (these can be walked through)
//   two tiles   ff  flower bed   ww  workbench   nn  bench   ii  sofa   zz  boiler;   two by two   o  fountain
//
// Capitals and digits are left to the caller, as places on the floor that surrounds them. Walls are on the layer
// "Wall", furniture and ponds on "Furniture"; all are tagged "Wall".
struct TopDownMap {
  // With a node every unit, and one unit larger than the map all round: a lattice of two units that starts at its
  // corner then falls on the middles of the tiles.
  Ref<NavGrid> grid;
  // The walls that are not part of the border.
  Ref<Object> innerWalls;
  // All that is drawn, for the camera.
  Rect view;
};

TopDownMap BuildTopDownMap(Object& root, const TextMap& map);

// Makes part of an object's ground solid, as furniture is.
void AddFootprint(Object& object, Vec2 size, Vec2 offset = {});

// Night for the whole scene, dark but readable.
void AddNightfall(Object& scene);
