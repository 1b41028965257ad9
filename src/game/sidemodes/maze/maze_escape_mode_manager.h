#pragma once

#include "game/sidemodes/game_manager.h"

// Runs a maze scene: chooses the layout, opens the HUD with its tour or the booster shop, and wins, loses, revives and
// offers more time.
class MazeEscapeModeManager : public GameManager {
 public:
  static constexpr char kLevelPath[] = "LevelsMazeEscape/Level_";
  // They are numbered from 1.
  static constexpr int kLevelCount = 5;

  // What killed the player last, for the loss popup.
  BossType deadBossType = BossType::Grobbel;
  // More time has been offered in this level.
  bool isShowMoretime = false;
  Ref<Object> spawnLevelTrans;

  static void LoadLevelByPrefab(const std::string& levelPath, int level, Ref<Object> parent);

  // The clock has run out: offers more time, or loses the level if the offer is spent.
  void CheckShowMoretime();
  void ShowMoreTime();

  void SetUpStart() override;
  void PlayGame() override;
  void Victory() override;
  void ShowVictoryPopup() override;
  // Opens no popup: whatever ends the level does that.
  void Lose() override;
  void ShowLosePopup() override;
  void CheckRevive() override;
  void Revive() override;
  void CheckSkillAdded(SkillNameType skill) override;

 private:
  void LoseWithPopup();
};
