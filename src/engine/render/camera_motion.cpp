/*
 * Following changes a camera's position, while shaking and the smoothing between physics steps
 * change only its object's drawOffset. That offset is shared, so each component adds just the
 * difference from what it added last and leaves other contributions in place.
 */
#include "engine/render/camera_motion.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace {

// In radians a second. They share no period, so the picture never traces the same figure twice.
constexpr Vec2 kShakeRates{71, 53};

}  // namespace

Vec2 CameraBounds::Confine(Vec2 centre, Vec2 viewSize) const {
  // Half the room left over: limits 20 wide and a view 12 wide let the centre move 4 either way; a
  // view 30 wide gives -5, raised to 0.
  const Vec2 spare = (limits.Size() - viewSize) / 2;
  return Rect{limits.Center(), limits.Center()}.Grown({std::max(spare.x, 0.f), std::max(spare.y, 0.f)}).Nearest(centre);
}

std::optional<Vec2> CameraFollow::Goal() const {
  Vec2 sum;
  Vec2 weight;
  for (const Target& target : targets) {
    if (!target.object) continue;
    const Vec2 smoothed = timing == Timing::AfterUpdate ? target.object->drawOffset : Vec2{};
    sum += (target.object->Position() + smoothed + target.offset) * target.influence;
    weight += target.influence;
  }
  if (weight == Vec2{}) return std::nullopt;
  Vec2 goal{weight.x > 0 ? sum.x / weight.x : Position().x, weight.y > 0 ? sum.y / weight.y : Position().y};
  if (bounds && bounds->IsEnabled()) goal = bounds->Confine(goal, Get<Camera>()->View().Size());
  return Vec2{followX ? goal.x : Position().x, followY ? goal.y : Position().y};
}

void CameraFollow::Move(float seconds) {
  const std::optional<Vec2> goal = Goal();
  // Towards a still goal, the way covered doesn't depend on how the time is split: 0.15 s at
  // smoothing 0.15 covers 63%.
  if (goal) SetPosition(Lerp(Position(), *goal, smoothing > 0 ? 1 - std::exp(-seconds / smoothing) : 1));
}

void CameraFollow::OnFixedUpdate() {
  const Vec2 before = Position();
  if (timing == Timing::PhysicsStep) Move(Time::Delta());
  lastStep_ = Position() - before;
}

// Between physics steps the camera is drawn part of the way, as the bodies that it follows are.
void CameraFollow::OnLateUpdate() {
  if (timing == Timing::AfterUpdate) Move(Time::Delta());
  // With a share of 0.25 and a last step of 0.4, the camera is drawn 0.3 behind its position.
  const Vec2 lag = lastStep_ * (Time::FixedShare() - 1);
  GetObject().drawOffset += lag - std::exchange(drawnLag_, lag);
}

// A strength of 0.3 over 0.5 seconds decays by 0.6 a second; a new burst replaces one still
// running.
void CameraShake::Shake(const Preset& preset) { burst_ = {preset.strength, preset.strength / preset.seconds}; }

void CameraShake::OnLateUpdate() {
  for (Tremor* tremor : {&burst_, &constant_}) {
    tremor->strength = MoveTowards(tremor->strength, 0, tremor->decay * Time::Delta());
  }
  const Vec2 swing{static_cast<float>(std::sin(Time::Now() * kShakeRates.x)),
                   static_cast<float>(std::cos(Time::Now() * kShakeRates.y))};
  const Vec2 offset = swing * (burst_.strength + constant_.strength);
  GetObject().drawOffset += offset - std::exchange(offset_, offset);
}
