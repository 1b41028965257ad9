/*
 * Brings every kind of drawing down to convex polygons on the target, for a subclass to collect.
 * Sprites, stretched areas, slices and tiles all pass through DrawUpright to CollectUpright, while
 * free polygons go through DrawPolygon and CollectPlaced to Collect. On both ways the corners and
 * colours take the transform and tint that `state` holds at that moment, so a graphic must change
 * the state before it draws. What would not show is dropped before it is collected.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};

std::array<Corner, 4> Quad(const std::array<Vec2, 4>& at, const Rect& uv, Color color) {
  return {{{at[0], uv.min, color},
           {at[1], {uv.max.x, uv.min.y}, color},
           {at[2], uv.max, color},
           {at[3], {uv.min.x, uv.max.y}, color}}};
}

}  // namespace

// False tells the graphic to draw itself, so a painter that keeps nothing needs neither this nor
// EndRecording.
bool Painter::Replay(RecordingSlot&, std::span<const std::byte>) { return false; }

void Painter::EndRecording() {}

// The result is in local units and does not depend on `state`, so it stays valid from frame to
// frame while sprite and placement stay the same.
Painter::PlacedQuad Painter::Place(const Sprite& sprite, const Affine& placement) {
  const auto corners = CornersOf(sprite.Bounds());
  return {{placement * corners[0], placement * corners[1], placement * corners[2], placement * corners[3]},
          Magnification(placement)};
}

// A sprite with no picture is a square of one art unit: see Draw(sprite, area).
Painter::PlacedQuad Painter::Place(const Rect& area) {
  return {CornersOf(area), std::sqrt(std::abs(area.Size().x * area.Size().y))};
}

void Painter::Draw(const Sprite& sprite, const PlacedQuad& quad, Color color) {
  DrawUpright(sprite, quad.at, kWholePicture, color, quad.scale);
}

void Painter::Draw(const Sprite& sprite, const Affine& placement, Color color) {
  Draw(sprite, Place(sprite, placement), color);
}

void Painter::Draw(const Sprite& sprite, const Affine& placement, Color color, float scale) {
  const auto corners = CornersOf(sprite.Bounds());
  DrawUpright(sprite, {placement * corners[0], placement * corners[1], placement * corners[2], placement * corners[3]},
              kWholePicture, color, scale);
}

void Painter::DrawStamps(std::span<const Sprite> sprites, std::span<const Stamp> stamps) {
  // `stamp.sprite` must be a valid index into `sprites`: it is not checked here.
  for (const Stamp& stamp : stamps) Draw(sprites[stamp.sprite], stamp.placement, stamp.color, stamp.scale);
}

void Painter::Draw(const Sprite& sprite, const Rect& area, Color color) {
  const Vec2 size = sprite ? sprite.Size() : Vec2{1, 1};
  DrawPart(sprite, area, {{0, 0}, {1, 1}}, color,
           std::sqrt(std::abs(area.Size().x * area.Size().y) / (size.x * size.y)));
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, float scale) {
  const Insets rim = sprite.Slice();
  if (rim == Insets{}) return Draw(sprite, area);
  if (!area.HasArea()) return;

  const Vec2 size = sprite.Size();
  // Shrinks the rim to fit: rims of 20 and 20 at scale 1 in an area 30 wide get 0.75, so 15 each.
  // Without a rim on this axis the quotient is infinite and `scale` stands.
  const float scaleX = std::min(scale, area.Size().x / (rim.left + rim.right));
  const float scaleY = std::min(scale, area.Size().y / (rim.top + rim.bottom));
  const float x[] = {area.min.x, area.min.x + rim.left * scaleX, area.max.x - rim.right * scaleX, area.max.x};
  const float y[] = {area.min.y, area.min.y + rim.bottom * scaleY, area.max.y - rim.top * scaleY, area.max.y};
  const float u[] = {0, rim.left / size.x, 1 - rim.right / size.x, 1};
  const float v[] = {0, rim.bottom / size.y, 1 - rim.top / size.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Leaves out strips without extent: a side that has no rim, or a middle that shrunken rims
      // have used up.
      if (x[column] >= x[column + 1] || y[row] >= y[row + 1]) continue;
      DrawPart(sprite, {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
               {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, {}, scale);
    }
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& area, float scale, Vec2 shift) {
  // Also keeps a tile size of zero out of the divisions below.
  if (!sprite || scale <= 0) return Draw(sprite, area);
  const Vec2 tile = sprite.Size() * scale;
  const Vec2 origin = area.min + shift * tile;
  const Rect shown = VisiblePart(area);
  if (!shown.HasArea()) return;
  const auto inTiles = [&](Vec2 point) { return Vec2{(point.x - origin.x) / tile.x, (point.y - origin.y) / tile.y}; };
  const auto cornerOf = [&](int column, int row) { return origin + Vec2{column * tile.x, row * tile.y}; };
  const Vec2 first = inTiles(shown.min);
  const Vec2 last = inTiles(shown.max);
  // Starts at the tile that holds the first visible point, which may have a negative index. With
  // tiles of 10, an area from 0 to 25 and a shift of 0.5, the origin is 5 and the columns are -1,
  // 0 and 1; column -1 is cut to 0 to 5 and shows the sprite from 0.5 to 1.
  for (int row = static_cast<int>(std::floor(first.y)); row < last.y; ++row) {
    for (int column = static_cast<int>(std::floor(first.x)); column < last.x; ++column) {
      const Rect part = Rect{cornerOf(column, row), cornerOf(column + 1, row + 1)}.Intersection(area);
      const Vec2 index{static_cast<float>(column), static_cast<float>(row)};
      DrawPart(sprite, part, {inTiles(part.min) - index, inTiles(part.max) - index}, {}, scale);
    }
  }
}

void Painter::DrawPart(const Sprite& sprite, const Rect& area, const Rect& uv, Color color, float scale) {
  DrawUpright(sprite, CornersOf(area), uv, color, scale);
}

void Painter::DrawUpright(const Sprite& sprite, const std::array<Vec2, 4>& at, const Rect& uv, Color color,
                          float scale) {
  const Affine& to = state.transform;
  const Color tinted = color * state.tint;
  const float targetScale = scale * Magnification(to);
  // A transform that flattens everything has a target scale of 0 and leaves nothing to collect.
  if ((paintsFaded || tinted.a > 0) && targetScale > 0) {
    CollectUpright(sprite, {to * at[0], to * at[1], to * at[2], to * at[3]}, uv, tinted, targetScale);
  }
}

void Painter::CollectUpright(const Sprite& sprite, const std::array<Vec2, 4>& at, const Rect& uv, Color color,
                             float scale) {
  Collect(sprite, Quad(at, uv, color), scale);
}

void Painter::DrawPolygon(const Sprite& sprite, std::span<const Corner> corners, float scale) {
  const auto placed = [this](const Corner& corner) {
    return Corner{state.transform * corner.at, corner.uv, corner.color * state.tint};
  };
  // Most of what is drawn is a sprite's quad: its corners are placed as they are made, with no room for more cleared.
  if (corners.size() == 4) {
    return CollectPlaced(
        sprite, std::array{placed(corners[0]), placed(corners[1]), placed(corners[2]), placed(corners[3])}, scale);
  }
  std::array<Corner, kMostCorners> room;
  // The room is fixed, so corners after the eighth are left out.
  const size_t count = std::min(corners.size(), kMostCorners);
  for (size_t i = 0; i < count; ++i) room[i] = placed(corners[i]);
  CollectPlaced(sprite, {room.data(), count}, scale);
}

void Painter::CollectPlaced(const Sprite& sprite, std::span<const Corner> placed, float scale) {
  // One visible corner is enough, since a polygon may fade from full colour to nothing, as soft
  // edges do.
  const bool shows =
      paintsFaded || std::ranges::any_of(placed, [](const Corner& corner) { return corner.color.a > 0; });
  const float targetScale = scale * Magnification(state.transform);
  if (shows && placed.size() >= 3 && targetScale > 0) Collect(sprite, placed, targetScale);
}

Rect Painter::VisiblePart(const Rect& area) const {
  // A flattened transform has no inverse. The empty area returned instead makes DrawTiled stop.
  if (state.transform.Determinant() == 0) return {area.min, area.min};
  // The target's outline is taken back to local units and boxed in, so under a rotation the result
  // can be larger than what shows, but not smaller.
  return area.Intersection(state.transform.Inverse().Bounds(target_));
}
