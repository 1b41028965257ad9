#pragma once

#include <cstdint>
#include <utility>

#include "engine/render/draw_node.h"

class Canvas;
class Painter;

// How a graphic meets light and what is behind it.
struct Material {
  // Where a scene has an AmbientLight, what is not lit keeps its full colours and is drawn over all that is.
  bool lit = true;
  bool additive = false;
  bool operator==(const Material&) const = default;
};

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Anything that is drawn. Under a Canvas, graphics are drawn in the tree's order and `sorting` is not used. Elsewhere
// they are in the world, drawn by layer, then order, then from the highest object's y to the lowest, so that a figure
// whose pivot is at its feet stands in front of what is behind it.
//
// A graphic in the world sends OnBecameVisible and OnBecameInvisible to the components of its object, whether or not
// anything is drawing.
class Graphic : public DrawNode {
 public:
  // The bounds of a graphic that can't cheaply say where it draws.
  static constexpr Rect kEverywhere{{-1e5f, -1e5f}, {1e5f, 1e5f}};

  Graphic();

  // Must not change the simulation: it is called any number of times a frame, also never.
  virtual void Draw(Painter& painter) = 0;
  // Around all that it draws, in local units. In the world it is not drawn while these are out of view.
  virtual Rect LocalBounds() const = 0;

  // Worked out again only once the tree or its canvases have changed: the world's graphics ask several times a frame.
  bool IsOnCanvas() const;
  // Local units per art unit.
  float ArtScale() const;
  // Whether it was in the camera's view at the end of the last frame. The view's watch works it out only for the
  // graphics that are heard or asked: the first time it is asked it is worked out where the graphic is now.
  bool IsVisible() const;

  void Enlist(const DrawState& state, Scenery& scenery) final;

  Color color;
  Sorting sorting;
  Material material;
  // On a canvas: whether touches within its object's rectangle stop here.
  bool blocksInput = false;
  // On a canvas: whether a RectMask clips it.
  bool maskable = true;
  // In the world: how SpriteMasks clip it.
  MaskInteraction maskInteraction = MaskInteraction::None;

 private:
  class Watch;

  mutable bool visible_ = false;
  mutable bool asked_ = false;
  mutable Ref<Canvas> canvas_;
  mutable bool foundCanvas_ = false;  // Which may since have gone, leaving one further up.
  mutable std::pair<uint64_t, uint64_t> canvasFoundAt_{UINT64_MAX, UINT64_MAX};  // Object::Moves, Canvas::Changes.
};

// Draws nothing. It brings the visibility hooks to an object whose looks are on its children or, on a canvas and with
// `blocksInput`, makes an invisible place to touch.
class EmptyGraphic : public Graphic {
 public:
  explicit EmptyGraphic(Rect area = Rect::Around({}, {1, 1})) : area(area) {}
  void Draw(Painter&) override {}
  Rect LocalBounds() const override { return area; }

  Rect area;
};
