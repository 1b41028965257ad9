#pragma once

#include <vector>

#include "game/core/events.h"
#include "game/core/game_enums.h"
#include "game/core/helpers/saturating.h"
#include "game/core/singleton.h"
#include "game/sidemodes/run/run_enums.h"

// Runs one level of Run For It, the side-scrolling escape. It opens the HUD and the booster shop, holds the status that
// the rest of the mode consults, and turns a death into a revive or a loss and the finish into a victory.
class RunModeGameManager : public SingletonComponent<RunModeGameManager> {
 public:
  TypeGamePlayStatus typeGamePlayStatus = TypeGamePlayStatus::None;
  // The monster that the loss popup shows.
  BossType bossPlayerDieType = BossType::None;
  RunModeDeadType runModeDeadType = RunModeDeadType::Knife;
  // The level's one revive has been offered. It counts only while revives are limited.
  bool isFirstDead = false;
  // Stops input, scrolling and the runner's probes: from a stun, a catch or a result until a revive.
  bool isStopCheck = false;
  int timeCountDownAfterRevive = 3;
  int currentTimeCountDownAfterRevive = 3;
  // In the order they were applied.
  std::vector<SkillNameType> listSkillAdded;

  bool IsPlaying() const { return typeGamePlayStatus == TypeGamePlayStatus::Playing; }
  bool IsCanCheck() const { return !isStopCheck && IsPlaying(); }
  void ChangeGamePlayStatus(TypeGamePlayStatus status) { typeGamePlayStatus = status; }
  void SetStopCheck(bool stop) { isStopCheck = stop; }

  void PlayGame();
  void Lose();
  void ShowLose();
  void Victory();
  void ShowVictory();
  // Stands the runner up again; the run goes on after a countdown.
  void Revive();
  void WaitReadyAfterRevive();

  // Records a booster and applies it.
  void CheckSkillAdded(SkillNameType skillName);
  void SetBoostSpeed();
  void ActiveShield();
  void Magnet();

  // What has been picked up in this level. The victory popup pays it.
  int CoinCollect() const { return coinCollect_; }
  int DiamondCollect() const { return diamondCollect_; }
  void CollectCoin(int value) { coinCollect_ = SaturatingSum(coinCollect_, value); }
  void CollectDiamond(int value) { diamondCollect_ = SaturatingSum(diamondCollect_, value); }

  // In whole seconds.
  // Nothing in the game calls this.
  int TimePlayGame() const { return timePlayGame_; }
  void StartTimePlayGame() { RestartRoutine("CountPlayTime", CountPlayTime()); }

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void OnPlayerDead(EventParam cause);
  Routine CountDownAfterRevive();
  Routine CountPlayTime();

  int coinCollect_ = 0;
  int diamondCollect_ = 0;
  int timePlayGame_ = 0;
};
