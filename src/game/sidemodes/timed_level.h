#pragma once

#include "engine/scene/component.h"
#include "game/core/data/rows.h"

class TimedLevelMenu;

// What the red-light race and the maze have in common: a crowd of named runners in uniform, and a clock that counts
// whole seconds down on the HUD.
class TimedLevel : public Component {
 public:
  // The last seconds, in which every tick is a warning.
  static constexpr int kWarningSeconds = 5;

  int maxTimeCountdown = 55;
  int currentTimeCountdown = 55;
  // The clock has run out, and has not been given more since.
  bool isTimeUp = false;
  // The names given out in this level.
  std::vector<std::string> listNamePlayer;

  // One of the skins that all runners of these modes wear, the player included.
  static int RandomUniform();

  // The MoreTime booster.
  void SetMoreTime();

 protected:
  static int MoreTimeSeconds();
  static void WarnOfTime();

  virtual TimedLevelMenu& Hud() const = 0;
  // After each second that leaves some time, and after the last.
  virtual void OnSecondPassed() {}
  virtual void OnTimeRunOut() = 0;

  void AddTime(int seconds);
  // Shows the time and lets the clock run.
  void StartCountdown();
  void ShowTime() const;
  void ShowTimeUp() const;
  // A name that nobody has yet. Once they are all given out, names repeat.
  std::string DrawName();

  // For the lists of runners.
  template <class T>
  static void AddOnce(std::vector<Ref<T>>& list, Ref<T> runner) {
    if (!Contains(list, runner)) list.push_back(runner);
  }

 private:
  Routine CountdownTimePlay();
};
