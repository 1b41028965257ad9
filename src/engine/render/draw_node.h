#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

class Canvas;
struct Scenery;

// Where something is drawn among the rest: by layer, then by order. The layers, from back to front:
// "Background", "Ground", "Default", "Obstacle", "Character", "Player", "Attack", "UI".
class Sorting {
 public:
  // An unknown layer is a failure, and counts as "Default".
  Sorting(std::string_view layer = "Default", int order = 0) : order(order) { SetLayer(layer); }

  std::string_view Layer() const;
  void SetLayer(std::string_view name);
  // The layer's place, from the back.
  int Rank() const { return rank_; }
  // What is on the "UI" layer is never darkened by the lighting.
  bool IsInterface() const;

  int order = 0;

 private:
  int rank_ = 0;
};

// What an object inherits from those above it when the scene is drawn. The screen is in pixels from its top left.
struct DrawState {
  // Graphics that are sorted as one.
  struct Group {
    Sorting sorting;
    float depth = 0;  // Lower on the screen is nearer.
    int serial = 0;
  };

  Affine view;       // From the world to the screen.
  Affine transform;  // From the object's local units to the screen.
  int serial = 0;    // The object's place in the tree's order.
  Canvas* canvas = nullptr;
  std::optional<Group> group;
  std::optional<Rect> clip;
  float alpha = 1;
  bool takesInput = true;
};

// A component that takes part in drawing. Each frame that is drawn walks the active objects, parents first, and asks
// their enabled nodes.
class DrawNode : public Component {
 public:
  DrawNode* AsDrawNode() final { return this; }

  // Changes how this object and all under it are drawn.
  virtual void Affect(DrawState&) {}
  // Adds itself to what there is to draw.
  virtual void Enlist(const DrawState&, Scenery&) {}
};

// In the world: the graphics on and under this object are sorted as one, at this object's y, and among themselves by
// their order and then as they come in the tree. Those on the "UI" layer stay out of it.
// On a canvas: they leave the sibling order and the masks above them, and are drawn at this layer and order.
class SortingGroup : public DrawNode {
 public:
  explicit SortingGroup(Sorting sorting = {}) : sorting(sorting) {}
  void Affect(DrawState& state) override;

  Sorting sorting;
};

// Fades all graphics on and under its object, and can let touches pass through them. It works in the world too.
class CanvasGroup : public DrawNode {
 public:
  void Affect(DrawState& state) override;

  float alpha = 1;
  bool blocksInput = true;
};

// Graphics on and under its object show, and take touches, only inside the object's rectangle.
class RectMask : public DrawNode {
 public:
  void Affect(DrawState& state) override;
};

// An upright window in the world, for the graphics that have a `maskInteraction`.
class SpriteMask : public DrawNode {
 public:
  explicit SpriteMask(Rect area) : area(area) {}
  void Enlist(const DrawState& state, Scenery& scenery) override;

  Rect area;
};
