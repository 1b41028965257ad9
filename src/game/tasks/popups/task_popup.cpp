/*
 * Carries a task popup from opening to closing. Enabling it starts the open animation, the task's
 * own Opening and the delayed self-play; after that the animator's callbacks lead through Opened,
 * onDone and the final Pop. A finished task is reported in Close or after the close animation,
 * depending on report_, while a loss pops the popup without a report.
 */
#include "game/tasks/popups/task_popup.h"

#include "engine/scene/per_run.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/events.h"
#include "game/core/screens/popup_animator_controller.h"

namespace {

constexpr float kSelfPlayDelay = 1;

// The lessons have no game controller, and can't be lost.
bool IsLevelLost() {
  bool lost = false;
  PerRun<TaskPopupLevel>().askLost(lost);
  return lost;
}

}  // namespace

void TaskPopup::OnEnable() {
  popupAnimatorController->OpenAnimator();
  Opening();
  StartRoutine(kSelfPlay, PlayItself());
}

void TaskPopup::OnStart() {
  HideHand();
  popupAnimatorController->SetEventEndAnimOpenPopup({this, &TaskPopup::EventEndAnimOpen});
  popupAnimatorController->SetEventStartAnimClosePopup({this, &TaskPopup::EventStartAnimClose});
  popupAnimatorController->SetEventEndAnimClosePopup({this, &TaskPopup::EventEndAnimClose});
  RegisterListener(this, EventID::Lose, &TaskPopup::OnLose);
  RegisterListener(this, EventID::DoneTutMiniTask, &TaskPopup::HideHand);
}

Routine TaskPopup::PlayItself() {
  co_await Seconds(kSelfPlayDelay);
  co_await SelectBtn();
}

void TaskPopup::Close() {
  if (report_ == Report::AtClose) {
    // On a lost level neither the report nor the close animation happens; OnLose takes the popup
    // away.
    if (IsLevelLost()) return;
    PostEvent(this, EventID::MissionCompleled, task_);
    Reported();
  }
  popupAnimatorController->CloseAnimator();
}

void TaskPopup::ShowTut(bool show) {
  if (!handTut) return;
  if (!show) {
    handTut->SetActive(false);
  } else if (std::exchange(showTut_, false)) {
    handTut->SetActive(true);
  }
}

void TaskPopup::EventEndAnimOpen() {
  ShowTut(true);
  Opened();
  if (IsSolved()) Close();
}

void TaskPopup::EventStartAnimClose() {
  Shot(eSoundName::CompleteTask);
  onDone.Emit();
}

void TaskPopup::EventEndAnimClose() {
  if (report_ == Report::AfterAnimation) PostEvent(this, EventID::MissionCompleled, task_);
  Pop();
}

void TaskPopup::OnLose() {
  // A popup that isn't open has nothing to interrupt or pop.
  if (!GetObject().IsActive()) return;
  Interrupted();
  Pop();
}

void TaskPopup::Shot(eSoundName sound) {
  if (AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(sound);
}
