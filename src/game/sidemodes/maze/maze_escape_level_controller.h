#pragma once

#include "game/core/singleton.h"
#include "game/sidemodes/timed_level.h"

class CharacterMazeEscapeBase;
class NavGrid;
class TileMap;

// One maze: its clock, its walkable cells, its start and its exit, and which runners are alive and which of them the
// monster may hunt.
class MazeEscapeLevelController : public SingletonComponent<MazeEscapeLevelController, TimedLevel> {
 public:
  using Runner = Ref<CharacterMazeEscapeBase>;

  // The floor. Its cell (x, y) is centred on the world's point (x, y).
  Ref<TileMap> tilemap;
  std::vector<Vec2> listPosCanMove;
  Ref<NavGrid> pathGrid;

  // The player's.
  Runner characterControl;
  // The player first. A runner's place here is its id on the HUD.
  std::vector<Runner> listAllCharacter;
  // Neither dead nor fallen; and of those, the ones who have not escaped.
  std::vector<Runner> listCharacterAlive;
  std::vector<Runner> listCharacterAliveCanTarget;

  // The corners of the start area and of the exit area.
  Vec2 minRangeStartPos;
  Vec2 maxRangeStartPos;
  Vec2 minRangeVictoryPos;
  Vec2 maxRangeVictoryPos;
  // Where the camera looks to show the exit.
  Ref<Object> posVictory;

  void OnStart() override { SetupStart(); }
  void SetupStart();
  void PlayGame();
  int GetCurrentTimeCountdown() const { return currentTimeCountdown; }

  // --- The lists ---

  void AddCharacterAlive(Runner runner);
  void RemoveCharacterAlive(Runner runner);
  void AddCharacterAliveCanTarget(Runner runner) { AddOnce(listCharacterAliveCanTarget, runner); }
  void RemoveCharacterAliveCanTarget(Runner runner) { std::erase(listCharacterAliveCanTarget, runner); }
  // The nearest target that stands on the ground, the later of two equally near; empty if there is none.
  Runner GetClosestCharacter(const Object& from) const;

  // --- Places ---

  Vec2 GetRandomPosStart() const;
  Vec2 GetRandomPosVictory() const;
  Vec2 CenterPosStart() const { return (minRangeStartPos + maxRangeStartPos) / 2; }
  Vec2 GetRandomPosMoveOnMap() const;
  // The walkable cells within half of `radius`.
  std::vector<Vec2> ListPositionTilemapRadius(Vec2 centre, float radius) const;
  void SetCameraFollowToVictoryPos();
  void SetCameraFollowToCharacterPos();

  // --- Boosters and second chances ---

  void SetSpeedBoost();
  void SetBalloon();
  void Revive();
  // The seconds that come with a revive.
  void SetMoreTimeRevive(int time) { AddTime(time); }
  void ContinuesMoreTime();

 private:
  TimedLevelMenu& Hud() const override;
  void OnSecondPassed() override;
  void OnTimeRunOut() override;

  Routine CallRoster();
  void Enrol(int index);
  void MarkSlot(Runner runner, bool isOut) const;
  void RestartClock();
};
