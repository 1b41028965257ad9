#pragma once

// Plane formulas, as functions: no class.

#include <algorithm>
#include <span>
#include <vector>

#include "engine/scene/object.h"

// The axis of a thing that points where it looks.
enum class EDirection { X, Y };

// Angles, directions and points in the plane, in degrees. Of equally near or far points the first wins, and choosing
// among none throws.
namespace Math2DUlts {

// The rotation, from -180 to 180, that turns the axis along `forward`.
float LookEuler(Vec2 forward, EDirection direction = EDirection::Y);
inline float LookAt(Vec2 forward, EDirection direction = EDirection::Y) { return LookEuler(forward, direction); }
// The rotation `from`, turned by at most `delta` the shorter way towards looking along `to`.
// Nothing in the game calls these.
float RotateTowards(float from, Vec2 to, float delta, EDirection direction = EDirection::Y);
inline Vec2 AddAngle(Vec2 forward, float angle) { return forward.Rotated(angle); }

// Nothing in the game calls this.
inline Vec2 GetDirectionByAngle(float angle) { return Vec2::FromAngle(angle); }
inline Vec2 GetPositionByAngle(float angle, Vec2 point, float radius) {
  return point + Vec2::FromAngle(angle) * radius;
}

// The angle is drawn before the radius.
Vec2 GetRandomPositionCircle(Vec2 point, float radius);
Vec2 GetRandomPositionCircle(Vec2 point, float radiusFrom, float radiusTo);
Vec2 GetRandomPositionCircle(Vec2 point, float angleFrom, float angleTo, float radius);
Vec2 GetRandomPositionCircle(Vec2 point, float angleFrom, float angleTo, float radiusFrom, float radiusTo);
Vec2 Random(float minX, float minY, float maxX, float maxY);
// Each coordinate is -1, 0 or 1.
Vec2 Random();

// Not a number if there are no points.
// Nothing in the game calls this.
Vec2 GetCenter(std::span<const Vec2> points);
Vec2 MinDistance(Vec2 point, std::span<const Vec2> points);
Vec2 MaxDistance(Vec2 point, std::span<const Vec2> points);
// Among the midpoints of consecutive points; the last is not joined to the first.
// Nothing in the game calls these.
Vec2 MinDistanceMidPointOfPolygon(Vec2 point, std::span<const Vec2> points);
Vec2 MaxDistanceMidPointOfPolygon(Vec2 point, std::span<const Vec2> points);
// The nearest centre of a circle of that radius through two consecutive points. Pairs too far apart are skipped.
// Nothing in the game calls this.
Vec2 MinCircleCut(Vec2 pos, float radius, std::span<const Vec2> points);

// The component nearest to the object, and the object of the farthest.
template <class T>
Ref<T> MinDistance(const Object& from, const std::vector<Ref<T>>& components) {
  const auto distance = [&](const Ref<T>& other) { return Distance(from.Position(), other->Position()); };
  return components.at(std::ranges::min_element(components, {}, distance) - components.begin());
}
template <class T>
Object& MaxDistance(const Object& from, const std::vector<Ref<T>>& components) {
  const auto distance = [&](const Ref<T>& other) { return Distance(from.Position(), other->Position()); };
  return components.at(std::ranges::max_element(components, {}, distance) - components.begin())->GetObject();
}

}  // namespace Math2DUlts
