#include "engine/base/math.h"

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (std::abs(determinant) < 1e-20f) return {.origin = -origin};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  return Rect::Around(*this * rect.Center(), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                              std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}
