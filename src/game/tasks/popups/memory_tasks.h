#pragma once

// The memory tasks: several classes of one topic.

#include <vector>

#include "engine/assets/sprite.h"
#include "game/tasks/popups/task_popup.h"

class Animator;
class Button;
class Image;
class Text;

// What the three memory games share: a start button that begins a turn, and buttons to answer with, each showing its
// state on its own image. They wait in real time, and none plays itself.
class MemoryTask : public TaskPopup {
 public:
  std::vector<Ref<Button>> listButton;
  Ref<Button> startButton;

  virtual void RandomButton() = 0;
  virtual void OnClickButton(int id) = 0;

  void OnCreate() override;

 protected:
  using TaskPopup::TaskPopup;

  int ButtonCount() const { return static_cast<int>(listButton.size()); }
  Image& Face(int id) const;
};

// Some lights flash; tap those, in any order.
class MemoButtonManager : public MemoryTask {
 public:
  MemoButtonManager() : MemoryTask(MissionIngameName::MemoryButton) {}

  Sprite buttonOpenSprite;
  Sprite buttonCloseSprite;
  Ref<Object> failPanel;
  Ref<Animator> animator;
  Ref<Image> lampImage;
  // Keeps fingers off while the lights flash.
  Ref<Object> panelButton;
  int maxLightOpen = 0;

  // The lights of this turn that are yet to be tapped.
  const std::vector<int>& ListButtonSelected() const { return listButtonSelected_; }
  void RandomButton() override;
  void OnClickButton(int id) override;

 private:
  void Opening() override;
  void Clear();
  void ShowSelected(const Sprite& look);
  Routine Flash();
  Routine Fail(int id);

  std::vector<int> listButtonSelected_;
  int progress_ = 0;
  int available_ = 0;
};

// One button blinks; tap it, four times running.
class Memory2ButtonManager : public MemoryTask {
 public:
  static constexpr int kRounds = 4;

  Memory2ButtonManager() : MemoryTask(MissionIngameName::Memory2Button) {}

  Ref<Text> progressText;
  Ref<Object> failPanel;
  Ref<Animator> animator;
  // Covers the buttons until the first turn.
  Ref<Object> panelImage;

  // The button that blinked last, or -1.
  int Id() const { return id_; }
  void RandomButton() override;
  void OnClickButton(int id) override;

 private:
  void Opening() override;
  void SetProgress(int progress);
  Routine Blink(int id);
  Routine NextTurn();
  Routine Fail(int id);

  int id_ = -1;
  int progress_ = 0;
};

// A tune plays; play it back.
class PianoMemoryManager : public MemoryTask {
 public:
  PianoMemoryManager() : MemoryTask(MissionIngameName::PianoMemory) {}

  std::vector<Sprite> listPianoKeyOn;
  std::vector<Sprite> listPianoKeyOff;
  // Keeps fingers off while the tune plays.
  Ref<Object> panel;
  // The tune is one note longer than this.
  int maxPianoKeyOn = 0;

  // The notes heard so far.
  const std::vector<int>& ListID() const { return listID_; }
  void RandomButton() override;
  void OnClickButton(int id) override;

 private:
  void Opening() override;
  bool HasTunePlayed() const { return std::ssize(listID_) > maxPianoKeyOn; }
  Routine Sound(int id);
  Routine PlayTune();
  Routine Fail(int id);

  std::vector<int> listID_;
  int press_ = 0;
};
