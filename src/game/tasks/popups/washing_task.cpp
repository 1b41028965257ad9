/*
 * Leads the player through door, water, time and start. `step_` holds the furthest control
 * reached: presses beyond it are ignored, earlier buttons still answer. The clothes check in each
 * update whether they touch the open drum and clear `clothesActive`, after which the next door
 * click shuts the door and unlocks the water.
 */
#include "game/tasks/popups/washing_task.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

// In the parent's space, so two areas compare only between siblings.
Rect AreaOf(const Object& element) { return element.LocalToParent().Bounds(element.LocalRect()); }

}  // namespace

void WashingMachineManager::OnCreate() {
  ShowDoor();
  notifyText->text = "Open the door washing machine";
}

void WashingMachineManager::ShowDoor() {
  openDoor->SetActive(openOrClose_);
  shutDoor->SetActive(!openOrClose_);
  zone->SetActive(openOrClose_);
}

void WashingMachineManager::OnClickOpenOrCloseDoor() {
  // Tested before the step moves on, so the click that unlocks the water still shuts the door, and
  // later clicks leave it shut.
  if (step_ == Step::Load) openOrClose_ = !openOrClose_;
  ShowDoor();
  if (!clothesActive) {
    // The maximum keeps a later step: a door click at Start doesn't fall back to Water.
    step_ = std::max(step_, Step::Water);
    notifyText->text = "Select water level";
  } else {
    notifyText->text = openOrClose_ ? "Put clothes in the washing machine" : "Don't close the door";
  }
}

bool WashingMachineManager::Press(Step button) {
  if (step_ < button) return false;
  powerImage->sprite = buttonDown;
  return true;
}

void WashingMachineManager::OnClidkWateraBTN() {
  if (!Press(Step::Water)) return;
  waterLevelText->text = "1200ML";
  step_ = std::max(step_, Step::Time);
  notifyText->text = "Choose time";
}

void WashingMachineManager::OnClidkTimeraBTN() {
  if (!Press(Step::Time)) return;
  timeSetText->text = "05:00";
  step_ = Step::Start;
  notifyText->text = "Choose Start and Complete Task!!";
}

void WashingMachineManager::OnlickStartBTN() {
  if (Press(Step::Start)) Close();
}

// They stay within their parent: nothing would fetch them back from under the banner or from outside the window.
void WashingMachineManager::DragClothes(const Pointer& pointer) {
  const Object& parent = *clothesRct->Parent();
  clothesRct->SetLocalPosition(parent.LocalRect().Nearest(pointer.LocalIn(parent)));
}

void ClothesItem::OnUpdate() {
  if (!machine->zone->IsActive() || !AreaOf(GetObject()).Overlaps(AreaOf(*machine->zone))) return;
  machine->clothesActive = false;
  SetActive(false);
}
