#pragma once

#include <array>

#include "game/characters/side/character_base.h"

class AfterImage;
class CharacterCanvasController;
class CharacterDieController;
class PetController;
class SortingGroup;

// The animations of the chatter bubble over a runner's head.
namespace TextFunnyAnimState {
inline constexpr std::array Fun{"fun1", "fun2", "fun3"};
inline constexpr std::array Sad{"sad1", "sad2", "sad3"};
inline constexpr char Here[] = "here";
inline constexpr char Hurry[] = "hurry";
inline constexpr char Idle[] = "idle";
inline constexpr char Run[] = "run";
}  // namespace TextFunnyAnimState

class CharacterMazeEscapeMovementController : public CharacterMovementBase {};

// A runner of the maze. It falls where there is no ground, unless it hangs from a balloon; it freezes (Scare) while
// the clock is out; and it ends killed by the monster or safe beyond the exit.
class CharacterMazeEscapeBase : public CharacterBase {
 public:
  Ref<Collider> myCollider;
  Ref<CharacterCanvasController> canvasControl;
  Ref<SortingGroup> sortingGroup;
  Ref<AfterImage> ghost;
  Ref<Object> shadowTrans;
  Ref<SpineAnimationController> textFunnyAnimation;
  Ref<CharacterDieController> characterDie;
  // A pet that a template gives it shares its falls, deaths and revives. No layout gives one.
  Ref<PetController> petControl;
  int skinId = 0;
  // Where a revive puts it.
  Vec2 startPosSpawn;

  // Killed by the monster, not by a fall.
  bool isDeadByAttack = false;
  BossType deadByBoss = BossType::Grobbel;
  // The player was alive when the clock ran out, so more time has been offered already.
  bool isTimeUpFirst = false;

  bool isSpeedBoost = false;
  float speedBoosterValue = 6;
  bool isBalloon = false;

  // It stands for as long as a circle of this radius touches a collider of these layers.
  LayerMask groundLayermask;
  float sizeRaycastGround = 0.5f;
  bool isOnGround = false;

  bool canShowTextFunnyAnim = true;
  int hitCountBody = 0;

  bool IsCanCheckCharacter() const override;
  bool CanMove() const override;

  void SetupStart() override;
  void ResetAll() override;
  void Revive() override;
  void StopComponents() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  virtual void EndTimeCountdownEventRegisterListener();
  virtual void StartTimeCountdownEventRegisterListener();
  virtual void DeadByBoss(BossType type);
  using CharacterBase::Dead;
  virtual void Dead(BossType type);
  virtual void Fall();
  virtual void SpeedBooster();
  virtual void SetBalloon();
  virtual void HandleAnimationStateEvent(const std::string& event);

  // Pets are asked for here as in the other modes, but stay out of the maze.
  void SpawnPet(int /*id*/) {}
  void SetSkin(int id);
  void SetNameCharacter(std::string name);
  void ActiveArrow(bool active);
  void SetSortingGroup(std::string_view layer, int order);

  // Shows that chatter for so many loops, and then allows the next.
  void CheckShowTextAnim(std::string_view name, int loops);
  // Forbids chatter for a moment.
  void CheckTimeShowTextFunnyIfNotRatio();
  void ShowBloodHitVFX();
  void ShowCharacterDie(int corpseSkinId, bool isBot, bool isBotHasSkin);

 protected:
  void IdleState() override;
  void MoveState() override;
  void ScareState() override;
  void FallState() override;

  // Shows how the monster killed it.
  void PlayDeath(bool isBot);
  void PlayRun(float timeScale);
  void Celebrate();

 private:
  void CheckGround();
  void LeaveLists();
  void SortWithPet(const char* layer, int order);
  void ApplyBoostedSpeed();
  Routine DropBehindMaze();
  Routine DieOfFall();
  Routine PauseChatter();
};

// The player's runner. The HUD's ControlCharacter moves it, and what happens to it decides the level.
class PlayerMazeEscapeController : public CharacterMazeEscapeBase {
 public:
  void SetupStart() override;
  void Move(Vec2 direction) override;
  void EndTimeCountdownEventRegisterListener() override;
  using CharacterMazeEscapeBase::Dead;
  void Dead(BossType type) override;

 private:
  void DeadState() override { PlayDeath(false); }
  void VictoryState() override;
  void ShowPlayerName();
  void Land();
};
