#pragma once

// One task: its manager and the clothes.

#include "engine/assets/sprite.h"
#include "engine/ui/pointer.h"
#include "game/tasks/popups/task_popup.h"

class Button;
class Image;
class Text;

// Open the door, put the clothes in, shut it, and press water, time and start, in that order.
class WashingMachineManager : public TaskPopup {
 public:
  // The control that works next; those before it go on working, but for the door.
  enum class Step { Load, Water, Time, Start };

  WashingMachineManager() : TaskPopup(MissionIngameName::WashingMachine, Report::AfterAnimation) {}

  // The door as it stands open, and shut.
  Ref<Button> openDoor;
  Ref<Button> shutDoor;
  Ref<Object> clothesRct;
  // The drum's opening, a sibling of the clothes.
  Ref<Object> zone;
  Ref<Text> notifyText;
  Ref<Text> waterLevelText;
  Ref<Text> timeSetText;
  // Shows `buttonDown` from the first accepted press on.
  Ref<Image> powerImage;
  Sprite buttonDown;
  // Whether the clothes are still outside.
  bool clothesActive = true;

  Step NextStep() const { return step_; }
  void OnClickOpenOrCloseDoor();
  void OnClidkWateraBTN();
  void OnClidkTimeraBTN();
  void OnlickStartBTN();
  void DragClothes(const Pointer& pointer);

  void OnCreate() override;

 private:
  void ShowDoor();
  // Whether that button works yet.
  bool Press(Step button);

  Step step_ = Step::Load;
  bool openOrClose_ = false;
};

// The clothes. They vanish into the drum when they touch its opening.
class ClothesItem : public Component, public DragTarget {
 public:
  Ref<WashingMachineManager> machine;

  void OnDrag(const Pointer& pointer) override { machine->DragClothes(pointer); }
  void OnUpdate() override;
};
