#pragma once

#include "game/sidemodes/maze/character_maze_escape_base.h"

class BossMazeEscapeModeBase;
class NavAgent;

// A computer runner of the maze. It mills about the start until the clock runs, then roams from cell to cell, flees
// from the monster, chatters, and makes for the exit once time is short.
class BotMazeEscapeController : public CharacterMazeEscapeBase {
 public:
  Ref<NavAgent> pathAgent;
  // Its destination.
  Ref<Object> targetTrans;

  bool isStartRun = false;
  bool isMoveToVictory = false;
  // Its place in the roster. The later ones make fewer detours on their way out.
  int smartValue = 0;
  int maxCountMoveIfTimeVictory = 0;
  int currentCountMoveIfTimeVictory = 0;

  // Seconds until it chooses the next destination, and until it may talk.
  float timeWaitIdle = 0.5f;
  float currentTimeToTalk = 1;
  float percentTalk = 0.5f;

  float rangeCheckCharacterNearby = 2;
  LayerMask bossLayer;
  float rangeCheckBossNearby = 4;
  // It flees to a cell within half of this.
  float rangeMoveBossNearby = 3;
  Ref<BossMazeEscapeModeBase> bossNearby;
  // On its way to a flee point.
  bool isMovePosBoss = false;

  void SetSmartValue(int index);
  void ShowHurry();
  // A cell close by that is well farther from the monster; if it is cornered, any cell.
  Vec2 PosMoveDetectBoss(Vec2 bossPosition) const;

  void SetupStart() override;
  void SetStatsForComponent() override;
  void ResetAll() override;
  void ChangeMoveSpeed(float value) override;
  void StopComponents() override;
  void StartTimeCountdownEventRegisterListener() override;
  void OnUpdate() override;

 private:
  void DeadState() override { PlayDeath(true); }
  void VictoryState() override { StartRoutine(WalkOut()); }

  void LookForBoss();
  void LookForCompany();
  void Chatter(float chance, std::string_view name);
  void FollowAgent();
  void Walk();
  void Rest();
  Vec2 NextDestination();
  bool IsWithin(float distance) const { return Distance(Position(), targetTrans->Position()) <= distance; }
  Routine WalkOut();
};
