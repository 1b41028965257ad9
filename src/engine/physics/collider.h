#pragma once

#include <vector>

#include "engine/physics/outline.h"
#include "engine/scene/component.h"

class RigidBody;

// The shape by which an object touches others, in its own units and on its layer. It follows every move, turn and
// scaling of the object, and its fields may be changed at any time. It is part of the nearest RigidBody on its object
// or above it; without one it is scenery that nothing can push.
//
// A trigger blocks nothing. It and whatever collider it overlaps get OnTriggerEnter, Stay and Exit on their own
// objects, the trigger first. Two solid colliders, one of them on a dynamic body, block each other and get the
// OnCollision hooks, on their bodies' objects too. Disabling or deactivating either one sends Exit after the next
// step; destroying it sends nothing.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;

  const std::string& Tag() const { return GetObject().tag; }
  Ref<RigidBody> Body() const { return body_; }
  // Running, and not part of a body that has stopped being simulated.
  bool IsLive() const;
  Outline WorldOutline() const;
  // The same, where the object's placement in the world is known.
  Outline WorldOutline(const Affine& localToWorld) const;
  Rect Bounds() const { return WorldOutline().Bounds(); }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape under the given scaling and turning, before any move.
  virtual Outline Shape(const Affine& axes) const = 0;

 private:
  friend class PhysicsWorld;

  // Relative to the object's position.
  Outline OrientedOutline(Affine localToWorld) const;

  Ref<RigidBody> body_;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 boxSize = {1, 1}) : size(boxSize) {}
  Vec2 size;

 protected:
  Outline Shape(const Affine& axes) const override;
};

// Stays round: the larger of the object's two scales counts.
class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float circleRadius = 0.5f) : radius(circleRadius) {}
  float radius;

 protected:
  Outline Shape(const Affine& axes) const override;
};

// Fills its size with round ends, upright or lying as the size has it. It slides over seams in the ground.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(Vec2 capsuleSize = {1, 2}) : size(capsuleSize) {}
  Vec2 size;

 protected:
  Outline Shape(const Affine& axes) const override;
};

// Convex, with three to eight corners in order.
class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> polygon) : points(std::move(polygon)) {}
  std::vector<Vec2> points;

 protected:
  Outline Shape(const Affine& axes) const override;
};

// Adds a collider that is a trigger: `AddTrigger<CircleCollider>(coin, 0.5f)`.
template <class T, class Size>
T& AddTrigger(Object& object, Size size, Vec2 offset = {}) {
  T& collider = object.Add<T>(size);
  collider.isTrigger = true;
  collider.offset = offset;
  return collider;
}
