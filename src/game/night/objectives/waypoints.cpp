/*
 * Switches the arrows of objectives by role, clock and outcome, and leaves them untouched without
 * a GameController.
 */
#include "game/night/objectives/waypoints.h"

#include "game/night/game_controller.h"
#include "game/night/hud/game_play_menu.h"

namespace {

constexpr float kSecondsLeftToShow = 30;

}  // namespace

void Waypoints::Refresh(Object& waypoint) {
  if (!GameController::IsInstanceValid() || !GamePlayMenu::IsInstanceValid()) return;
  const Ref<GameController> game = GameController::Instance();
  // The arrow must have a parent; while that parent is inactive, the arrow keeps its state.
  if (!game->IsHiderRole() || !waypoint.Parent()->IsActive()) return;
  waypoint.SetActive(!game->IsDecided() && GamePlayMenu::Instance()->currentTimeCountdown <= kSecondsLeftToShow);
}

void Waypoints::CameIntoView(Object& waypoint) {
  if (GameController::IsInstanceValid()) waypoint.SetActive(false);
}
