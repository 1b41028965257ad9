#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/graphic.h"

// All that there is to draw at this moment, placed on the screen (pixels from its top left) and in drawing order.
// It points into the scene, so it is good only until game code runs again.
struct Scenery {
  struct Item {
    Graphic* graphic;
    DrawState state;  // Always has a group.
  };

  struct Light {
    Vec2 at;
    float innerRadius = 0, outerRadius = 0;
    Color color;
    float shadowIntensity = 0;
  };

  // Walks the scene, and then the objects kept across scenes. What is that many pixels off the screen still counts, and
  // with `aheadToo` so does what is drawn ahead, as if it were shown.
  void Gather(float margin = 0, bool aheadToo = false);
  // Only what is in those trees, where they stand in the scene.
  void GatherTrees(std::span<const Ref<Object>> trees, float margin);
  // The foremost graphic of a canvas that blocks input at that pixel.
  Ref<Graphic> HitTest(Vec2 pixel) const;

  // Leaves out the graphics of the world, which input never hits: for a hit test, which then walks the scene in a
  // third of the time.
  bool canvasesOnly = false;
  Rect screen;
  // From back to front. Those of the world that are out of view are left out.
  std::vector<Item> graphics;
  // How many of the graphics, from the first, are under the lighting.
  size_t litCount = 0;
  std::optional<Color> ambient;
  std::vector<Light> lights;
  std::vector<Rect> shadowCasters;
  std::vector<Rect> masks;
};
