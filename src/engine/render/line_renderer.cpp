/*
 * Draws a band through the points as quads. Draw settles the space and the half width first, then
 * hands over to DrawTextured if there is a sprite and otherwise to DrawPlain, which runs once more
 * beforehand if there is an outline.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <array>

#include "engine/render/painter.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kMostRepeats = 1000;

// A piece of band, showing the sprite from `u0` to `u1`.
void DrawBand(Painter& painter, const Sprite& sprite, Vec2 from, Vec2 to, float radius, float u0, float u1,
              Color color) {
  const Vec2 along = (to - from).Normalized();
  const Vec2 side = Vec2{-along.y, along.x} * radius;
  const std::array<Corner, 4> corners{{{from - side, {u0, 0}, color},
                                       {to - side, {u1, 0}, color},
                                       {to + side, {u1, 1}, color},
                                       {from + side, {u0, 1}, color}}};
  painter.DrawPolygon(sprite, corners, 2 * radius / sprite.Size().y);
}

}  // namespace

void LineRenderer::Draw(Painter& painter) {
  if (points.size() < 2 || width <= 0) return;
  float unit = painter.state.artScale;
  if (useWorldSpace) {
    painter.UseWorldSpace();
    // On a canvas, world points still take their width from its scale: a width of 10 at scale 2
    // gives a band of 20.
    if (const Ref<Canvas> canvas = Canvas::Of(GetObject())) unit = canvas->GetObject().Scale().x;
  }
  const float radius = width / 2 * unit;
  if (sprite) return DrawTextured(painter, radius);

  // Only the alpha stays in the painter's tint, so that the outline keeps its own colour but fades
  // along. The line gets its colour back with alpha 1, or the alpha would count twice.
  const Color tint = std::exchange(painter.state.tint, Color{}.WithAlpha(painter.state.tint.a));
  if (outline > 0) DrawPlain(painter, radius + outline * unit, outlineColor);
  DrawPlain(painter, radius, tint.WithAlpha(1));
}

// The band is the middle of a disc, stretched, and each point gets the whole disc: so all edges are smooth.
void LineRenderer::DrawPlain(Painter& painter, float radius, Color shade) const {
  const Sprite disc = Sprite::Disc();
  for (size_t i = 0; i < points.size(); ++i) {
    painter.Draw(disc, Rect::Around(points[i], Vec2{2, 2} * radius), shade);
    if (i > 0) DrawBand(painter, disc, points[i - 1], points[i], radius, 0.5f, 0.5f, shade);
  }
}

void LineRenderer::DrawTextured(Painter& painter, float radius) const {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  if (length <= 0) return;
  // One undistorted repeat is as long as the band's width times the sprite's aspect: a 40 by 20
  // sprite on a band 10 wide repeats every 20 units.
  const float natural = length / (2 * radius * sprite.Size().x / sprite.Size().y);
  const float repeatsPerUnit = std::min(textureRepeats > 0 ? textureRepeats : natural, kMostRepeats) / length;

  // Only the fraction matters, also below zero: -0.25 starts at 0.75.
  float start = textureOffset - std::floor(textureOffset);
  for (size_t i = 1; i < points.size(); ++i) {
    const float end = start + Distance(points[i - 1], points[i]) * repeatsPerUnit;
    const auto pointAt = [&](float u) { return Lerp(points[i - 1], points[i], InverseLerp(start, end, u)); };
    // Cuts the segment at whole repeats: from 0.75 to 2.25 it draws 0.75 to 1, 0 to 1 and 0 to
    // 0.25 of the sprite.
    for (float repeat = std::floor(start); repeat < end; ++repeat) {
      const float from = std::max(start, repeat);
      const float to = std::min(end, repeat + 1);
      DrawBand(painter, sprite, pointAt(from), pointAt(to), radius, from - repeat, to - repeat, {});
    }
    start = end;
  }
}
