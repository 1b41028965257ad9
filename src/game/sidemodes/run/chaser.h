#pragma once

// The monster behind the runner: two classes of one topic.

#include <string>

#include "engine/scene/component.h"
#include "game/core/game_enums.h"
#include "game/sidemodes/run/run_enums.h"

class AudioObjectController;
class CharacterRunModeBase;
class SpineAnimationController;

// The monster behind the runner. It falls back to a bound while the course scrolls and closes in while it stands. Some
// kinds kill at a touch; the others hold the runner first, and need BossBlueRunModeController to finish the job.
class BossRunModeBase : public Component {
 public:
  BossType bossType = BossType::Plushko;
  RunModeDeadType bossRunDeadType = RunModeDeadType::Plushko;
  Ref<SpineAnimationController> animationControl;
  Ref<AudioObjectController> audioControl;
  // In units a second: closing in, and falling back.
  float moveSpeed = 4;
  float moveSpeedDown = 2;

  // The runner under attack, until it is dead.
  Ref<CharacterRunModeBase> characterCatch;
  // Whether it drifts, and which way.
  bool canCheckMove = false;
  bool moveRight = true;
  // The world x that it never falls behind.
  float minPosXMove = 0;
  bool isAttackingCharacter = false;
  bool isLose = false;

  static bool HoldsItsVictim(BossType type);

  void DoMoveToXPos(float x, float speed, Callback<> callback);
  void KillDoMove();
  void SetDirectionMove(bool towardsRunner) { moveRight = towardsRunner; }
  void SetMinPosMove(float x) { minPosXMove = x; }
  void SetCanCheckMove(bool can) { canCheckMove = can; }

  void AttackCharacter(Ref<CharacterRunModeBase> runner);
  void SetIfCharacterRevive();
  void RunIfCharacterRevive();
  void Idle();
  // Its tantrum when the runner has got away.
  void Lose();

  void OnEnable() override;
  void OnStart() override { SetupStart(); }
  void OnUpdate() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  virtual void SetupStart();
  virtual void HandleAnimationStateEvent(const std::string& event);

 private:
  void OnPlayerDead();
  void EndAttack();
  void PlayThenLoop(std::string_view first, std::string loop);
};

// A monster that kills when its attack's blow lands.
class BossBlueRunModeController : public BossRunModeBase {
 protected:
  void HandleAnimationStateEvent(const std::string& event) override;
};
