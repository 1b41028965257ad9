#pragma once

#include "engine/scene/component.h"
#include "game/core/audio/audio_names.h"
#include "game/core/game_enums.h"

class Animator;
class AudioObjectController;
class CharacterManager;
class DoorObject;
class HolepipeControl;
class Skeleton;

// How a roaming monster moves: WALK is slow, the two runs are at full speed.
enum class STATEBOSS_MACHINE { IDLE, WALK, RUN, ATTACKSLIP, ATTACKEXACTLY, IDLECARRY, RUNCARRY };
NAMED_ENUM(STATE_ANIM_BOSS, IDLE, RUN, WALK, ATTACKSLIP, ATTACKEXACTLY, SCAN, IDLECARRY, RUNCARRY, LOSE, WIN, JUMP);

// The triggers of a monster's animator. Each leads to a state that reports itself through StartAnimEvent.
namespace ParametersBoss {
inline constexpr char Idle_param[] = "Idle";
inline constexpr char Idlecarry_param[] = "Idle_Carry";
inline constexpr char Run_param[] = "Run";
inline constexpr char Runcarry_param[] = "Run_Carry";
inline constexpr char Walk_param[] = "Walk";
inline constexpr char AttackSlip_param[] = "Attack_Slip";
inline constexpr char AttackExactly_param[] = "Attack_Exactly";
inline constexpr char Scan_param[] = "Scan";
inline constexpr char Win_param[] = "Win";
inline constexpr char Lose_param[] = "Lose";
inline constexpr char Jump_param[] = "Jump";

// The trigger of a state.
const char* Of(STATE_ANIM_BOSS state);
}  // namespace ParametersBoss

// What all monsters of the nights share, whether they roam or the player steers them: their reach, their animations,
// carrying a victim to a hole pipe, opening a door, and winning and losing. They see through walls.
class BossManager : public Component {
 public:
  // --- Set by the template ---
  BossType typeBoss = BossType::None;
  Ref<Skeleton> ske_animation;
  Ref<Animator> animator;
  Ref<AudioObjectController> audioControl;
  // Where a victim hangs.
  Ref<Object> posCaught_character;
  // What a long arm reaches for; only two kinds have one.
  Ref<Object> ik_Attack;
  // World units a second.
  float currentSpeed = 0;
  // The whole sizes of the boxes around `posOriginRaycast` within which it attacks and chases, and how far to either
  // side its strike reaches. The remote scale grows all three.
  Vec2 radiusAttack{6, 4.5f};
  Vec2 radiusDetect{12, 10};
  Vec2 rangeToAttack{2.5f, 1.2f};
  Ref<Object> posOriginRaycast;
  LayerMask targetLayer;

  // --- What it is doing ---
  int currentMode = 0;
  STATE_ANIM_BOSS stateAnim = STATE_ANIM_BOSS::IDLE;
  STATEBOSS_MACHINE state_machine = STATEBOSS_MACHINE::IDLE;
  bool isWalk = false;
  bool isRun = false;
  bool isAttack = false;
  bool isCarry = false;
  // Dropping its victim into a pipe.
  bool isHole = false;
  // Opening a door.
  bool isScan = false;
  bool isStopMove = false;
  bool isWin = false;
  bool isLose = false;
  // Whom it attacks, and then carries.
  Ref<Object> targetAction;
  Ref<CharacterManager> characterCaught;
  // The pipe that it heads for.
  Vec2 startPosMove;
  // The remote scale, and the object's scale as it faces now.
  float localScale = 0.5f;
  Vec2 dir_face{0.5f, 0.5f};
  float percentAnimSpeed = 0;

  void OnStart() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  // Chooses the animation that fits its flags.
  virtual void SetAnimation();
  virtual void SetAttack() = 0;
  virtual void UseSkill() {}
  virtual void GlobalLight_Skill() {}
  virtual void Accelation_Skill() {}
  virtual void WinState();
  virtual void LoseState();
  virtual void MoreTime() { isLose = false; }

  // --- For the animator's and the skeleton's events. The rigs name the ones that an animation carries: "l" and "r"
  // for the feet, "attack" for a blow's sound, "talk" and "decoy". ---
  void StartAnimEvent(STATE_ANIM_BOSS state);
  void HandleAnimationStateEvent(const std::string& event);
  // The moment at which a striker's blow lands.
  virtual void AttackState() {}
  // Nothing in the game calls this.
  void CheckEndGame() { isStopMove = true; }
  void CharacterTalk() { Sound(eSoundName::CharacterTalk); }
  void MonsterFootStep_L() { Sound(eSoundName::MonsterFootStep_L); }
  void MonsterFootStep_R() { Sound(eSoundName::MonsterFootStep_R); }
  // Leaves a decoy monster where it stands.
  // Nothing in the game calls this.
  void InstantiateDummyBoss();

 protected:
  virtual void End_EventAttackExactly();
  virtual void End_EventAttackSlip();
  virtual void ScanState();
  virtual void EndScanEvent();
  // Asks the animator for that state, unless it is the present one. Returns whether it did.
  virtual bool Animate(STATE_ANIM_BOSS state);
  // The animation of an attack, and what goes with its start. A carrier takes hold of its target here.
  virtual void AnimateAttack();
  // Called when a carrier has taken hold of its target.
  virtual void OnCatch() {}

  bool IsBusy() const { return isAttack || isStopMove || isWin || isLose; }
  bool CanAttack() const { return !isAttack && !isScan && !isCarry && !isWin && !isLose; }
  // The nearest hider or straw decoy within a box of that size.
  Ref<Object> NearestWithin(Vec2 box) const;
  // By the sign; 0 keeps the facing.
  void Face(float direction, float scale);
  void Kill(Object& target, bool drawnBehind);
  void RebindAnimator();
  void Sound(eSoundName sound);

 private:
  void ApplyRemoteScale();
  void SetAnimationStateEvent();
  void DropInto(HolepipeControl& pipe);
  void FinishDrop();
  void CheckCharRevive();
  void StandDown(bool victimVanishes);
  void LetGo();

  Ref<DoorObject> doorObj_;
};
