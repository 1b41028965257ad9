#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/math.h"

// Any convex shape: up to eight corners, padded all round by a radius. One corner makes a circle, two a capsule. An
// outline without corners has no extent and touches nothing.
struct Outline {
  static constexpr int kMostCorners = 8;
  // Shapes this close count as touching. A resting body hovers a little less than this above its ground.
  static constexpr float kSkin = 0.02f;

  static Outline Box(Vec2 centre, Vec2 size);
  static Outline Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }

  std::span<const Vec2> Corners() const { return {corners.data(), static_cast<size_t>(count)}; }
  bool IsEmpty() const { return count == 0; }
  Outline Moved(Vec2 by) const;
  Rect Bounds() const;
  bool Touches(const Outline& other) const;

  struct Impact {
    float distance = 0;
    // On the obstacle's edge, or the mover's own start if that lies inside.
    Vec2 point;
  };
  // Slides this outline along a unit direction until it meets the obstacle, if it does within `reach`.
  std::optional<Impact> Sweep(Vec2 direction, float reach, const Outline& obstacle) const;

  bool operator==(const Outline&) const = default;

  std::array<Vec2, kMostCorners> corners;
  int count = 0;
  float radius = 0;
};
