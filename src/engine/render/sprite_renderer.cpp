/*
 * Draws a sprite in one of three modes and gives local bounds to match: simple sprites go through
 * Placement in both cases, while the other modes use `area` as it stands.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

SpriteRenderer::SpriteRenderer(Sprite sprite, Sorting sorting)
    : SpriteRenderer(std::move(sprite), Mode::Simple, {}, sorting) {}

SpriteRenderer::SpriteRenderer(Sprite sprite, Mode mode, Rect area, Sorting sorting)
    : sprite(std::move(sprite)), mode(mode), area(area) {
  this->sorting = sorting;
}

void SpriteRenderer::Draw(Painter& painter) {
  const float scale = painter.state.artScale;
  if (mode == Mode::Sliced) painter.DrawSliced(sprite, area, scale);
  if (mode == Mode::Tiled) painter.DrawTiled(sprite, area, scale, tileShift);
  if (mode == Mode::Simple && sprite) painter.Draw(sprite, Placement(scale));
}

Rect SpriteRenderer::LocalBounds() const {
  return mode == Mode::Simple ? Placement(ArtScale()).Bounds(sprite.Bounds()) : area;
}

Affine SpriteRenderer::Placement(float artScale) const {
  // Flipping negates only x: at an art scale of 2 the factors are (-2, 2), so x = 3 lands at -6.
  return Affine::From({}, 0, Vec2{flipX ? -1.f : 1.f, 1} * artScale);
}
