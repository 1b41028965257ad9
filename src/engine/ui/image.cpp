/*
 * Draws a sprite, or plain colour, within the bounds that LocalBounds works out from the object's
 * rectangle. Draw hands whole pictures to the painter, and partial ones become polygons. Their
 * corners are shares from 0 to 1, used both for the place in the area and for the place in the
 * sprite, so a changing fill uncovers the picture without squeezing it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/render/painter.h"

namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};

// Where a ray from the middle of the unit square meets its edge.
Vec2 OnEdge(float degrees) {
  const Vec2 direction = Vec2::FromAngle(degrees);
  // Dividing by the longer component stretches the direction to the edge: at 45 degrees both
  // become 0.5, which gives the corner (1, 1).
  return kMiddle + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

Image::Image(Sprite sprite, Color color) : sprite(std::move(sprite)) { this->color = color; }

void Image::SetNativeSize() {
  if (sprite) GetObject().SetSize(sprite.Size());
}

Rect Image::LocalBounds() const {
  const Rect rect = GetObject().LocalRect();
  if (!preserveAspect || !sprite) return rect;
  const Vec2 size = sprite.Size();
  // The smaller ratio fits both ways: a 200 by 100 sprite in a 100 by 100 rectangle gets min(0.5,
  // 1) and is shown at 100 by 50.
  return Rect::Around(rect.Center(), size * std::min(rect.Size().x / size.x, rect.Size().y / size.y));
}

void Image::Draw(Painter& painter) {
  const Rect area = LocalBounds();
  const float scale = patternScale * painter.state.artScale;
  if (!area.HasArea()) return;
  switch (type) {
    case Type::Stretched: return painter.DrawSliced(sprite, area, scale);
    case Type::Tiled: return painter.DrawTiled(sprite, area, scale, tileShift);
    case Type::Filled: return DrawFilled(painter, area, scale);
    case Type::Radial: return DrawRadial(painter, area);
  }
}

void Image::DrawFilled(Painter& painter, const Rect& area, float scale) const {
  const float amount = Clamp01(fillAmount);
  // From the right with an amount of 0.25, this spans 0.75 to 1 across and 0 to 1 upwards.
  const Rect part{{fillOrigin == Side::Right ? 1 - amount : 0, fillOrigin == Side::Top ? 1 - amount : 0},
                  {fillOrigin == Side::Left ? amount : 1, fillOrigin == Side::Bottom ? amount : 1}};
  if (!part.HasArea()) return;
  if (sprite.Slice() != Insets{}) return painter.DrawSliced(sprite, {area.At(part.min), area.At(part.max)}, scale);
  DrawShares(painter, area, {part.min, part.At({1, 0}), part.max, part.At({0, 1})});
}

// In wedges of an eighth of a turn, so that none goes round a corner.
void Image::DrawRadial(Painter& painter, const Rect& area) const {
  constexpr float kWedge = 45;
  // Relies on the order of Side: Right, Top, Left and Bottom stand for 0, 90, 180 and 270 degrees.
  const float start = static_cast<int>(fillOrigin) * 90;
  const float sweep = Clamp01(fillAmount) * 360;
  for (float from = 0; from < sweep; from += kWedge) {
    // The last wedge is cut short: an amount of 0.3 sweeps 108 degrees, in wedges of 45, 45 and
    // 18.
    DrawShares(painter, area, {kMiddle, OnEdge(start - from), OnEdge(start - std::min(sweep, from + kWedge))});
  }
}

// Draws the polygon whose corners are at those shares of the area, and of the sprite.
void Image::DrawShares(Painter& painter, const Rect& area, std::initializer_list<Vec2> shares) const {
  // The list must not hold more than kMostCorners shares, as the copy below does not check it.
  std::array<Corner, Painter::kMostCorners> corners;
  std::transform(shares.begin(), shares.end(), corners.begin(), [&area](Vec2 share) {
    return Corner{area.At(share), share};
  });
  painter.DrawPolygon(sprite, {corners.data(), shares.size()}, sprite ? area.Size().y / sprite.Size().y : 1);
}
