#pragma once

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

// While its object is active and out of view, shows an icon at the edge of the screen with an arrow that points there.
// It is drawn over the world and under the canvases, at the scale of a canvas. Where several would land on one spot,
// as for things that lie together, they stand side by side along the edge, in the order they were switched on.
class OffscreenIndicator : public Graphic {
 public:
  // The arrow is drawn pointing right, around its pivot; it turns, and the icon stays upright on top of it.
  explicit OffscreenIndicator(Sprite arrow = {}, Sprite icon = {});

  // Where it shows, in pixels; nothing while the object is in view.
  std::optional<Vec2> ScreenPosition() const;

  void Draw(Painter& painter) override;
  Rect LocalBounds() const override { return kEverywhere; }
  void OnEnable() override;
  void OnDisable() override;

  Sprite arrow;
  Sprite icon;
  // In canvas units: the icon's longer side, and how far its middle keeps from the screen's edges.
  float iconSize = 76;
  Insets margin{100, 230, 100, 100};

  // Where it would show if it were alone: where the line from the middle of the screen to its object leaves the
  // rectangle, in pixels, that its middle keeps to.
  std::optional<Vec2> PlaceAlone() const;
  Rect Inner() const;
  // In canvas units: the longer side of the icon or of the arrow, whichever is larger.
  float Size() const;
};
