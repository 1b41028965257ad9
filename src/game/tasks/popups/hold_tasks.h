#pragma once

// The tasks that are held down: several classes of one topic.

#include "engine/assets/sprite.h"
#include "game/tasks/popups/task_popup.h"

class Image;
class Skeleton;
class Text;

// Hold a control down while a counter ticks off whole seconds of real time. The self-play presses and never lets go;
// a finger that presses too starts a second counter, which halves the wait.
class HoldTask : public TaskPopup {
 public:
  // Shows how to hold.
  Ref<Skeleton> hand;

  void MouseDown();
  void MouseUp();

 protected:
  using TaskPopup::TaskPopup;

  virtual void Pressed() = 0;
  virtual void Tick() = 0;
  virtual void Released() = 0;

  int secondMouseDown_ = 0;
  // Whether the counter may go on.
  bool check_ = true;

 private:
  void Opened() override { HoldAnim(); }
  Routine SelectBtn() override { co_return MouseDown(); }
  Routine TimeUp();
  void HoldAnim();
  Routine EndHold();
};

// Hold the button while three signal bars light up.
class WifiManager : public HoldTask {
 public:
  static constexpr float kBarWidth = 335;

  WifiManager() : HoldTask(MissionIngameName::RebootWifi) {}

  // In seconds.
  int maxTimeHoldInButton = 0;
  Ref<Text> infoMissionText;
  Ref<Image> buttonImage;
  Sprite buttonOff;
  Ref<Image> vach1Image;
  Ref<Image> vach2Image;
  Ref<Image> vach3Image;
  // The progress bar.
  Ref<Object> pointerTranslate;

 private:
  void Opening() override;
  void Pressed() override;
  void Tick() override;
  void Released() override;
  bool IsSolved() const override { return secondMouseDown_ >= maxTimeHoldInButton; }
  void SetWidthProgress();
  void StopBarAt(float width);
  void resetColorVach();
  void DoneMouseDown();
  Routine ChangeColorGreenInfoMissionText();
  Routine ChangeColorWhiteInfoMissionText();
};

// Hold the arm on a turning disc, for one second more than `maxTimeRepare`.
class CharcoalDiscManager : public HoldTask {
 public:
  static constexpr Vec2 kLeverAtRest{271, 12};

  CharcoalDiscManager() : HoldTask(MissionIngameName::CharcoalDisc) {}

  int maxTimeRepare = 0;
  Ref<Object> pointerRotate;
  Ref<Object> leverRotate;

 private:
  void Pressed() override;
  void Tick() override;
  void Released() override;
  void Reported() override { StopSounds(); }
  bool IsSolved() const override { return !check_; }
  void PlaceLever(Vec2 position, float degrees);
  static void StopSounds();
};
