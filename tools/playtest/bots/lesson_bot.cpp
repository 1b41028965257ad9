/*
 * Plays the tutorial by serving an open task first, then the mission button while the stick is
 * off, and otherwise walking to the current objective. The goal is worked out afresh on every
 * call, so the bot keeps no record of the lesson's progress; only the walker carries state between
 * calls.
 */
#include "playtest/bots/lesson_bot.h"

#include "game/characters/controls/single_joystick.h"
#include "game/night/hiders/character_control.h"
#include "game/night/lesson/tutorial_play_menu.h"
#include "game/night/lesson/tutorial_scene_manager.h"
#include "game/night/monsters/boss_marlowick.h"
#include "game/night/nights.h"
#include "game/night/objectives/deliveries.h"
#include "game/night/objectives/stations.h"
#include "playtest/bots/task_gestures.h"
#include "playtest/bots/walker.h"

namespace {

class LessonBot : public Bot {
 public:
  void Play(Driver& driver) override {
    if (SolveShowingTask(driver)) return;
    if (!TutorialPlayMenu::Instance()->singleJoyStick->IsRunning()) {
      walker_.Stop(driver);
      if (driver.CanTap("missionButton")) driver.Tap("missionButton");
      return;
    }
    const TutorialSceneManager& lesson = *TutorialSceneManager::Instance();
    const Vec2 position = lesson.characterControl->Position();
    // Planned anew each time, since the goal changes as soon as a box is picked up or handed in.
    walker_.Plan(position, Goal(lesson).Position());
    walker_.Step(driver, position);
  }

 private:
  static const Component& Goal(const TutorialSceneManager& lesson) {
    // Carrying something outranks the night's own objective, so this test has to come first.
    if (lesson.characterControl->currentBox > 0) return *lesson.targetKeyLevel;
    if (Night::Current() == Night::kItems) return *lesson.keyLevel;
    if (Night::Current() == Night::kTasks) return *lesson.missionIngameControl;
    return *lesson.bossMarlowick;
  }

  Walker walker_;
};

}  // namespace

std::unique_ptr<Bot> MakeLessonBot() { return std::make_unique<LessonBot>(); }
