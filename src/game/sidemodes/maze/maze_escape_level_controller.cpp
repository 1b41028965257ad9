/*
 * Runs the maze level: it fills the clock, gathers the cells that can be walked on, and enrols the
 * runners once the HUD exists. Two lists are kept apart: the living, which drive the slots of the
 * HUD, and the targets, which the monster hunts and which a winner leaves while still alive. The
 * start and the end of the clock go out as events that the runners answer themselves. More time
 * and revives come back through RestartClock, which sends the start event again.
 */
#include "game/sidemodes/maze/maze_escape_level_controller.h"

#include "engine/nav/nav_grid.h"
#include "engine/render/tile_map.h"
#include "engine/scene/random.h"
#include "game/characters/camera_controller.h"
#include "game/characters/side/control_character.h"
#include "game/core/data/content_tables.h"
#include "game/core/data/game_data.h"
#include "game/sidemodes/maze/bot_maze_escape_controller.h"
#include "game/sidemodes/maze/maze_escape_menu.h"

namespace {

// Out of 101.
constexpr int kBoostedBots = 21;
constexpr int kBotsWithPet = 11;

Vec2 RandomPointIn(Vec2 min, Vec2 max) { return {Random::Range(min.x, max.x), Random::Range(min.y, max.y)}; }

void Film(Ref<Object> subject) {
  CameraController::Instance()->ClearAllFollow();
  CameraController::Instance()->SetFollow(subject);
}

}  // namespace

void MazeEscapeLevelController::SetupStart() {
  isTimeUp = false;
  currentTimeCountdown = maxTimeCountdown;
  SetCameraFollowToCharacterPos();
  RestartRoutine("CallRoster", CallRoster());
  listPosCanMove.clear();
  // Cell indices are used directly as positions, both as destinations and for measuring distances.
  for (const TileMap::Cell cell : tilemap->Cells()) {
    listPosCanMove.push_back({static_cast<float>(cell.x), static_cast<float>(cell.y)});
  }
}

Routine MazeEscapeLevelController::CallRoster() {
  // Enrolment writes to the menu's slots and hands it the player's runner, so it has to wait until
  // the menu exists.
  co_await Until(MazeEscapeMenu::IsInstanceValid);
  MazeEscapeMenu::Instance()->controlCharacter->SetCharacterControl(characterControl);
  ShowTime();
  listCharacterAlive.clear();
  for (int index = 0; index < std::ssize(listAllCharacter); ++index) Enrol(index);
  pathGrid->Scan();
}

// The index ties things together: it is the runner's slot in the HUD, where MarkSlot finds it
// again, and for a bot it also sets the number of detours.
void MazeEscapeLevelController::Enrol(int index) {
  const Runner runner = listAllCharacter[index];
  runner->SetSkin(RandomUniform());
  MazeEscapeMenu::Instance()->LoadAlivePanel(index, runner->skinId, true);
  if (const auto bot = runner.As<BotMazeEscapeController>()) {
    bot->SetNameCharacter(DrawName());
    bot->SetSmartValue(index);
    if (Random::Range(0, 101) < kBoostedBots) bot->SpeedBooster();
    const int petCount = static_cast<int>(ContentTables::Get().petResourceData.listPetResource.size());
    if (Random::Range(0, 101) < kBotsWithPet) bot->SpawnPet(Random::Range(0, petCount));
  } else {
    // The loss popup shows the selected skin, and must show the uniform that was worn.
    GameData::Instance()->SetSkinSelectedID(runner->skinId);
  }
  AddOnce(listCharacterAlive, runner);
  AddCharacterAliveCanTarget(runner);
}

void MazeEscapeLevelController::PlayGame() {
  StartCountdown();
  PostEvent(this, EventID::StartTimeCountdown);
}

TimedLevelMenu& MazeEscapeLevelController::Hud() const { return *MazeEscapeMenu::Instance(); }

void MazeEscapeLevelController::OnSecondPassed() {
  // Tests for equality, so the bots hurry as the clock passes this second and not on each one
  // after it.
  if (currentTimeCountdown != kWarningSeconds) return;
  for (const Runner& runner : listCharacterAliveCanTarget) {
    if (const auto bot = runner.As<BotMazeEscapeController>()) bot->ShowHurry();
  }
}

void MazeEscapeLevelController::OnTimeRunOut() {
  ShowTimeUp();
  // Set before the event goes out, because Revive and the player's Dead read it to tell whether
  // the clock is out.
  isTimeUp = true;
  WarnOfTime();
  PostEvent(this, EventID::EndTimeCountdown);
}

void MazeEscapeLevelController::AddCharacterAlive(Runner runner) {
  AddOnce(listCharacterAlive, runner);
  MarkSlot(runner, false);
}

// A runner who falls is removed again when the fall kills it, and is crossed out only once.
void MazeEscapeLevelController::RemoveCharacterAlive(Runner runner) {
  if (std::erase(listCharacterAlive, runner)) MarkSlot(runner, true);
}

void MazeEscapeLevelController::MarkSlot(Runner runner, bool isOut) const {
  const int index = IndexOf(listAllCharacter, runner);
  // A runner outside the roster has no slot, and its negative index is ignored.
  if (index >= 0) MazeEscapeMenu::Instance()->CheckStateAlive(isOut, index, 0);
}

// Skips runners off the ground and returns null if nobody is left. Of two at the same distance the
// later in the list wins, since only a greater distance is passed over.
MazeEscapeLevelController::Runner MazeEscapeLevelController::GetClosestCharacter(const Object& from) const {
  Runner closest;
  float least = INFINITY;
  for (const Runner& runner : listCharacterAliveCanTarget) {
    const float distance = Distance(from.Position(), runner->Position());
    if (!runner->isOnGround || distance > least) continue;
    closest = runner;
    least = distance;
  }
  return closest;
}

Vec2 MazeEscapeLevelController::GetRandomPosStart() const { return RandomPointIn(minRangeStartPos, maxRangeStartPos); }

Vec2 MazeEscapeLevelController::GetRandomPosVictory() const {
  return RandomPointIn(minRangeVictoryPos, maxRangeVictoryPos);
}

// Relies on SetupStart having filled the list with at least one cell.
Vec2 MazeEscapeLevelController::GetRandomPosMoveOnMap() const { return Random::Pick(listPosCanMove); }

std::vector<Vec2> MazeEscapeLevelController::ListPositionTilemapRadius(Vec2 centre, float radius) const {
  std::vector<Vec2> cells;
  for (const Vec2 cell : listPosCanMove) {
    // The radius acts as a diameter: 3 reaches 1.5, which from the middle of a cell takes in that
    // cell and its eight neighbours, the diagonal ones being about 1.41 away.
    if (Distance(cell, centre) <= radius / 2) cells.push_back(cell);
  }
  return cells;
}

void MazeEscapeLevelController::SetCameraFollowToVictoryPos() { Film(posVictory); }

void MazeEscapeLevelController::SetCameraFollowToCharacterPos() { Film(characterControl->GetObject()); }

void MazeEscapeLevelController::SetSpeedBoost() { characterControl->SpeedBooster(); }

void MazeEscapeLevelController::SetBalloon() { characterControl->SetBalloon(); }

// The time is added before PlayGame, so the countdown starts with it. The event that PlayGame
// posts thaws the runners who froze.
void MazeEscapeLevelController::RestartClock() {
  isTimeUp = false;
  AddTime(MoreTimeSeconds());
  PlayGame();
}

void MazeEscapeLevelController::ContinuesMoreTime() {
  RestartClock();
  // A living player was thawed by the start event, but a dead one is not in Scare and has to be
  // revived.
  if (characterControl->IsDead()) characterControl->Revive();
}

void MazeEscapeLevelController::Revive() {
  // If the clock is out as well, a revive brings more time with it; otherwise the player would
  // come back to a stopped clock.
  if (isTimeUp) RestartClock();
  characterControl->Revive();
}
