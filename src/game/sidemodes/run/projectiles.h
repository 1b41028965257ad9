#pragma once

// What flies at the runner: several classes of one topic.

#include "game/core/pooling/base_pooling.h"

class RigidBody;

// A pooled missile that flies by physics, kills the runner that it hits, and blows up then or after a few seconds.
class Projectile : public BasePooling {
 public:
  Ref<RigidBody> rigidBody;
  Ref<Collider> myCollider;
  Ref<Object> childTrans;
  float force = 50;
  bool isShakeCamIfDestroy = false;
  ePrefabPool explosionVfxName = ePrefabPool::None;

  void Setup(float launchForce);
  void AddForceWithDirection(float x, float y);
  void SetRotation(float angle) { GetObject().SetRotation(angle); }
  // Nothing in the game calls this.
  void SetScaleChild(float x, float y) { childTrans->SetLocalScale({x, y}); }
  void DestroyProjecttile();

  void OnTriggerEnter(Collider& other) override;
};

class RocketController : public Projectile {};

// A pooled boomerang that flies out and back once. A damage zone in its template does the harm.
class BoomerangController : public BasePooling {
 public:
  float speedMove = 15;
  float distanceMove = 28;

  void MoveWithDirection(float x, float y);
};

// Two triggers, one after the other. At the first a warning shows at the screen's right edge, and at the second a
// rocket or a boomerang comes in there.
class SpawnRocketRunMode : public Component {
 public:
  Ref<Collider> myCollider;
  Ref<Collider> colliderSpawnItem;
  // Gives the height of the flight.
  Ref<Object> posSpawnItem;
  ePrefabPool nameItemSpawn = ePrefabPool::RocketModeRun;
  bool isSpawnItem = false;

  void StartSpawn();

  void OnTriggerEnter(Collider& other) override;

 private:
  void Warn();
  Vec2 FromScreenEdge(float offset) const;

  Ref<BasePooling> warningObj_;
};

// Something that is thrown leftwards at world height 0 as soon as it is switched on, once or back and forth. Then it
// goes back to its place and switches itself and its parent off.
class BoomerangRunModeController : public Component {
 public:
  bool isBoomerang = false;
  float rangeFly = 20;

  void OnEnable() override;

 private:
  Routine Fly();

  Vec2 startPos_;
};

// A trigger that switches an object on when the runner reaches it.
class TripWire : public Component {
 public:
  Ref<Object> target;

  void OnTriggerEnter(Collider& other) override;
};

// Spins its object like a wheel, the way that it is travelling.
class RotateObjectController : public Component {
 public:
  // In degrees a second.
  float rotateSpeed = 1;
  bool canCheckDirectionRotate = true;
  bool isDirectionRight = false;

  void OnStart() override { previousPos_ = Position(); }
  void OnUpdate() override;

 private:
  Vec2 previousPos_;
};
