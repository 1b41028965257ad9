#pragma once

#include "game/core/game_enums.h"
#include "game/core/run_state.h"
#include "game/core/singleton.h"
#include "game/services/analytics/event_parameters.h"

class BossManager;
class CharacterControl;
class SingleJoystick;
struct LevelPlayInfoData;

// Runs one night: it opens the HUD, draws a layout, counts the objectives that are reported to it, decides the win or
// the loss, and leads to the popup that follows. The popups read what they need from its fields.
class GameController : public SingletonComponent<GameController> {
 public:
  // What outlives the scene: the night reads it under its own name.
  using Statics = RunState;
  static Statics& Shared() { return RunState::Shared(); }
  // The extra parameter of a level's events. Its key is "mode" in a challenge and "challenge_mode" outside one; the
  // reports that read it expect it that way round.
  static EventParameters ModeParameter();

  // An overlay that is hidden while a popup is open.
  Ref<Object> canvasScreenSpace;
  // While set, reaching the target wins only once the player has touched the end point.
  bool isTargetEnd = false;

  TypeCharacter typeCharacter = TypeCharacter::None;
  // Only the one that suits the role is set.
  Ref<CharacterControl> _charControl;
  Ref<BossManager> _bossControl;
  Ref<SingleJoystick> _joystick;
  LevelPlayInfoData* levelPlayInfoData = nullptr;

  // The clock has started.
  bool startGame = false;
  bool isWin = false;
  // A revive or more time clears it.
  bool isLose = false;
  // More time is still to be offered; the one revive has been.
  bool isMoreTime = true;
  bool isRevive = false;
  int currentCollectObject = 0;
  int currentKillEnemy = 0;
  // The task of the station that the player stands at.
  MissionIngameName activeMission = MissionIngameName::None;

  // What the player has found, for the result popups to credit.
  int coinValue = 0;
  int DiamondValueIngame = 0;
  int idPetCollectIngame = -1;
  int maxDiamondCollectInLevel = 2;
  float percentHaveDiamondCollect = 0.2f;
  bool useSpendDiamondPlayMode = false;

  void OnCreate() override;
  void OnStart() override;

  bool IsHiderRole() const { return typeCharacter == TypeCharacter::Pimbolo; }
  bool IsDecided() const { return isWin || isLose; }
  // Takes note of the figure that the player steers.
  void GetCharacterControl(const Object& figure);

  // Counts objectives (for Pimbolo) or catches (for a monster role). A count of 0 only checks again.
  void CheckWin(TypeCharacter typeValue, int keyCount);
  void CheckLose(bool isEndTime);
  // Whether anybody is alive whom more time would help.
  bool CheckShowMoreTime() const;
  void CheckSkillAdded(SkillNameType skill);
  // Opens the popup of `activeMission`.
  void ShowMission() const;
  // Whether a diamond may still be found in this level.
  bool HaveCollectDiamond() const;
  void CollectDiamond(int value) { DiamondValueIngame += value; }
  // Nothing in the game calls this.
  void Replay() const;

 private:
  void InitRandomLevel();
  void CheckCharRevive();
  bool IsTargetMet() const;
  void CheckObjective();
  void CheckCatches();
  void Win();
  void EndInFavourOfHiders(bool onlyThePlayerCheers);
  void EndInFavourOfMonsters();
  bool CelebratesAtGatheringPoint() const;
  void MoveCameraToKeyPosWin();
  Routine DelayShowWin();
  Routine DelayShowLose(bool isEndTime);
};
