#pragma once

// The two box tasks: several classes of one topic.

#include <vector>

#include "game/tasks/popups/dragged_piece.h"
#include "game/tasks/popups/task_popup.h"

class Button;
class CloseBoxManager;
class Image;
class PutBoxManager;

// One of the boxes to be shelved.
class BoxItemTaskController : public DraggedPiece {
 public:
  Ref<PutBoxManager> popup;
  int boxIndex = 0;

 private:
  void Dropped() override;
};

// Put each of three boxes on its own mark. Boxes and marks are siblings.
class PutBoxManager : public TaskPopup {
 public:
  static constexpr float kShelfHeights[] = {309, -20, -346};
  // From a mark up to the middle of the box that stands on it.
  static constexpr Vec2 kAboveMark{0, 120};

  PutBoxManager() : TaskPopup(MissionIngameName::PutBox) {}

  std::vector<Ref<Image>> listProgress;
  std::vector<Ref<BoxItemTaskController>> listBox;

  // Judges a box that was let go at that local position.
  void CheckSuccess(int boxIndex, Vec2 boxPos);

  void OnCreate() override;

 private:
  void Settled();
  Routine SelectBtn() override;
  bool IsSolved() const override { return donePutBox_ == std::ssize(listBox); }

  int donePutBox_ = 0;
};

// The roll of tape.
class TapeController : public DraggedPiece {
 public:
  Ref<CloseBoxManager> popup;

 private:
  void Dropped() override;
};

// Tap the carton's flaps shut, then drag the tape onto it. The tape and its target are siblings.
class CloseBoxManager : public TaskPopup {
 public:
  CloseBoxManager() : TaskPopup(MissionIngameName::CloseBox) {}

  std::vector<Ref<Button>> listLidOpen;
  std::vector<Ref<Object>> listLidClose;
  Ref<Object> tapeButton;
  Ref<Object> targetPos;
  // Where the tape is to go, and the tape once it is laid.
  Ref<Object> zoneTapeLine;
  Ref<Object> tapeLine;

  // Whether the flaps are shut.
  bool CanCheck() const { return canCheck_; }
  void OnClickLidButton();
  void CheckSuccess();

  void OnCreate() override;

 private:
  Routine SelectBtn() override;
  bool IsSolved() const override { return tapeLine->IsActive(); }

  bool canCheck_ = false;
};
