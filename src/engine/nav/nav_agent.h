#pragma once

#include <deque>
#include <optional>

#include "engine/scene/component.h"

class RigidBody;

// Walks its object across the active NavGrid to wherever `target` is, and keeps after it when it moves. It stops as
// near as it can get to a target that can't be reached. Without a grid it walks straight. If the object has a
// RigidBody the agent steers that, so whatever the grid does not know of, such as a door, still blocks the way.
class NavAgent : public Component {
 public:
  Ref<Object> target;
  // World units a second.
  float maxSpeed = 1;
  // How far it keeps from blocked nodes when it cuts a corner. Less than half a node.
  float radius = 0.45f;

  bool CanMove() const { return canMove_; }
  // Switching it off stops the body once and then leaves it alone.
  void SetCanMove(bool canMove);
  // Zero while it may not move and once it has arrived.
  Vec2 DesiredVelocity() const { return desiredVelocity_; }

  void OnStart() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;
  void OnDisable() override { Halt(); }

 private:
  void Halt();
  void PlanIfStale(float seconds);
  void Steer(float seconds);

  Ref<RigidBody> body_;
  bool canMove_ = true;
  Vec2 desiredVelocity_;
  std::deque<Vec2> corners_;
  std::optional<Vec2> plannedGoal_;
  float planAge_ = 0;
};
