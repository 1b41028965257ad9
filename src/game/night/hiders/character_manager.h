#pragma once

#include "engine/scene/component.h"
#include "game/core/game_enums.h"

class AfterImage;
class Animator;
class AudioObjectController;
class BossMarlowick;
class CabinetItem;
class KeyLevel;
class MissionInGameController;
class PetController;
class RigidBody;
class Skeleton;
class Text;

enum class STATE_ANIM_CHARACTER {
  IDLE,
  RUN,
  IDLECARRY,
  RUNCARRY,
  DEAD,
  WIN,
  LOSE,
  CAUGHTIDLE,
  CAUGHTRUN,
  STUNNED,
  DEADBIRD,
  DEADPUNCH
};

// The triggers of a hider's animator. Each leads to a state that reports itself through StartAnimEvent.
namespace ParametersCharacter {
inline constexpr char Idle_param[] = "Idle";
inline constexpr char Run_param[] = "Run";
inline constexpr char IdleCarry_param[] = "Idle_carry";
inline constexpr char RunCarry_param[] = "Run_carry";
inline constexpr char Dead_param[] = "Dead";
inline constexpr char Win_param[] = "Win";
inline constexpr char Lose_param[] = "Lose";
inline constexpr char CaughtIdle_param[] = "Caught_idle";
inline constexpr char CaughtRun_param[] = "Caught_run";
inline constexpr char Stunned_param[] = "Stunned";
inline constexpr char DeadBird_param[] = "DeadBird";
inline constexpr char DeadPunch_param[] = "DeadPunch";
}  // namespace ParametersCharacter

// What all hiders share, the player and the companions alike: their looks and animations, picking up and delivering
// the night's objectives, winning, losing, dying and coming back, the pet and the straw decoy.
//
// A hider ends won, lost or dead. One that has lost can still die; one that has won can't.
class CharacterManager : public Component {
 public:
  static constexpr int kPlayerId = 0;
  static constexpr float kWalkingSpeed = 8;

  // --- Set by the template ---
  Ref<RigidBody> rb2D;
  Ref<Collider> myBox;
  Ref<Skeleton> ske_animation;
  Ref<Animator> animator;
  // Active exactly while the hider stands visible and can be controlled.
  Ref<Object> shadow;
  Ref<Text> nameDisplay;
  Ref<AudioObjectController> audioControl;
  // The trail of a boosted runner.
  Ref<AfterImage> ghost;

  // --- Who it is ---
  // The companions count from 1. It keys the HUD's avatars and ranking rows.
  int id_Player = kPlayerId;
  int id_Skin = -1;
  // Whether it wears one of the player's skins rather than one of the companions'.
  bool botHasSkin = false;
  Ref<PetController> petControl;

  // --- What it is doing ---
  int currentMode = 0;
  STATE_ANIM_CHARACTER stateAnim = STATE_ANIM_CHARACTER::IDLE;
  bool isMove = false;
  bool isDead = false;
  bool isWin = false;
  bool isLose = false;
  bool isStunned = false;
  // While its rope is out.
  bool isAttack = false;
  float currentSpeed = 0;
  // The speed booster's additions to the speed and to the run animation's.
  float plusSpeed = 0;
  float percentAnimSpeed = 0;
  // The highest checkpoint reached in the race, and so the room that it is in.
  int currentRoomTarget = 0;
  Ref<MissionInGameController> mission;
  // The player: within reach of a free cabinet, or in it. A companion: has hidden and not walked off yet.
  bool isCabinetHide = false;
  Ref<CabinetItem> cabinet_Item;

  // --- What it carries ---
  bool isCarry = false;
  bool isGetBlood = false;
  Ref<KeyLevel> keyDrop;
  // Picked up since the last delivery, and how many it may hold.
  int currentBox = 0;
  int totalBox = 0;

  bool IsPlayer() const { return id_Player == kPlayerId; }
  bool HasEnded() const { return isDead || isWin || isLose; }

  // The spawner calls it before the start.
  virtual void SetDataInit(int idPlayer, int idSkin, std::string name, bool hasPlayerSkin);
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  // --- Looks ---
  void SetSkinCharacter();
  // Chooses between standing and running, with or without an item.
  virtual void SetAnimation();
  void StartAnimEvent(STATE_ANIM_CHARACTER state);
  virtual void HandleAnimationStateEvent(const std::string& event);
  void SetAnimationStateEvent();
  void SetCaughtRun();
  void SetCaughtIdle();
  // Makes a victim vanish, as down a hole pipe.
  void FallColor();
  void CharacterTalk();
  void CharacterFootStep();

  // --- Objectives ---
  void SetPickItem(KeyLevel& key);
  void SetPickBlood(BossMarlowick& figure);
  // Completes a pick-up.
  virtual void CheckHandDragDone();
  // Lets go of a load that the gathering point has counted.
  virtual void KeyCollect();
  // These two give the load back to the level.
  void KeyDrop();
  void SpawnMarlowickWhenDie();

  // --- Ends and returns ---
  virtual void WinState();
  virtual void LoseState();
  virtual void StunnedState();
  // `carryPoint` is where a carrying monster holds its victim.
  virtual void DeadState(BossType killer, Ref<Object> carryPoint);
  // Freezes it, facing the monster that leaps at it.
  void StopCharacterCatch(bool isRight);
  virtual void Revive();
  // The level goes on after its time had run out.
  virtual void MoreTime();

  // --- Buttons and boosters ---
  virtual void CabinetHide() {}
  virtual void HandAttack() {}
  // No hider warns of an attack.
  // Nothing in the game calls this.
  void CheckWarningAttack() {}
  virtual void UseSkill() {}
  virtual void GlobalLight_Skill() {}
  virtual void Accelation_Skill();
  virtual void DropStraw_Skill() {}
  // A hider has one pet at most: a second id changes the first. An unknown id does nothing.
  void SpawnPet(int id);
  void InstanceCharStraw();

 protected:
  static constexpr char kStunRoutine[] = "DelayStunned";

  // Starts the animator afresh and shows what the hider is doing now.
  void RestartAnimation();
  void ShowTrailIfRunning();
  void EnterCabinet();
  void LeaveCabinet();
  void SetSeen(bool seen);
  // Marks `mission` as taken, so that nobody else starts on it.
  void TakeStation();

 private:
  void Trigger(const char* trigger, STATE_ANIM_CHARACTER unlessIn);
  void PassCheckpoint(Object& checkpoint);
  void ReachRoom(int room);
  void ReportLoad() const;
  void Immobilise();
  void ReleaseWhatItHolds();
  Routine DelaySetParent(BossType killer, Ref<Object> carryPoint);
  void DeadCaught(Ref<Object> carryPoint);
  void DeadBossAttack(BossType killer);
  void DeadNormal();
  void HandBackLoad();
  void ShowBloodHitVFX();
  void ShowPlayerDeadPool();

  int hitCountBody_ = 0;
  Ref<BossMarlowick> bloodSource_;
  Ref<MissionInGameController> heldStation_;
  Ref<CabinetItem> heldCabinet_;
};
