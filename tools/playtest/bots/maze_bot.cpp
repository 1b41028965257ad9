/*
 * Starts the maze with a tap, then walks to the exit along a way that is planned once and followed
 * call by call, until the player is held up and a new one is needed.
 */
#include "playtest/bots/maze_bot.h"

#include "game/sidemodes/maze/character_maze_escape_base.h"
#include "game/sidemodes/maze/maze_escape_level_controller.h"
#include "playtest/bots/walker.h"

namespace {

class MazeBot : public Bot {
 public:
  void Play(Driver& driver) override {
    if (driver.CanTap("tapToPlayEventTrigger")) return driver.Tap("tapToPlayEventTrigger");
    const MazeEscapeLevelController& level = *MazeEscapeLevelController::Instance();
    const Vec2 here = level.characterControl->Position();
    if (!level.characterControl->CanMove()) {
      hasWay_ = false;
      return walker_.Stop(driver);
    }
    // Plans only on the first call after the player becomes able to move; later calls find hasWay_
    // already true.
    if (!std::exchange(hasWay_, true)) walker_.Plan(here, level.maxRangeVictoryPos);
    walker_.Step(driver, here);
  }

 private:
  Walker walker_;
  bool hasWay_ = false;
};

}  // namespace

std::unique_ptr<Bot> MakeMazeBot() { return std::make_unique<MazeBot>(); }
