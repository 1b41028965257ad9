#pragma once

#include "game/core/helpers/saturating.h"
#include "game/sidemodes/game_manager.h"

// Runs a red-light-green-light scene: opens the HUD and the booster shop, and wins, loses and revives.
class RglModeManager : public GameManager {
 public:
  // The diamonds picked up in this level.
  int DiamondCollect() const { return diamondCollect_; }
  void CollectDiamond(int value) { diamondCollect_ = SaturatingSum(diamondCollect_, value); }

  void SetUpStart() override;
  void PlayGame() override;
  void Victory() override { DeclareVictory(); }
  void ShowVictoryPopup() override { PushVictoryPopupOfMode(); }
  void Lose() override;
  void Revive() override;
  void CheckSkillAdded(SkillNameType skill) override;

 private:
  int diamondCollect_ = 0;
};

// Loads the race's layout when the scene starts. The layouts are played once in order, and then the later ones repeat.
class LevelGenerate : public Component {
 public:
  static constexpr char linkResoureLevel[] = "LevelRLGL/Level_";

  Ref<Object> transParent;
  // The path of the layout that was loaded.
  std::string linkLevel;

  void OnStart() override;
};
