#pragma once

// The camera tasks: several classes of one topic.

#include <vector>

#include "engine/assets/sprite.h"
#include "game/tasks/popups/task_popup.h"

class Button;
class CameraTaskPopup;
class Image;
class Text;

// One key of the camera's number pad.
class ButtonCameraTask : public Component {
 public:
  Ref<CameraTaskPopup> popup;
  Ref<Button> numberBtn;
  Ref<Image> turnOnImg;
  Ref<Text> numberTxt;

  // Nothing in the game calls these.
  int ID() const { return id_; }
  bool Clicked() const { return clicked_; }

  void Init(int id);
  void Click();
  // Flickers without end; or goes dark at once and can be pressed again.
  void Flicker(bool turnOff);
  // Nothing in the game calls this.
  void TurnOff();

  void OnCreate() override;

 private:
  int id_ = 0;
  bool clicked_ = false;
};

// Press the shuffled numbers in order. The next one flickers, and a wrong one starts over.
class CameraTaskPopup : public TaskPopup {
 public:
  CameraTaskPopup() : TaskPopup(MissionIngameName::Camera) {}

  Ref<Object> buttonHolder;

  // In the order of their numbers.
  const std::vector<Ref<ButtonCameraTask>>& ListBtn() const { return listBtn_; }
  // Judges a pressed number.
  bool CheckClick(int id);

  void OnCreate() override { SetupStart(); }

 private:
  void SetupStart();
  void SelectFlicker();
  Routine CloseSoon();
  Routine SelectBtn() override;
  bool IsSolved() const override { return count_ == std::ssize(listBtn_); }

  std::vector<Ref<ButtonCameraTask>> listBtn_;
  // The highest number pressed in unbroken order.
  int count_ = 0;
};

// Switch on eight screens.
class CameraTiviManager : public TaskPopup {
 public:
  static constexpr int kScreensNeeded = 8;

  CameraTiviManager() : TaskPopup(MissionIngameName::CameraTivi) {}

  std::vector<Ref<Button>> listTiviButton;
  std::vector<Sprite> listScreenTiviSprite;

  void OnClickButton(int id);

  void OnCreate() override;

 private:
  Image& Screen(size_t id) const;
  Routine SelectBtn() override;
  bool IsSolved() const override { return progressButtonOpen_ == kScreensNeeded; }

  int progressButtonOpen_ = 0;
};
