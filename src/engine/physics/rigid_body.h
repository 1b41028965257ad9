#pragma once

#include <optional>

#include "engine/scene/component.h"

// Moves its object in the physics steps and smooths the drawing between them. Its fields may be changed, and the
// object moved by hand, at any time. Bodies never spin, and there is no friction: ground that moves drags nothing.
class RigidBody : public Component {
 public:
  enum class Type {
    Dynamic,   // Falls, slows down and is blocked.
    Kinematic  // Keeps its velocity and pushes dynamic bodies aside.
  };

  Type type = Type::Dynamic;
  // Off takes the body and its colliders out of the world, for queries too.
  bool simulated = true;
  // World units a second.
  Vec2 velocity;
  float mass = 1;
  // The share of gravity, 9.81 downwards, that it feels. Most of the game is seen from above, hence none.
  float gravityScale = 0;
  // After each step the velocity is divided by 1 + damping * step; at 20 a runner stops within half a unit.
  float damping = 0;
  // A frozen axis is moved only by hand.
  bool freezeX = false;
  bool freezeY = false;

  bool IsSimulated() const { return simulated && IsRunning(); }
  void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }
  // Travels there during the next step, as far as nothing blocks it, and keeps its velocity.
  void MovePosition(Vec2 position) { destination_ = position; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  std::optional<Vec2> destination_;
};
