#pragma once

// The run's obstacles: several classes of one topic.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/audio/audio_names.h"
#include "game/sidemodes/run/run_enums.h"

class AudioObjectController;
class LaserController;
class SpineAnimationController;
class TweenAnimation;

// Something that stands on the course. It does no harm by itself: that is the work of a solid collider, a damage zone
// or a beam in its template. It tells the level when the runner touches it, so that a revive can take it away, and
// breaks when the monster runs into it.
class ObstacleRunModeBase : public Component {
 public:
  Ref<Collider> myCollider;
  bool canDestroyByEnemy = true;
  // Hidden when it is taken away.
  std::vector<Ref<Object>> listObjectDestroy;
  Ref<AudioObjectController> audioControl;

  virtual void SetupStart() {}
  // Nothing in the game calls this.
  virtual void ActiveObstacle() {}
  virtual void DestroyObject();
  virtual void EffectDestroy();
  void SetActiveCollider(bool active);

  void OnStart() override { SetupStart(); }
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(Collider& other) override { NoteTouch(other); }

 private:
  void NoteTouch(Collider& other);
};

class WallObstacleRunModeController : public ObstacleRunModeBase {};

class WoodBarObstacleRunModeController : public ObstacleRunModeBase {};

class KnifeTrapRunModeController : public ObstacleRunModeBase {
 public:
  eSoundName audioStartName = eSoundName::None;

  // Nothing in the game calls this.
  void PlayAudioStart();
};

// A blade that hangs raised until the runner enters its trigger, and then swings for good.
class AxePendulumRunModeController : public ObstacleRunModeBase {
 public:
  Ref<Object> childRotateTrans;
  // In degrees to each side, and degrees a second.
  float rotateZ = 40;
  float speedRotate = 50;
  float direction = 1;

  void SetupStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Swing();
};

// A grate that belches fire at intervals. Its template ties AttackEvent and EndAttackEvent to the animation.
class FlameSewerModeRunController : public ObstacleRunModeBase {
 public:
  Ref<Collider> colliderDamage;
  Ref<SpineAnimationController> animationControl;
  float timeBetweenAttack = 2;

  void SetupStart() override { Rest(); }
  // Puts it out for good.
  void DestroyObject() override;
  void AttackEvent();
  void EndAttackEvent();

 private:
  void Rest();
  Routine BurstAfterPause();
};

// Beams that come on, once, soon after the runner has entered the trigger: for a set time, or for one sweep.
class LaserRunModeController : public ObstacleRunModeBase {
 public:
  Ref<Object> childRotate;
  std::vector<Ref<LaserController>> listLaser;
  bool isCanRotate = false;
  float startRotate = -45;
  float endRotate = 45;
  float speedRotate = 25;
  // The wait before the beams come on, and how long fixed ones then stay.
  float timeActiveLaser = 0.5f;
  float delayTimeDisableLaser = 2;

  void SetupStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(Collider&) override {}

 private:
  Routine Fire();
  void StopBeams();
};

// A trigger that stuns or kills the runner.
class DamageCharacterRunModeController : public Component {
 public:
  bool isStun = true;
  RunModeDeadType deadType = RunModeDeadType::Knife;

  void OnTriggerEnter(Collider& other) override;
};

// A hovering carrier whose bomb goes off on the runner or the monster. Rid of it, the carrier flies away.
class FlyBoomController : public Component {
 public:
  Ref<Collider> boxCollider;
  Ref<Object> childTrans;
  Ref<Object> boomTrans;
  std::vector<Ref<TweenAnimation>> listDoAnim;

  void Detonate();

  void OnTriggerEnter(Collider& other) override;
};
