#pragma once

// The run's level and its finish: several classes of one topic.

#include <string>
#include <vector>

#include "game/core/singleton.h"

class BossRunModeBase;
class CharacterRunModeBase;
class ObstacleRunModeBase;

// Loads the layout of the saved level, and knows the monsters that a level may draw.
class RunModeLevelManager : public SingletonComponent<RunModeLevelManager> {
 public:
  static constexpr const char* linkResoureLevel = "LevelRunMode/LevelRunMode_";

  std::string linkLevel;
  std::vector<Template> bossPrefab;

  // From 1. The last layout repeats for good.
  static int LayoutOfLevel(int savedLevel);

  void OnStart() override;
};

// The finish. Crossing it starts the runner's victory run and drops the gate behind it.
class RunModeWinCollider : public Component {
 public:
  // The gate's local y when it is shut.
  static constexpr float kShutY = 6.88f;

  Ref<Object> gateTrans;

  void CloseGate();
  void AudioClose();

  void OnTriggerEnter(Collider& other) override;
};

// The root of a layout. The runner keeps its x; this scrolls the course past it for as long as nothing blocks it, lets
// the monster close in when something does, and reports the progress to the HUD.
class RunModeLevelController : public SingletonComponent<RunModeLevelController> {
 public:
  Ref<CharacterRunModeBase> playerRunModeControl;
  // Drawn at the start.
  Ref<BossRunModeBase> bossRunModeControl;
  Ref<Object> characterStartPosSpawn;
  // Where the monster waits, and where it runs to before the chase begins.
  Ref<Object> bossStartPosSpawn;
  Ref<Object> bossStartPosMove;
  Ref<RunModeWinCollider> winColliderTrans;
  // The obstacle that the runner touched last, which a revive takes away.
  Ref<ObstacleRunModeBase> obstaclePlayerCollider;
  // All that scrolls is under it.
  Ref<Object> mapMoveTrans;

  bool isSpeedBoost = false;
  // Whether the course scrolls in this frame.
  bool canMove = false;
  // In units a second.
  float moveSpeed = 8;
  // To the finish: from the start, and from the runner.
  float destinationDistance = 10;
  float currentDestinationDistanceCharacter = 10;

  void PlayGame();
  void Revive();
  // Restarts the chase after a revive's countdown.
  void PlayGameCharacterRevive();
  void SetSpeedBoost();

  // Nothing in the game calls this.
  Ref<CharacterRunModeBase> PlayerRunModeControl() const { return playerRunModeControl; }
  void SetMoveSpeed(float speed) { moveSpeed = speed; }
  void SetCanMove(bool can) { canMove = can; }
  void SetObstacleRunModeCollider(Ref<ObstacleRunModeBase> obstacle) { obstaclePlayerCollider = obstacle; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  void StartChase();
  void ShowProgress(Vec2 from);
  float DistanceToFinish(Vec2 from) const { return std::abs(winColliderTrans->Position().x - from.x); }
};

// Passes the HUD's jump and slide to the runner, while play is live.
class RunModeGameControlCharacter : public SingletonComponent<RunModeGameControlCharacter> {
 public:
  Ref<CharacterRunModeBase> playerRunModeControl;

  void SetCharacter(Ref<CharacterRunModeBase> runner) { playerRunModeControl = runner; }
  void Jump();
  void Slide();
};
