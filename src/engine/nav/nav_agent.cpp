#include "engine/nav/nav_agent.h"

#include "engine/nav/nav_grid.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"

namespace {

// A plan is renewed when the goal has moved this far, and at this age anyway, in case the agent was pushed off it.
constexpr float kGoalDrift = 0.4f;
constexpr float kPlanLifetime = 0.6f;
constexpr float kArrived = 0.01f;

// Agents that set out together would all renew their plans in the same frame. They take turns instead.
bool TakeTurnToRenew() {
  struct Turns {
    int64_t lastFrame = 0;
  };
  return std::exchange(PerRun<Turns>().lastFrame, Time::Frame()) != Time::Frame();
}

}  // namespace

void NavAgent::SetCanMove(bool canMove) {
  if (std::exchange(canMove_, canMove) && !canMove) Halt();
}

void NavAgent::Halt() {
  desiredVelocity_ = {};
  plannedGoal_.reset();
  if (body_) body_->velocity = {};
}

void NavAgent::OnStart() { body_ = Get<RigidBody>(); }

void NavAgent::OnFixedUpdate() {
  if (!body_ || !canMove_) return;
  Steer(Time::Delta());
  body_->velocity = desiredVelocity_;
}

void NavAgent::OnUpdate() {
  if (body_ || !canMove_ || Time::Delta() == 0) return;
  Steer(Time::Delta());
  SetPosition(Position() + desiredVelocity_ * Time::Delta());
}

void NavAgent::PlanIfStale(float seconds) {
  planAge_ += seconds;
  const Vec2 goal = target->Position();
  const bool sameGoal = plannedGoal_ && Distance(*plannedGoal_, goal) < kGoalDrift;
  if (sameGoal && (planAge_ < kPlanLifetime || !TakeTurnToRenew())) return;
  plannedGoal_ = goal;
  planAge_ = 0;
  const Ref<NavGrid> grid = NavGrid::Active();
  const std::vector<Vec2> path = grid ? grid->Nodes().FindPath(Position(), goal, radius) : std::vector{goal};
  corners_.assign(path.begin(), path.end());
}

void NavAgent::Steer(float seconds) {
  desiredVelocity_ = {};
  if (!target) return;
  PlanIfStale(seconds);

  const Vec2 start = Position();
  Vec2 reached = start;
  float stride = maxSpeed * seconds;
  while (!corners_.empty() && Distance(reached, corners_.front()) <= stride) {
    stride -= Distance(reached, corners_.front());
    reached = corners_.front();
    corners_.pop_front();
  }
  if (!corners_.empty()) reached = MoveTowards(reached, corners_.front(), stride);
  if (!corners_.empty() || Distance(start, reached) > kArrived) desiredVelocity_ = (reached - start) / seconds;
}
