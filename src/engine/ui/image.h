#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

// Fills its object's rectangle with a sprite, wherever the sprite's pivot is; with no sprite, with plain colour.
class Image : public Graphic {
 public:
  enum class Type {
    Stretched,  // If the sprite is sliced, its rim keeps its size.
    Tiled,
    Filled,  // Shown from `fillOrigin` up to `fillAmount`. A sliced sprite is shortened and keeps both its ends.
    Radial   // Shown like a clock's face, from `fillOrigin` round to `fillAmount`.
  };
  enum class Side { Right, Top, Left, Bottom };

  explicit Image(Sprite sprite = {}, Color color = {});

  // Gives the object the sprite's size.
  void SetNativeSize();

  void Draw(Painter& painter) override;
  Rect LocalBounds() const override;

  Sprite sprite;
  Type type = Type::Stretched;
  // Shows the sprite as large as fits without distortion, in the middle.
  bool preserveAspect = false;
  // Enlarges a sliced rim, or the tiles.
  float patternScale = 1;
  // Moves the tiles, in tiles.
  Vec2 tileShift;

  // From 0 to 1.
  float fillAmount = 1;
  Side fillOrigin = Side::Left;

 private:
  void DrawFilled(Painter& painter, const Rect& area, float scale) const;
  void DrawRadial(Painter& painter, const Rect& area) const;
  void DrawShares(Painter& painter, const Rect& area, std::initializer_list<Vec2> shares) const;
};
