#pragma once

#include <optional>

#include "engine/scene/component.h"

class CharacterRglController;
class LaserController;
class SpineAnimationController;

enum class BossSlowMerlaState { None, Idle, Turn, Patrol, TurnBack };

// The doll at the finish. She sings with her back turned (Idle), turns, watches (Patrol) and shoots whoever was caught
// moving, two at a time, and turns back. When time is up she takes everyone who has not finished.
class BossSlowMerlaController : public Component {
 public:
  BossSlowMerlaState currentState = BossSlowMerlaState::None;
  Ref<SpineAnimationController> animationControl;
  // At least two.
  std::vector<Ref<LaserController>> listLaserControl;
  // The victims of the attack under way.
  std::vector<Ref<CharacterRglController>> listCharacterTarget;
  // The length of this turn's song.
  float timeToRotate = 3;
  // How long she watches with nobody to shoot, and what is left of that.
  float timeDelayPatrol = 1;
  float currentTimeDelayPatrol = 1;
  bool isAttacking = false;
  std::string idle = "idle";
  std::string turn = "turn";
  std::string turnBack = "turn_back";
  std::string attack = "attack";

  // Starts the cycle from its beginning, whatever she was doing, and sets the computer runners off.
  void BossStart();
  void PatrolIfTimeup();
  // Holds her with her back turned, until the next BossStart.
  // Nothing in the game calls this.
  void PauseMe();
  // She has stopped singing because nobody was left to race, or no time.
  bool HasCycleEnded() const { return cycleEnded_; }
  // While she sings, the seconds until she begins to turn. Endless when no song is under way.
  float SongLeft() const;

  virtual void ChangeState(BossSlowMerlaState state, bool isReset = false);
  virtual void StateNormal();
  virtual void StateUpdate();

  void OnStart() override;
  void OnUpdate() override { StateUpdate(); }

 private:
  Routine SingThenTurn();
  void StartWatch();
  void EndWatch();
  void Attack(std::vector<Ref<CharacterRglController>> candidates);
  void OnAnimationEvent(const std::string& event);
  void EndAttack();

  bool cycleEnded_ = false;
  std::optional<double> songEndsAt_;
};
