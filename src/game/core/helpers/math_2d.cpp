/*
 * Works out angles, random points and nearest or farthest points in the plane. The shorter random
 * forms fill in a full turn and pass on to the longer ones. The midpoint and circle searches first
 * build a list of candidates and then choose from it, so they throw if it comes out empty.
 */
#include "game/core/helpers/math_2d.h"

#include "engine/scene/random.h"

namespace Math2DUlts {
namespace {

constexpr float kHalfTurn = 180;

// The first of the points whose distance is `better` than every other's.
template <class Better>
Vec2 Choose(Vec2 point, std::span<const Vec2> points, Better better) {
  if (points.empty()) throw std::out_of_range("no points to choose from");
  // With `greater` as the order, the "least" element is the farthest point.
  return *std::ranges::min_element(points, better, [point](Vec2 other) { return Distance(point, other); });
}

std::vector<Vec2> MidPoints(std::span<const Vec2> points) {
  std::vector<Vec2> middles;
  for (size_t i = 1; i < points.size(); ++i) middles.push_back((points[i - 1] + points[i]) / 2);
  return middles;
}

}  // namespace

float LookEuler(Vec2 forward, EDirection direction) {
  if (forward == Vec2{}) return 0;
  const Vec2 axis = direction == EDirection::X ? Vec2{1, 0} : Vec2{0, 1};
  const float side = Cross(axis, forward);
  const float angle = std::atan2(std::abs(side), Dot(axis, forward)) * kRadToDeg;
  // The sign gives the side: from the Y axis, {1, 0} is -90 and {-1, 0} is 90. Straight backwards
  // has no side and gives -180.
  return side > 0 ? angle : -angle;
}

float RotateTowards(float from, Vec2 to, float delta, EDirection direction) {
  const float target = LookAt(to, direction);
  // Takes the shorter way across the half turn: from 170 to -170 the difference is -340, which
  // becomes 20. With a delta of 5 the result is 175.
  const float turn = std::remainder(target - from, 2 * kHalfTurn);
  return std::abs(turn) <= delta ? target : from + std::copysign(delta, turn);
}

Vec2 GetRandomPositionCircle(Vec2 point, float radius) {
  return GetRandomPositionCircle(point, -kHalfTurn, kHalfTurn, radius);
}

Vec2 GetRandomPositionCircle(Vec2 point, float radiusFrom, float radiusTo) {
  return GetRandomPositionCircle(point, -kHalfTurn, kHalfTurn, radiusFrom, radiusTo);
}

Vec2 GetRandomPositionCircle(Vec2 point, float angleFrom, float angleTo, float radius) {
  return GetPositionByAngle(::Random::Range(angleFrom, angleTo), point, radius);
}

Vec2 GetRandomPositionCircle(Vec2 point, float angleFrom, float angleTo, float radiusFrom, float radiusTo) {
  // Drawn in a statement of its own, because C++ doesn't fix the order in which a call's arguments
  // are evaluated.
  const float angle = ::Random::Range(angleFrom, angleTo);
  return GetPositionByAngle(angle, point, ::Random::Range(radiusFrom, radiusTo));
}

Vec2 Random(float minX, float minY, float maxX, float maxY) {
  return {::Random::Range(minX, maxX), ::Random::Range(minY, maxY)};
}

// The upper bound of a whole-number range is left out, hence 2.
Vec2 Random() { return {static_cast<float>(::Random::Range(-1, 2)), static_cast<float>(::Random::Range(-1, 2))}; }

Vec2 GetCenter(std::span<const Vec2> points) {
  if (points.empty()) return {NAN, NAN};
  Vec2 sum;
  for (Vec2 point : points) sum += point;
  return sum / static_cast<float>(points.size());
}

Vec2 MinDistance(Vec2 point, std::span<const Vec2> points) { return Choose(point, points, std::less()); }
Vec2 MaxDistance(Vec2 point, std::span<const Vec2> points) { return Choose(point, points, std::greater()); }

Vec2 MinDistanceMidPointOfPolygon(Vec2 point, std::span<const Vec2> points) {
  return MinDistance(point, MidPoints(points));
}

Vec2 MaxDistanceMidPointOfPolygon(Vec2 point, std::span<const Vec2> points) {
  return MaxDistance(point, MidPoints(points));
}

Vec2 MinCircleCut(Vec2 pos, float radius, std::span<const Vec2> points) {
  std::vector<Vec2> centres;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 toMiddle = (points[i] - points[i - 1]) / 2;
    if (toMiddle.Length() > radius) continue;
    // Half the chord and the radius give the angle at the first point: for points 6 apart and a
    // radius of 5, acos(3 / 5) is about 53 degrees. Turning both ways gives the centres on either
    // side of the chord, each 4 from its middle.
    const float angle = std::acos(toMiddle.Length() / radius) * kRadToDeg;
    for (float turn : {angle, -angle}) centres.push_back(points[i - 1] + toMiddle.Rotated(turn).Normalized() * radius);
  }
  return MinDistance(pos, centres);
}

}  // namespace Math2DUlts
