#pragma once

// The tasks that set a value: several classes of one topic.

#include <vector>

#include "game/tasks/popups/task_popup.h"

class Button;
class Image;
class Slider;
class Text;

// Bring each of four sliders to its mark, where it locks. A mark's height is its slider's target value.
class MonitorTreeManager : public TaskPopup {
 public:
  static constexpr int kHighestValue = 455;

  MonitorTreeManager() : TaskPopup(MissionIngameName::MonitorTree) {}

  std::vector<Ref<Slider>> listSlide;
  std::vector<Ref<Image>> listLiningColorImage;
  std::vector<Ref<Image>> listProgressNeededImage;

  // Sliders matched at the last count.
  int ProgressNumber() const { return progressNumber_; }
  void ChangeValue();
  // Moves that slider to its mark.
  void DoValue(int x);

  void OnCreate() override;

 private:
  void RadomList();
  float Target(size_t index) const;
  bool Matches(size_t index) const;
  Routine SelectBtn() override;

  int progressNumber_ = 0;
};

// Step a thermostat to the target temperature, by taps or by holding a button.
class TemperatureManager : public TaskPopup {
 public:
  TemperatureManager() : TaskPopup(MissionIngameName::ChangeTemperature) {}

  // The range of the target.
  int minTemperature = 0;
  int maxTemperature = 0;
  Ref<Text> timeText;
  Ref<Text> temperatureText;
  Ref<Text> progressTemperatureText;
  Ref<Text> temperatureRatingText;
  Ref<Button> btnUp;
  Ref<Button> btnDown;

  int TemperatureRandom() const { return temperatureRandom_; }
  int ProgressTemperatureRandom() const { return progressTemperatureRandom_; }

  void OnClickButtonUp() { Click(1); }
  void OnClickButtonDown() { Click(-1); }
  // The press and release of the down button, then of the up button.
  void ButtonDown1() { StartRoutine("Down", Hold(-1)); }
  void ButtonUp1() { StopRoutine("Down"); }
  void ButtonDown2() { StartRoutine("Up", Hold(1)); }
  void ButtonUp2() { StopRoutine("Up"); }

  void OnCreate() override;

 private:
  int DrawStart() const;
  bool IsOnTarget() const { return progressTemperatureRandom_ == temperatureRandom_; }
  void Step(int degrees);
  void Click(int degrees);
  Routine Hold(int degrees);
  Routine SelectBtn() override;

  int temperatureRandom_ = 0;
  int progressTemperatureRandom_ = 0;
  // Whether holding the down and the up button still repeats.
  bool check1_ = true;
  bool check2_ = true;
};
