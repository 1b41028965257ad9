/*
 * Runs the places where objectives are worked off: task stations, which wait for their task to be
 * announced as done, and machines, which count down their activations. A station is set up open or
 * closed, and closes when the event carries its own task; a machine is driven by repeated
 * UpdateProcess calls and closes at zero. Both pass their progress to the HUD or the lesson and
 * ask GameController for a win check, and both leave their arrows to Waypoints as they enter and
 * leave the view.
 */
#include "game/night/objectives/stations.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/data/game_data.h"
#include "game/night/game_controller.h"
#include "game/night/hud/game_play_menu.h"
#include "game/night/lesson/tutorial_play_menu.h"
#include "game/night/lesson/tutorial_scene_manager.h"
#include "game/night/level_controller.h"
#include "game/night/nights.h"
#include "game/night/objectives/waypoints.h"

namespace {

// In the order of MissionIngameName.
constexpr eUIName kTaskPopups[] = {
    eUIName::None,
    eUIName::WiringTask,
    eUIName::MonitorTreePopup,
    eUIName::RebootWifiPopup,
    eUIName::ChangeTemperaturePopup,
    eUIName::EmptyGarbageTaskPopup,
    eUIName::ReplaceWaterJug,
    eUIName::WashingMachinePopup,
    eUIName::UploadFilePopup,
    eUIName::ConveyorBeltTaskPopup,
    eUIName::BeverageTaskPopup,
    eUIName::CameraTaskPopup,
    eUIName::MemoButtonPopup,
    eUIName::MemoButtonPopup2,
    eUIName::PianoMemory,
    eUIName::CameraTivi,
    eUIName::CharcoalDisc,
    eUIName::FindBear,
    eUIName::PutBox,
    eUIName::CloseBox,
};
// Checks the number of entries, not their order: a task added to the enum without a row here fails
// to build, but two swapped rows still compile.
static_assert(std::size(kTaskPopups) == kEnumCount<MissionIngameName>);

constexpr float kLeverStep = 0.2f;
constexpr float kLeverSeconds = 0.2f;
constexpr float kLowestLever = -1.55f;

}  // namespace

void OpenTaskPopup(MissionIngameName task) {
  const eUIName popup = kTaskPopups[static_cast<int>(task)];
  const Ref<CanvasManager> screens = CanvasManager::Instance();
  // A popup that is already showing is not pushed again, so repeated requests do not stack it.
  if (popup != eUIName::None && !screens->IsShowing(popup)) screens->Push(popup);
}

// --- MissionInGameController ---

void MissionInGameController::OnStart() {
  // A random station has no task of its own yet, so it waits for SetupStart to be called once one
  // is drawn.
  if (!randomMission) SetupStart();
  RegisterListener(this, EventID::MissionCompleled, &MissionInGameController::CompleteMission);
  RegisterListener(this, EventID::Lose, &MissionInGameController::CheckPointMission);
}

void MissionInGameController::SetupStart() {
  // Without a GameController, as in a lesson, the station opens whatever the saved night is. Once
  // it is set up a further call does nothing, so a station closed by SetupComplete stays closed.
  if (!isSetup_) SetUp(!GameController::IsInstanceValid() || Night::Current() == Night::kTasks);
}

void MissionInGameController::SetupComplete() { SetUp(false); }

void MissionInGameController::SetUp(bool open) {
  isSetup_ = true;
  SetOpen(open);
  // The station's mini-game is made ready while the level is set up.
  const eUIName popup = kTaskPopups[static_cast<int>(missionIngameName)];
  if (open && popup != eUIName::None) CanvasManager::Instance()->Prepare(popup);
  if (hide && Night::Current() != Night::kTasks) SetActive(false);
}

void MissionInGameController::SetOpen(bool open) {
  // The collider's state doubles as the record of being open, which CheckPointMission reads.
  myBox->SetEnabled(open);
  const MissionIngameInfo* info = GameData::Instance()->missionIngameData.GetMissionIngameInfo(missionIngameName);
  missionSprite->sprite = open ? info->normalSprite : info->completedSprite;
  if (finishedLook) finishedLook->sprite = info->completedSprite;
  const Ref<TweenAnimation> beckoning = missionSprite->Get<TweenAnimation>();
  open ? beckoning->Play() : beckoning->Rewind();
}

void MissionInGameController::CompleteMission(MissionIngameName id) {
  // The event reaches stations of other tasks too, and they return here. The exchange runs only
  // after the id has matched and marks the station done in the same step, so a repeated
  // announcement counts once.
  if (id != missionIngameName || std::exchange(completed, true)) return;
  ShowWaypoint(false);
  SetOpen(false);
  if (TutorialPlayMenu::IsInstanceValid()) TutorialPlayMenu::Instance()->UpdateStateMission(static_cast<int>(id));
  if (!GameController::IsInstanceValid()) return;
  for (const Ref<SlotItemsIngame>& slot : GamePlayMenu::Instance()->slotItemList) {
    if (slot->idSlot == static_cast<int>(id)) slot->UpdateStateMission();
  }
  GameController::Instance()->CheckWin(TypeCharacter::Pimbolo, 1);
}

void MissionInGameController::CheckPointMission() {
  // The arrow is left as it is at a closed station and at one that somebody stands in.
  if (myBox->IsEnabled() && !IsWaiting()) Waypoints::Refresh(*waypoint);
}

void MissionInGameController::OnBecameVisible() { Waypoints::CameIntoView(*waypoint); }

// --- MachineController ---

void MachineController::OnStart() { RegisterListener(this, EventID::Lose, &MachineController::CheckPointMachine); }

void MachineController::UpdateProcess() {
  audioSource->PlayOneShot(audioSource->clip);
  // The sound has played by now, but a machine at zero counts nothing more. From 2, the first call
  // counts and leaves 1; the second counts, reaches 0 and finishes.
  if (numberActive <= 0) return;
  --numberActive;
  CountObjective();
  for (const Ref<Animator>& puff : smoke) puff->Play("Smokeclip");
  const float lever = control->LocalPosition().y;
  // The limit is tested before the step: from -1.5 the lever still moves to -1.7, and from there
  // no further.
  if (lever > kLowestLever) Tween::LocalMoveY(control, lever - kLeverStep, kLeverSeconds);
  if (numberActive == 0) Finish();
}

void MachineController::CountObjective() {
  if (TutorialSceneManager::IsInstanceValid()) TutorialSceneManager::Instance()->TouchMachine();
  if (!GameController::IsInstanceValid()) return;
  const Ref<GamePlayMenu> hud = GamePlayMenu::Instance();
  hud->SetItemDisplayIngame(1, LevelController::Instance()->Target());
  GameController::Instance()->CheckWin(TypeCharacter::Pimbolo, 1);
  // The HUD may have no task slot, and it is updated for a hider alone.
  if (hud->taskSlot && GameController::Instance()->IsHiderRole()) hud->taskSlot->UpdateTaskMachine();
}

void MachineController::Finish() {
  ActiveWayPoint(false);
  electric->Play("Electricclip");
  myBox->SetEnabled(false);
  // Part and finished look are paired by index. spr_done needs at least as many entries as
  // spr_original, or at() throws.
  for (size_t i = 0; i < spr_original.size(); ++i) spr_original[i]->sprite = spr_done.at(i);
}

void MachineController::CheckPointMachine() {
  if (numberActive > 0) Waypoints::Refresh(*waypoint);
}

void MachineController::OnBecameVisible() { Waypoints::CameIntoView(*waypoint); }
