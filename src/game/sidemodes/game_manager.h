#pragma once

#include "game/core/audio/audio_names.h"
#include "game/core/game_enums.h"
#include "game/core/screens/base_ui.h"
#include "game/services/analytics/analytic_id.h"

struct LevelPlayInfoData;

// The manager of a red-light or maze scene. It knows whether the level is running, won or lost, which boosters were
// taken and how many revives are left, and it opens the result popups. Anything in the scene can end the level by
// posting Victory or Lose. A mode's own manager is `GameManager::Instance().As<RglModeManager>()`.
class GameManager : public SingletonComponent<GameManager> {
 public:
  // In the order they were taken.
  std::vector<SkillNameType> listSkillAdded;
  AnalyticID::GamePlayState gameplayStatus = AnalyticID::GamePlayState::none;
  // Seconds of game time.
  float delayTimeShowRevive = 0;
  float delayTimeShowLose = 3;
  float delayTimeShowVictory = 3;
  // The offers that a level allows when revives are limited, and those made so far.
  int maxCountShowRevive = 1;
  int currentCountShowRevive = 0;
  int Score = 0;
  int currentLevel = 0;
  // The stored record, which GameData owns.
  LevelPlayInfoData* levelPlayData = nullptr;

  // Nothing in the game calls these.
  int CoinCollected() const { return coinCollected_; }
  int DiamondCollected() const { return diamondCollected_; }
  // Of this mode; known once the manager has started.
  bool IsFirstPlay() const;
  // False once the level is decided.
  virtual bool CanCheckGameplay() const;

  void OnStart() override;

  virtual void SetUpStart();
  virtual void PlayGame() { gameplayStatus = AnalyticID::GamePlayState::playing; }
  virtual void PauseGame() { gameplayStatus = AnalyticID::GamePlayState::pause; }
  virtual void Victory();
  virtual void ShowVictoryPopup();
  virtual void Lose();
  virtual void ShowLosePopup();
  // The player has died with time left: offers a revive, or loses the level if the offers are spent.
  virtual void CheckRevive();
  virtual void Revive();
  virtual void ShowRevivePopup();
  // Nothing in the game calls these.
  virtual void SkipLevel(const std::string& placement);
  virtual void CollectResources(ItemResourceType type, int value);
  virtual void AddScore(int value) { Score += value; }
  // Records a booster. The modes also apply it.
  virtual void CheckSkillAdded(SkillNameType skill) { listSkillAdded.push_back(skill); }

  virtual void TrackingPlaygame();
  virtual void TrackingVictory();
  virtual void TrackingLose();
  virtual void TrackingSkip(const std::string& placement);

 protected:
  static bool AreRevivesUnlimited();
  static void PushVictoryPopupOfMode();
  static void TrackPlaying(AnalyticID::GamePlayingState state);

  // How both modes open: with the statistics of the mode being played, its HUD and its music.
  void OpenMode(eUIName hud, eMusicName music);
  void DeclareVictory();
  void ScheduleLosePopup();

 private:
  // As the analytics count it, from 1.
  int LevelNumber() const;
  // Reports how a play began or ended, and counts it in the statistics.
  void TrackAndCount(AnalyticID::GamePlayState outcome, int& counter);
  Routine PushRevivePopup();

  int coinCollected_ = 0;
  int diamondCollected_ = 0;
};
