#pragma once

#include "game/core/singleton.h"

// Shows the logo while the managers start, then decides where the player goes: the no-connection panel, the consent
// panel, the story on the very first launch, or home.
class SplashSceneManager : public SingletonComponent<SplashSceneManager> {
 public:
  Ref<Object> logo;
  Ref<Object> gdpr;

  // The no-connection panel's retry.
  void CheckRetry() { StartRoutine(DelayCheckRetry()); }
  // Reports, once, how long the start took.
  // Nothing in the game calls this.
  void StopTiming();

  void OnStart() override;

 private:
  Routine LoadSceneStart();
  Routine DelayCheckRetry();
  void LoadLevelStart();
  void LoadScence();

  double startTime_ = 0;
  bool isTimingStopped_ = false;
};
