#pragma once

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

// While its object is active and out of view, shows an icon at the edge of the screen with an arrow that points there.
// It is drawn over the world and under the canvases, at the scale of a canvas.
class OffscreenIndicator : public Graphic {
 public:
  // The arrow is drawn pointing right, around its pivot; it turns, and the icon stays upright on top of it.
  explicit OffscreenIndicator(Sprite arrow = {}, Sprite icon = {});

  // Where it shows, in pixels; nothing while the object is in view.
  std::optional<Vec2> ScreenPosition() const;

  void Draw(Painter& painter) override;
  Rect LocalBounds() const override { return kEverywhere; }

  Sprite arrow;
  Sprite icon;
  // In canvas units: the icon's longer side, and how far its middle keeps from the screen's edges.
  float iconSize = 76;
  Insets margin{100, 230, 100, 100};

 private:
  std::optional<Vec2> PlaceFor(Vec2 targetPixel) const;
};
