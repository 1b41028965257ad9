#pragma once

#include "engine/scene/component.h"
#include "game/core/game_enums.h"

class AudioObjectController;
class RigidBody;
class Skeleton;
class SpineAnimationController;

// A trigger that catches whatever hider or straw decoy comes into it while it is armed.
class BossColliderAttackController : public Component {
 public:
  // The cause of death.
  BossType bossType = BossType::None;
  bool canHit = true;

  void SetCanHit(bool armed) { canHit = armed; }

  void OnTriggerEnter(Collider& other) override;
};

// A monster that stays where it is and strikes at whatever comes close.
class BossBrummock : public Component {
 public:
  Ref<Skeleton> skeBrummock;
  Ref<RigidBody> rgb2D;
  // On only during a strike.
  Ref<Collider> attackCol;

  void Attack();
  void Run();
  void Idle();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void HandleAnimationStateEvent(const std::string& event);
  Routine Strike();

  bool ready_ = true;
};

// A paw in a hole that lashes out at random intervals, each time after a warning.
class BossHandBrummock : public Component {
 public:
  // Where it comes from.
  enum class Direction { Left, Right, Up, Down };

  Ref<SpineAnimationController> animationControl;
  Ref<BossColliderAttackController> colliderAttack;
  Direction direction = Direction::Left;
  Ref<Object> warning;
  Ref<AudioObjectController> audioController;
  // In seconds: the pause between strikes, and the warning before each.
  float timeMin = 1;
  float timeMax = 3;
  float timeWarning = 1;

  // For templates: mirrors the object to suit its direction.
  void CheckDirection();
  const char* GetAnimIdle() const { return direction == Direction::Down ? "idle_top" : "idle"; }
  const char* GetAnimAttack() const { return direction == Direction::Down ? "attack_top" : "attack"; }

  void OnStart() override { Lurk(); }

 private:
  void Lurk() { RestartRoutine("Strike", WarnAndStrike()); }
  Routine WarnAndStrike();
};
