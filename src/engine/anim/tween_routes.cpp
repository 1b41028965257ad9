// The kinds of tween: what each reads when it sets out, and what it writes on its way.

#include <algorithm>

#include "engine/anim/tween_state.h"
#include "engine/base/rng.h"
#include "engine/scene/per_run.h"

namespace {

// Shakes are decoration, and leave the rules' random stream alone.
struct ShakeStream {
  Rng rng;
};

// Property() measures the way from start to end with these, so each type that it is instantiated
// for needs an overload.
float LengthOf(float value) { return std::abs(value); }
float LengthOf(Vec2 value) { return value.Length(); }
float LengthOf(Color c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }

// Lands exactly on `to`, which rounding would not always do.
template <class T>
T Between(T from, T to, float share) {
  // Only a share of exactly 1 is replaced; shares below 0 or above 1 go through Lerp, so that
  // overshooting eases still overshoot.
  return share == 1 ? to : Lerp(from, to, share);
}

// One of an object's vectors.
struct Placement {
  Vec2 Get() const { return (*object.*get)(); }
  void Set(Vec2 value) const { (*object.*set)(value); }

  Ref<Object> object;
  Vec2 (Object::*get)() const;
  void (Object::*set)(Vec2);
};

Placement WorldPosition(Ref<Object> object) { return {object, &Object::Position, &Object::SetPosition}; }
Placement LocalPosition(Ref<Object> object) { return {object, &Object::LocalPosition, &Object::SetLocalPosition}; }
Placement LocalScale(Ref<Object> object) { return {object, &Object::LocalScale, &Object::SetLocalScale}; }

// The lambdas hold their own copy of `vector`, as they outlive this call. Its object is also the
// tween's target, and the tween counts as active only while that target exists.
Tween BothAxes(Placement vector, Vec2 to, float seconds) {
  const auto get = [vector] { return vector.Get(); };
  const auto set = [vector](Vec2 value) { vector.Set(value); };
  return Tween::Property<Vec2>(vector.object, get, set, to, seconds);
}

Tween OneAxis(Placement vector, float Vec2::*axis, float to, float seconds) {
  const auto get = [vector, axis] { return vector.Get().*axis; };
  const auto set = [vector, axis](float value) {
    // The whole vector is read again at every write, and only one axis is replaced. A MoveX and a
    // MoveY can therefore run on one object together without undoing each other.
    Vec2 both = vector.Get();
    both.*axis = value;
    vector.Set(both);
  };
  return Tween::Property<float>(vector.object, get, set, to, seconds);
}

TweenState JumpOf(Placement position, Vec2 to, float height, float seconds) {
  const auto plan = [=](bool relative) -> TweenRoute {
    // The start is read when the plan runs, not when the tween is made, so a tween that waits its
    // turn sets out from wherever the object is by then.
    const Vec2 from = position.Get();
    const Vec2 end = relative ? from + to : to;
    // The added arc is 0 at both ends and reaches `height` halfway: with a height of 2 it adds 1.5
    // at t = 0.25 and 2 at t = 0.5. The distance below is that of the straight line, without the
    // arc.
    return {[=](float t) {
              position.Set(Between(from, end, t) + Vec2{0, 4 * height * t * (1 - t)});
            },
            Distance(from, end)};
  };
  // Filled in by position, so this depends on target, duration, plan and ease being the first four
  // fields of TweenState, in that order.
  return {position.object, seconds, plan, Ease::Linear};
}

// Straight pieces that follow a Catmull-Rom curve through the points.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  constexpr int kPiecesPerSpan = 10;
  const int last = static_cast<int>(points.size()) - 1;
  std::vector<Vec2> curve;
  for (int i = 0; i < last; ++i) {
    // The curve from b to c also depends on the neighbours a and d. At either end of the path the
    // missing neighbour is replaced by the end point itself.
    const Vec2 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
    for (int piece = 0; piece < kPiecesPerSpan; ++piece) {
      const float t = static_cast<float>(piece) / kPiecesPerSpan;
      // Gives b at t = 0 and would give c at t = 1. That end is left to the next span, which
      // begins there, so no point appears twice; 3 spans make 30 points and the closing one.
      curve.push_back(b + ((c - a) + ((2 * a - 5 * b + 4 * c - d) + (3 * (b - c) + d - a) * t) * t) * (t / 2));
    }
  }
  curve.push_back(points.back());
  return curve;
}

// The point at a share of the way along `points`, each of which has its mark: how far along it lies, rising from 0.
Vec2 Along(const std::vector<Vec2>& points, const std::vector<float>& marks, float share) {
  // Negative shares stay at the first point, and shares above 1 end at the last one below. With
  // marks 0, 1, 2, 3 and a share of 0.5, the mark is 1.5 and the result lies midway between points
  // 1 and 2.
  const float mark = std::max(share, 0.f) * marks.back();
  // The first mark is 0 and so never above `mark`, which keeps `next` at 1 or more. As marks[next]
  // is strictly greater than `mark`, the two marks below always differ and InverseLerp has a real
  // span to divide by.
  const size_t next = std::ranges::upper_bound(marks, mark) - marks.begin();
  if (next == marks.size()) return points.back();
  return Lerp(points[next - 1], points[next], InverseLerp(marks[next - 1], marks[next], mark));
}

// Swings to and fro, evenly timed, from no offset to no offset. Each is at most one unit long.
TweenRoute ShakeRoute(float seconds, ShakeOptions options, std::function<void(Vec2 offset)> apply) {
  Rng& rng = PerRun<ShakeStream>().rng;
  // The last swing only returns to no offset, so at least two are needed for any movement. A
  // vibrato of 10 over 0.35 seconds gives 3.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(options.vibrato) * seconds));
  std::vector<Vec2> offsets = {{}};
  std::vector<float> marks = {0};
  for (int i = 0; i < swings; ++i) {
    const float left = 1 - static_cast<float>(i) / static_cast<float>(swings);
    // Each swing points roughly opposite to the one before, give or take `randomness` degrees.
    // With 3 fading swings the lengths are 1, 2/3 and then 0.
    const float angle = 180 * static_cast<float>(i) + rng.Range(-options.randomness, options.randomness);
    offsets.push_back(i + 1 < swings ? Vec2::FromAngle(angle) * (options.fadeOut ? left : 1) : Vec2{});
    marks.push_back(static_cast<float>(i + 1));
  }
  return {[=](float share) { apply(Along(offsets, marks, share)); }};
}

}  // namespace

template <class T>
Tween Tween::Property(Ref<Tracked> target, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
  const auto plan = [=](bool relative) -> TweenRoute {
    // Reading the start here, inside the plan, lets the tween pick up changes made between its
    // creation and its setting out.
    const T from = get();
    const T end = relative ? from + to : to;
    return {[=](float share) { set(Between(from, end, share)); }, LengthOf(end - from)};
  };
  return Tween({target, seconds, plan});
}

// The template's body is in this source, so other sources can only link against the types listed
// here.
template Tween Tween::Property(Ref<Tracked>, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::Property(Ref<Tracked>, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tween::Property(Ref<Tracked>, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tween::Value(Ref<Tracked> target, float from, float to, float seconds, std::function<void(float)> set) {
  // The getter always answers `from`, so the tween sets out from that number instead of reading
  // anything from the target. When relative, it ends at from + to.
  const auto get = [from] { return from; };
  return Property<float>(target, get, std::move(set), to, seconds);
}

Tween Tween::Move(Ref<Object> object, Vec2 to, float seconds) { return BothAxes(WorldPosition(object), to, seconds); }
Tween Tween::MoveX(Ref<Object> object, float to, float seconds) {
  return OneAxis(WorldPosition(object), &Vec2::x, to, seconds);
}
Tween Tween::MoveY(Ref<Object> object, float to, float seconds) {
  return OneAxis(WorldPosition(object), &Vec2::y, to, seconds);
}
Tween Tween::LocalMove(Ref<Object> object, Vec2 to, float seconds) {
  return BothAxes(LocalPosition(object), to, seconds);
}
Tween Tween::LocalMoveX(Ref<Object> object, float to, float seconds) {
  return OneAxis(LocalPosition(object), &Vec2::x, to, seconds);
}
Tween Tween::LocalMoveY(Ref<Object> object, float to, float seconds) {
  return OneAxis(LocalPosition(object), &Vec2::y, to, seconds);
}
Tween Tween::Scale(Ref<Object> object, Vec2 to, float seconds) { return BothAxes(LocalScale(object), to, seconds); }
Tween Tween::ScaleY(Ref<Object> object, float to, float seconds) {
  return OneAxis(LocalScale(object), &Vec2::y, to, seconds);
}
// Unlike its neighbours this reaches into the object at once, so `object` must exist when the
// tween is made.
Tween Tween::Size(Ref<Object> object, Vec2 to, float seconds) { return Field(object, object->sizeDelta, to, seconds); }

Tween Tween::Rotate(Ref<Object> object, float degrees, float seconds) {
  // The angle isn't wrapped: from 0 to 720 the object makes two full turns.
  const auto get = [object] { return object->LocalRotation(); };
  const auto set = [object](float value) { object->SetLocalRotation(value); };
  return Property<float>(object, get, set, degrees, seconds);
}

Tween Tween::RotateShortWay(Ref<Object> object, float degrees, float seconds) {
  const auto plan = [=](bool relative) -> TweenRoute {
    const float from = object->LocalRotation();
    // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes +20,
    // so the object turns on to 370, which is the same direction as 10. A relative 270 becomes
    // -90.
    const float turn = std::remainder(relative ? degrees : degrees - from, 360.f);
    return {[=](float share) { object->SetLocalRotation(from + turn * share); }, std::abs(turn)};
  };
  return Tween({object, seconds, plan});
}

Tween Tween::Jump(Ref<Object> object, Vec2 to, float height, float seconds) {
  return Tween(JumpOf(WorldPosition(object), to, height, seconds));
}

Tween Tween::LocalJump(Ref<Object> object, Vec2 to, float height, float seconds) {
  return Tween(JumpOf(LocalPosition(object), to, height, seconds));
}

Tween Tween::Path(Ref<Object> object, std::vector<Vec2> points, float seconds) {
  const auto plan = [=](bool relative) -> TweenRoute {
    constexpr float kSamePoint = 1e-3f;
    std::vector<Vec2> stops = {object->Position()};
    for (Vec2 point : points) {
      // Relative points are all offsets from the start, not from the point before.
      if (relative) point += stops.front();
      // Compared with the last point that was kept, so a path that begins where the object already
      // stands gets no empty first span. If no point is kept, the curve is a single point and the
      // object stays there.
      if (Distance(point, stops.back()) > kSamePoint) stops.push_back(point);
    }
    const std::vector<Vec2> curve = Smoothed(stops);
    std::vector<float> marks = {0};
    // Marks grow with the length of the curve, not with the number of points, so that unevenly
    // spaced points don't change the pace. Pieces of length 3 and 1 give the marks 0, 3 and 4.
    for (size_t i = 1; i < curve.size(); ++i) marks.push_back(marks.back() + Distance(curve[i - 1], curve[i]));
    return {[=](float share) { object->SetPosition(Along(curve, marks, share)); }, marks.back()};
  };
  return Tween({object, seconds, plan});
}

Tween Tween::ShakePosition(Ref<Object> object, Vec2 strength, float seconds, ShakeOptions options) {
  const auto plan = [=](bool) {
    // The offsets are added to this one resting place and not to the current position, so they
    // don't pile up, and the final zero offset brings the object back exactly here.
    const Vec2 rest = object->LocalPosition();
    return ShakeRoute(seconds, options, [=](Vec2 offset) { object->SetLocalPosition(rest + offset * strength); });
  };
  return Tween({object, seconds, plan, ::Ease::Linear});
}

Tween Tween::ShakeRotation(Ref<Object> object, float degrees, float seconds, ShakeOptions options) {
  const auto plan = [=](bool) {
    const float rest = object->LocalRotation();
    // A rotation has only one dimension, so just the x of each offset counts.
    return ShakeRoute(seconds, options, [=](Vec2 offset) { object->SetLocalRotation(rest + offset.x * degrees); });
  };
  return Tween({object, seconds, plan, ::Ease::Linear});
}
