/*
 * Inverts a map by its axes first, because the inverse's origin is computed through them.
 */
#include "engine/base/math.h"

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (std::abs(determinant) < 1e-20f) return {.origin = -origin};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}
