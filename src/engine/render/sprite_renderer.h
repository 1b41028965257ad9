#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

// Shows a sprite at its own size with its pivot on the object, or fills an area with it.
class SpriteRenderer : public Graphic {
 public:
  enum class Mode {
    Simple,  // At its own size. With no sprite, nothing.
    Sliced,  // Stretched over `area`; a sliced rim keeps its size. With no sprite, plain colour.
    Tiled    // Repeated over `area`, from its bottom left.
  };

  explicit SpriteRenderer(Sprite sprite = {}, Sorting sorting = {});
  SpriteRenderer(Sprite sprite, Mode mode, Rect area, Sorting sorting = {});

  void Draw(Painter& painter) override;
  Rect LocalBounds() const override;

  Sprite sprite;
  // Mirrors a simple sprite about its pivot.
  bool flipX = false;

  Mode mode = Mode::Simple;
  // In local units.
  Rect area;
  // Moves the pattern of a tiled sprite, in tiles.
  Vec2 tileShift;

 private:
  Affine Placement(float artScale) const;
};
