/*
 * Keeps the body in the run's PhysicsWorld while enabled, and clears the drawing offset
 * afterwards.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"

void RigidBody::OnEnable() { PerRun<PhysicsWorld>().Add(*this); }

void RigidBody::OnDisable() {
  PerRun<PhysicsWorld>().Remove(*this);
  GetObject().drawOffset = {};
}
