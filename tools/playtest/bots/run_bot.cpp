/*
 * Works by comparing two snapshots of the hazard boxes, taken one call of Play apart. The shift
 * between them gives a speed, the speed gives a time until touch, and a time under the lead
 * presses jump or slide. Since the shift is divided by one frame, Play has to run once a frame. A
 * press lasts from one call to the next, where it is let go first.
 */
#include "playtest/bots/run_bot.h"

#include <map>

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "game/sidemodes/run/laser_controller.h"
#include "game/sidemodes/run/obstacles.h"
#include "game/sidemodes/run/projectiles.h"
#include "game/sidemodes/run/run_mode_game_manager.h"
#include "game/sidemodes/run/run_mode_level.h"
#include "game/sidemodes/run/runner.h"

namespace {

// How long before the touch it presses.
constexpr float kLeadSeconds = 0.2f;
// What ends above this is slid under.
constexpr float kSlideRoom = 0.8f;
constexpr float kHalfBody = 0.35f;

// Where each thing is that could stop the runner, by the component that makes it so.
using Threats = std::map<const Component*, Rect>;

template <class Danger>
void AddThreats(Threats& threats) {
  for (const Ref<Danger>& danger : World::Current().FindAll<Danger>()) {
    // A wall's first collider only notes the runner's touch.
    const Ref<Collider> shape = danger->GetObject().template GetAllInChildren<Collider>().back();
    if (shape->GetObject().IsActiveInScene()) threats[danger.Get()] = shape->Bounds();
  }
}

Threats LookAround() {
  Threats threats;
  AddThreats<WallObstacleRunModeController>(threats);
  AddThreats<DamageCharacterRunModeController>(threats);
  AddThreats<FlyBoomController>(threats);
  AddThreats<Projectile>(threats);
  for (const Ref<LaserController>& beam : World::Current().FindAll<LaserController>()) {
    const std::vector<Vec2>& ends = beam->line->points;
    // A beam's box spans the first two points of its line; a beam with no points is left out.
    if (!ends.empty()) threats[beam.Get()] = Rect{ends[0], ends[0]}.Including(ends[1]);
  }
  return threats;
}

class RunBot : public Bot {
 public:
  void Play(Driver& driver) override {
    if (std::exchange(pressing_, false)) driver.Up();
    const Ref<RunModeGameManager> manager = RunModeGameManager::Instance();
    if (manager->typeGamePlayStatus == TypeGamePlayStatus::None) return Press(driver, "tapToPlayButton");
    // The snapshot is renewed before the checks below can return, so that the next call compares
    // with the frame just before it.
    const Threats before = std::exchange(threats_, LookAround());
    if (!manager->IsCanCheck()) return;

    const CharacterRunModeBase& runner = *RunModeLevelController::Instance()->playerRunModeControl;
    // While a jump or slide is under way nothing is pressed, though the hazard is still near.
    if (runner.currentAction != CharacterRunModeBase::CharacterActionType::Moving) return;
    if (runner.isFacingWall) return Press(driver, "jumpButton");
    if (const std::optional<Rect> threat = Imminent(before, runner.Position().x)) {
      Press(driver, threat->min.y > kSlideRoom ? "slideButton" : "jumpButton");
    }
  }

 private:
  // Of those that will reach the runner within the lead, from either side, the first to arrive.
  std::optional<Rect> Imminent(const Threats& before, float runnerX) const {
    std::optional<Rect> first;
    float soonest = kLeadSeconds;
    for (const auto& [source, area] : threats_) {
      // A hazard seen for the first time has no speed yet, so it waits a frame.
      if (!before.contains(source)) continue;
      const float speed = (area.Center().x - before.at(source).Center().x) / Driver::kFrame;
      const float away = area.Center().x - runnerX;
      // Opposite signs mean closing in. Still or receding hazards are skipped, which also keeps
      // zero out of the division.
      if (speed * away >= 0) continue;
      // Counts from edge to edge. A box 1 wide, 2.5 away at speed 10, gives (2.5 - 0.5 - 0.35) /
      // 10 = 0.165 s, inside the lead. An overlapping box gives a negative time and still counts.
      const float seconds = (std::abs(away) - area.Size().x / 2 - kHalfBody) / std::abs(speed);
      if (seconds >= soonest) continue;
      soonest = seconds;
      first = area;
    }
    return first;
  }

  void Press(Driver& driver, const std::string& name) {
    const Ref<Object> button = driver.FindButton(name);
    if (!button) return;
    driver.Down(Driver::PixelOf(*button));
    pressing_ = true;
  }

  Threats threats_;
  bool pressing_ = false;
};

}  // namespace

std::unique_ptr<Bot> MakeRunBot() { return std::make_unique<RunBot>(); }
