#include "playtest/bots/maze_bot.h"

#include "engine/nav/nav_grid.h"
#include "game/characters/controls/single_joystick.h"
#include "game/characters/side/control_character.h"
#include "game/sidemodes/maze/character_maze_escape_base.h"
#include "game/sidemodes/maze/maze_escape_level_controller.h"
#include "game/sidemodes/maze/maze_escape_menu.h"
#include "playtest/bots/thumb.h"

namespace {

constexpr float kClearance = 0.45f;
constexpr float kCornerReached = 0.15f;

class MazeBot : public Bot {
 public:
  void Play(Driver& driver) override {
    if (!driver.IsShowing("MazeEscapeMenu")) return;
    const MazeEscapeMenu& menu = *MazeEscapeMenu::Instance();
    if (!menu.inputControl->IsActive()) {
      if (driver.CanTap("tapToPlayEventTrigger")) driver.Tap("tapToPlayEventTrigger");
      return;
    }
    thumb_.Push(driver, menu.controlCharacter->fixedJoyStick->GetObject(), Heading());
  }

 private:
  Vec2 Heading() {
    const MazeEscapeLevelController& level = *MazeEscapeLevelController::Instance();
    const Vec2 here = level.characterControl->Position();
    if (!level.characterControl->CanMove()) {
      way_.clear();
      return {};
    }
    if (way_.empty()) way_ = level.pathGrid->Nodes().FindPath(here, level.maxRangeVictoryPos, kClearance);
    if (way_.size() > 1 && Distance(here, way_.front()) < kCornerReached) way_.erase(way_.begin());
    return (way_.front() - here).Normalized();
  }

  std::vector<Vec2> way_;
  Thumb thumb_;
};

}  // namespace

std::unique_ptr<Bot> MakeMazeBot() { return std::make_unique<MazeBot>(); }
