#pragma once

// Plane geometry: its small value types and functions.

#include <cmath>
#include <cstdint>

// Plane geometry. x runs right and y up; angles are in degrees, counter-clockwise from +x.

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// Unlike std::clamp, an empty range is allowed: `low` wins.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low || high < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

// `t` is not clamped, so that overshooting eases work.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float MoveTowards(float from, float to, float step) { return from + Clamp(to - from, -step, step); }

struct Vec2 {
  float x = 0;
  float y = 0;

  static Vec2 FromAngle(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

  constexpr float SqrLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SqrLength()); }
  float Angle() const { return std::atan2(y, x) * kRadToDeg; }
  // The zero vector stays zero.
  Vec2 Normalized() const {
    const float length = Length();
    return length > 1e-6f ? Vec2{x / length, y / length} : Vec2{};
  }
  Vec2 Rotated(float degrees) const {
    const Vec2 turn = FromAngle(degrees);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
  }

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

constexpr Vec2 operator*(float factor, Vec2 v) { return v * factor; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }
inline Vec2 ClampLength(Vec2 v, float most) { return v.SqrLength() > most * most ? v.Normalized() * most : v; }
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  return Distance(from, to) <= step ? to : from + (to - from).Normalized() * step;
}

// An upright rectangle, from its bottom-left to its top-right corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // The point at the given shares of the width and height.
  constexpr Vec2 At(Vec2 share) const { return min + Size() * share; }
  constexpr Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  constexpr Rect Including(Vec2 p) const {
    return {{p.x < min.x ? p.x : min.x, p.y < min.y ? p.y : min.y},
            {p.x > max.x ? p.x : max.x, p.y > max.y ? p.y : max.y}};
  }
  // Without area if the two don't overlap.
  constexpr Rect Intersection(const Rect& other) const { return {Nearest(other.min), Nearest(other.max)}; }
  constexpr bool HasArea() const { return min.x < max.x && min.y < max.y; }
  constexpr Vec2 Nearest(Vec2 p) const { return {Clamp(p.x, min.x, max.x), Clamp(p.y, min.y, max.y)}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Maps one space into another: where the unit axes and the origin end up. `a * b` applies b first.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then rotates, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
  constexpr Affine operator*(const Affine& b) const {
    return {Direction(b.xAxis), Direction(b.yAxis), *this * b.origin};
  }
  constexpr float Determinant() const { return Cross(xAxis, yAxis); }
  constexpr bool operator==(const Affine&) const = default;

  // A space scaled to nothing has no inverse; its axes then count as unscaled, which keeps the numbers finite.
  Affine Inverse() const;
  // The upright rectangle around the mapped one. Inline: the view's watch and the scene's drawing ask it of every
  // graphic in every frame.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(*this * rect.Center(), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
  }
};

// Straight (not premultiplied) colour with channels from 0 to 1. The default is opaque white.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};
