#pragma once

#include "game/characters/side/character_base.h"

class AfterImage;
class CharacterCanvasController;
class Skeleton;

// A runner of the red-light race. The player's follows the joystick or the keyboard; the others run and stop with the
// doll, some of them too late. Whoever is in the Move state while she watches is caught.
class CharacterRglController : public CharacterBase {
 public:
  Ref<Collider> myCollider;
  Ref<CharacterCanvasController> canvasControl;
  // The figure's object, which is mirrored to face left.
  Ref<Object> mainSpine;
  Ref<Skeleton> ske_animation;
  Ref<AfterImage> skeletonGhost;
  Ref<Object> shieldObject;
  Ref<SpineAnimationController> shieldSkeleton;

  bool isBot = false;
  int skinId = 0;
  // The player's input, or a computer runner's heading.
  Vec2 move_arrow;
  // The player's, in world units a second. Computer runners go by their stats.
  float currentSpeed = 0.7f;

  bool isDragToStart = false;
  bool isMoving = false;
  bool isVictory = false;
  // Caught, and waiting for the doll's beam.
  bool isWaitingDead = false;
  // Blinking after a revive: neither caught nor harmed by hazards.
  bool isUndead = false;
  bool isSpeedBoost = false;
  // Shrunk or shielded: safe from everything until time is up.
  bool isSmallest = false;

  void SetNameCharacter(std::string name);
  void SetSkin(int id);
  void SetBot(bool value) { isBot = value; }
  // Draws a new heading.
  void GetBotDirection();

  // These two do nothing to a runner who is caught, dead or over the line.
  void StartRun();
  void StopRun();
  void WaitingDead();
  // Slips, and dies a moment later.
  void DeadBanana();

  void SpeedBooster();
  void Smallest();
  void ActiveShield();

  void SetupStart() override;
  void ResetAll() override;
  void Move(Vec2 direction) override;
  void Dead(bool isBanana) override;
  void Revive() override;

  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnTriggerStay(Collider& other) override;
  void OnCollisionStay(Collider& bound) override;

 private:
  void IdleState() override;
  void MoveState() override;
  void MoveStateUpdate() override;
  void PoseState() override;
  void ScareState() override;
  void DeadState() override;
  void DeadStateUpdate() override { SetVelocity({}); }
  void VictoryState() override;

  bool IsRacing() const { return !IsDead() && !isWaitingDead && !isVictory; }
  bool IsSteered() const { return !isBot && IsCanCheckCharacter(); }
  void ShowPlayerName();
  void ReadInput();
  void Halt(CharacterState state);
  void Celebrate();
  Routine StopAsBot();
  Routine DieOfSlip();
  Routine Blink();
};
