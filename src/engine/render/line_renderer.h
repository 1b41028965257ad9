#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

// A band through a list of points: plain colour with round joints and ends, or a sprite that repeats along it.
class LineRenderer : public Graphic {
 public:
  explicit LineRenderer(float width = 10, Sprite sprite = {}) : width(width), sprite(std::move(sprite)) {}

  void Draw(Painter& painter) override;
  Rect LocalBounds() const override { return kEverywhere; }

  // World positions (also on a canvas), unless `useWorldSpace` is off.
  std::vector<Vec2> points;
  bool useWorldSpace = true;
  // In art units; the object's scale counts only when the points are local.
  float width;
  // Under a plain line: a band of `outlineColor` that shows this much on each side.
  float outline = 0;
  Color outlineColor = Color::Hex(0x1d1433);

  // Its x runs along the line and its height is the line's width.
  Sprite sprite;
  // How often the sprite repeats over the whole line. At 0 it keeps its proportions.
  float textureRepeats = 0;
  // The share of the sprite that the line begins with; lowering it scrolls the pattern forward.
  float textureOffset = 0;

 private:
  void DrawPlain(Painter& painter, float radius, Color shade) const;
  void DrawTextured(Painter& painter, float radius) const;
};
