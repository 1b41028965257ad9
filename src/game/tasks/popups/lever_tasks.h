#pragma once

// The lever tasks: several classes of one topic.

#include <vector>

#include "engine/assets/sprite.h"
#include "game/tasks/popups/dragged_piece.h"
#include "game/tasks/popups/task_popup.h"

class Button;
class Image;
class LeverTask;

// The grip of a lever. Let go at or below the threshold, it pulls the lever; either way it springs back.
class SwitchController : public DraggedPiece {
 public:
  Ref<LeverTask> popup;
  // The threshold.
  Ref<Object> switchFake2;
  // How far down its slot lets it go.
  float travel = 0;

  void SetupStart();

  void OnCreate() override { originPos_ = GetObject().LocalPosition(); }

 private:
  Vec2 Constrain(Vec2 wanted) const override;
  void Dropped() override;

  Vec2 originPos_;
};

using SwitchGarbageController = SwitchController;
using SwitchConveyorController = SwitchController;

// Pull a lever down, by a drag or a tap. The machine then shakes for two seconds and is done.
class LeverTask : public TaskPopup {
 public:
  // What shakes.
  Ref<Object> content;
  Ref<Button> switchBtn;
  // The arm, which flips, and the handle, which moves down to its sibling `pos`.
  Ref<Object> switch1;
  Ref<Object> switch2;
  Ref<Object> pos;
  Ref<SwitchController> knob;

  bool Switched() const { return switched_; }
  // Pulls the lever, once an opening.
  void CheckSuccess();

  void OnCreate() override;

 protected:
  using TaskPopup::TaskPopup;

  void Opening() override;
  void Interrupted() override;
  virtual void Pulled();

 private:
  void Opened() override { knob->canCheck = true; }
  Routine SelectBtn() override { co_return CheckSuccess(); }

  bool switched_ = false;
  Vec2 switch2OriginPos_;
};

// The lever starts a belt.
class ConveyorBeltPopup : public LeverTask {
 public:
  ConveyorBeltPopup() : LeverTask(MissionIngameName::ConveyorBelt) {}
};

// The lever empties a bin of the leaves that fell into it at the opening.
class EmptyGarbageTaskPopup : public LeverTask {
 public:
  EmptyGarbageTaskPopup() : LeverTask(MissionIngameName::EmptyGarbage) {}

  // One leaf comes to rest on each child.
  Ref<Object> leavesPosPar;

  // Drops fresh leaves in.
  void SetupStart();

 private:
  void Opening() override;
  void Interrupted() override;
  void Pulled() override;
  void SpawnLeaves();

  std::vector<Ref<Object>> listLeaves_;
};

// A pooled leaf. It keeps the picture that it drew when it was made.
class LeavesEmptyGarbageTask : public Component {
 public:
  Ref<Image> leavesImg;
  std::vector<Sprite> listLeavesSprite;

  void OnCreate() override;
};
