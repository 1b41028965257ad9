#pragma once

// The red-light race's hazards: several classes of one topic.

#include "engine/assets/sprite.h"
#include "game/core/pooling/base_pooling.h"

class CharacterRglController;
class RigidBody;
class Skeleton;
class SpriteRenderer;

// Something on the track that kills the runners who touch it, unless they are blinking after a revive. Whatever else
// protects a runner is the runner's own business.
class RLGLObstacleBase : public Component {
 public:
  void OnCollisionEnter(Collider& other) override { OnContact(other); }
  void OnTriggerEnter(Collider& other) override { OnContact(other); }

  // Nothing in the game calls this.
  static void SetAnimDiePlayer(Ref<Skeleton> skeleton, std::string_view name);

 protected:
  // Empty if the collider is not a runner's.
  static Ref<CharacterRglController> RunnerOf(const Collider& collider);
  // Answers whether it was a runner who could be struck.
  static bool Strike(const Collider& collider);
  void Explode() const;

  virtual void OnContact(Collider& other) { Strike(other); }
};

// These three differ only in how they look and move.
class SawController : public RLGLObstacleBase {};
class KnifeTrapController : public RLGLObstacleBase {};
class LazerController : public RLGLObstacleBase {};

// Spikes, which their animation arms and disarms.
class MoreSpikeController : public RLGLObstacleBase {
 public:
  Ref<Collider> cols;

  void OpenCols();
  void CloseCols();
};

// Whoever steps on it takes it away, even a runner whom it can't harm.
class BananaController : public RLGLObstacleBase {
 private:
  void OnContact(Collider& other) override;
};

// Snaps once, and stays shut.
class BearTrapController : public RLGLObstacleBase {
 public:
  Sprite trapClose;
  Ref<SpriteRenderer> trapSprite;
  Ref<Collider> cols;

 private:
  void OnContact(Collider& other) override;
};

class BombController : public RLGLObstacleBase {
 private:
  void OnContact(Collider& other) override;
};

// A beam that comes and goes, and hums once in every cycle.
class LaserRGLController : public RLGLObstacleBase {
 public:
  static constexpr float kCycleSeconds = 4.5f;

  void OnEnable() override { RestartRoutine("Hum", Hum()); }

 private:
  Routine Hum();
};

// Falls straight onto its marker. It passes harmlessly over everybody until it is nearly there, and then bursts on a
// runner or on the ground, which is a collider tagged "Wall".
class RLGLRocketController : public RLGLObstacleBase {
 public:
  Ref<Object> transPointStart;
  Ref<RigidBody> rbg2D;
  Ref<Collider> cols;
  // World units a second.
  float speed = 5;
  Ref<Object> warning;

  void OnInit();
  void OnUpdate() override;

 private:
  void OnContact(Collider& other) override;
  Routine ArmNearMarker();
};

// The pooled object that holds a rocket and its marker.
class ItemRocketRGL : public BasePooling {
 public:
  Ref<RLGLRocketController> rLGLRocket;

  // Not before it is placed: a rocket measures its way to the marker in the world.
  void Init() override { rLGLRocket->OnInit(); }
};
