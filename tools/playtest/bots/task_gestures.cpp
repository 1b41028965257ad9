/*
 * Solves a task popup by reading the answer from the task's own fields and playing it as touches.
 * SolveShowingTask finds the popup, waits until it takes clicks, and hands it to the Work overload
 * for its type, then waits for it to end. The overloads act through Finger, whose taps, drags and
 * waits run game frames, so the popup can close in the middle of any of them. A new kind of task
 * needs a Work overload and a place in the list of types.
 */
#include "playtest/bots/task_gestures.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/tasks/popups/beverage_task.h"
#include "game/tasks/popups/box_tasks.h"
#include "game/tasks/popups/camera_tasks.h"
#include "game/tasks/popups/find_bear_task.h"
#include "game/tasks/popups/hold_tasks.h"
#include "game/tasks/popups/lever_tasks.h"
#include "game/tasks/popups/memory_tasks.h"
#include "game/tasks/popups/value_tasks.h"
#include "game/tasks/popups/waiting_tasks.h"
#include "game/tasks/popups/washing_task.h"
#include "game/tasks/popups/wiring_task.h"
#include "playtest/driver.h"

namespace {

// Seconds that a single wait may last, not the whole task.
constexpr float kPatience = 10;
constexpr float kTapGap = 0.1f;

// A finger on one popup. Once the popup is closing or gone it does nothing, so that no tap falls on what lies under.
class Finger {
 public:
  Finger(Driver& driver, TaskPopup& popup) : driver_(driver), popup_(popup) {}

  bool IsShowing() const { return popup_ && popup_->IsRunning(); }
  bool CanWork() const { return IsShowing() && !popup_->popupAnimatorController->blockClickObj->IsActive(); }

  // The condition isn't evaluated once the popup has stopped showing, so it may read the task's
  // fields. The outcome is dropped: ended, timed out and met look alike, and callers check again
  // with CanWork or IsShowing.
  void Await(const std::function<bool()>& condition) {
    driver_.RunUntil([&] { return !IsShowing() || condition(); }, kPatience);
  }
  void AwaitEnd() {
    Await([] { return false; });
  }

  void Tap(const Object& element) {
    if (!CanWork()) return;
    driver_.Tap(Driver::PixelOf(element));
    driver_.Wait(kTapGap);
  }
  void Tap(const Ref<Button>& button) { Tap(button->GetObject()); }
  void Tap(const char* name) { Tap(*popup_->GetObject().Find(name)); }

  void Drag(const Object& element, Vec2 toPixel) {
    if (CanWork()) driver_.Drag(Driver::PixelOf(element), toPixel, 0.25f);
  }
  void Drag(const Object& element, const Object& to) { Drag(element, Driver::PixelOf(to)); }

  // Lets go when the popup blocks clicks or closes, or when the patience runs out. The release is
  // unconditional, or the finger would stay down after the task.
  void Hold(const Object& element) {
    driver_.Down(Driver::PixelOf(element));
    Await([this] { return !CanWork(); });
    driver_.Up();
  }

 private:
  Driver& driver_;
  Ref<TaskPopup> popup_;
};

void Work(Finger& finger, WireManager& task) {
  for (const Ref<WireController>& end : task.GetObject().GetAllInChildren<WireController>()) {
    const auto plug = std::ranges::find_if(task.plugs, [&](const Ref<Object>& each) { return end->Fits(*each); });
    finger.Drag(end->GetObject(), **plug);
  }
}

// The two lists run in parallel: handle i belongs at mark i.
void Work(Finger& finger, MonitorTreeManager& task) {
  for (size_t i = 0; i < task.listSlide.size(); ++i) {
    finger.Drag(*task.listSlide[i]->handle, task.listProgressNeededImage[i]->GetObject());
  }
}

void Work(Finger& finger, HoldTask& task) { finger.Hold(*task.GetObject().Find("holdButton")); }

// The direction is chosen once, before the hold. At 20 with 30 wanted it holds btnUp; at 40 it
// holds btnDown.
void Work(Finger& finger, TemperatureManager& task) {
  const bool tooCold = task.ProgressTemperatureRandom() < task.TemperatureRandom();
  finger.Hold((tooCold ? task.btnUp : task.btnDown)->GetObject());
}

void Work(Finger& finger, LeverTask& task) { finger.Drag(task.knob->GetObject(), *task.pos); }

void Work(Finger& finger, ReplaceWaterJug& task) { finger.Tap(task.replaceBtn); }

void Work(Finger& finger, UploadManager& task) { finger.Tap(task.uploadBtn); }

// The order matters: the clothes are moved first, if there are any to move, and the three buttons
// come last. Each door button is looked at only when its turn comes, because the steps before may
// have changed it.
void Work(Finger& finger, WashingMachineManager& task) {
  if (task.clothesActive) {
    if (task.shutDoor->IsRunning()) finger.Tap(task.shutDoor);
    finger.Drag(*task.clothesRct, *task.zone);
  }
  if (task.openDoor->IsRunning()) finger.Tap(task.openDoor);
  for (const char* button : {"waterButton", "timeButton", "startButton"}) finger.Tap(button);
}

void Work(Finger& finger, BeverageTaskPopup& task) {
  const Object& card = task.card->GetObject();
  // The factor 1.5 aims past the end by half the way: from pixel 100 with the end at 300, the
  // finger goes on to 400.
  finger.Drag(card, Lerp(Driver::PixelOf(card), Driver::PixelOf(*task.cardEndPos), 1.5f));
}

void Work(Finger& finger, CameraTaskPopup& task) {
  for (const Ref<ButtonCameraTask>& key : task.ListBtn()) finger.Tap(key->numberBtn);
}

void Work(Finger& finger, CameraTiviManager& task) {
  for (const Ref<Button>& screen : task.listTiviButton) finger.Tap(screen);
}

void Work(Finger& finger, MemoButtonManager& task) {
  finger.Tap(task.startButton);
  // The answer is read after the panel has gone.
  finger.Await([&] { return !task.panelButton->IsActive(); });
  // Loops over a copy, as each tap runs frames in which the task may change its own list.
  for (const int id : std::vector(task.ListButtonSelected())) finger.Tap(task.listButton[id]);
}

void Work(Finger& finger, Memory2ButtonManager& task) {
  // Looks up the current id at each call, so it follows the task from button to button.
  const auto blinks = [&] { return task.listButton[task.Id()]->GetObject().GetInChildren<Image>()->color.a > 0; };
  finger.Tap(task.startButton);
  while (finger.CanWork()) {
    finger.Tap(task.listButton[task.Id()]);
    // Waits for dark before waiting for light; otherwise a highlight still lit from this round
    // would pass for the next one.
    finger.Await([&] { return !blinks(); });
    finger.Await(blinks);
  }
}

void Work(Finger& finger, PianoMemoryManager& task) {
  finger.Tap(task.startButton);
  finger.Await([&] { return !task.panel->IsActive(); });
  for (const int id : std::vector(task.ListID())) finger.Tap(task.listButton[id]);
}

// From the bottom up, because an open drawer hangs over the one below it.
void Work(Finger& finger, FindBearManager& task) {
  // The index is unsigned, so it is tested before it is lowered: three buttons give 2, 1, 0, and
  // an empty list gives nothing.
  for (size_t i = task.listButton.size(); i-- > 0;) finger.Tap(task.listButton[i]);
}

void Work(Finger& finger, PutBoxManager& task) {
  for (size_t i = task.listBox.size(); i-- > 0;) {
    finger.Drag(task.listBox[i]->GetObject(), task.listProgress[i]->GetObject().Child(0));
  }
}

void Work(Finger& finger, CloseBoxManager& task) {
  if (!task.CanCheck()) finger.Tap(task.listLidOpen.front());
  finger.Drag(*task.tapeButton, *task.targetPos);
}

// Tries the types from left to right and runs Work for each that the popup matches, not just the
// first. A popup that matches none is left alone.
template <class... Tasks>
void WorkAsOneOf(Finger& finger, Ref<TaskPopup> popup) {
  ((popup.As<Tasks>() ? Work(finger, *popup.As<Tasks>()) : void()), ...);
}

Ref<TaskPopup> ShowingTask() {
  if (!CanvasManager::IsInstanceValid()) return nullptr;
  for (const Ref<BaseUI>& screen : CanvasManager::Instance()->Showing()) {
    if (const Ref<TaskPopup> task = screen.As<TaskPopup>()) return task;
  }
  return nullptr;
}

}  // namespace

bool SolveShowingTask(Driver& driver) {
  const Ref<TaskPopup> popup = ShowingTask();
  if (!popup) return false;
  Finger finger(driver, *popup);
  // A thumb may still be on the stick, and drags use the same finger. The frame after it lets the
  // game see the release before a new press.
  driver.Up();
  driver.Step();
  finger.Await([&] { return finger.CanWork(); });
  // True tells that a popup was there, even if it went before any work was done.
  if (!finger.IsShowing()) return true;
  WorkAsOneOf<WireManager, MonitorTreeManager, HoldTask, TemperatureManager, LeverTask, ReplaceWaterJug, UploadManager,
              WashingMachineManager, BeverageTaskPopup, CameraTaskPopup, CameraTiviManager, MemoButtonManager,
              Memory2ButtonManager, PianoMemoryManager, FindBearManager, PutBoxManager, CloseBoxManager>(finger, popup);
  finger.AwaitEnd();
  return true;
}
