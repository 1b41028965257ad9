#pragma once

#include "engine/scene/component.h"

class AudioObjectController;
class NavAgent;
class SpineAnimationController;

// The decoy monster. It waits until it sees a hider, chases for a while, and bursts, which stuns the hiders around it.
// Unlike the real monsters it can't see through walls.
class DummyController : public Component {
 public:
  enum class DummyState { None, Idle, Patrol, Chase, Attack, Dead };

  Ref<SpineAnimationController> animationControl;
  Ref<AudioObjectController> audioControl;
  Ref<NavAgent> agent;
  LayerMask characterLayer;
  LayerMask wallLayerMask;

  // In seconds: the wait before it looks around, and the longest chase.
  float idleTime = 0.5f;
  float timeToChaseAttack = 5;
  float speedChase = 5;
  // How far it sees, how near it must be to attack, and how far the blast reaches.
  float rangePatrol = 5;
  float rangeChaseAttack = 2;
  float rangeAttack = 2;

  DummyState currentState = DummyState::None;

  void InitStart();

  void OnStart() override { InitStart(); }
  void OnUpdate() override;

 private:
  void EnterIdle();
  void Search();
  void EnterChase();
  void Chase();
  void EnterAttack();
  void Explode();
  bool CanSee(const Collider& other) const;

  // The seconds left of the wait or of the chase.
  float timeLeft_ = 0;
  Vec2 posChaseTrans_;
};
