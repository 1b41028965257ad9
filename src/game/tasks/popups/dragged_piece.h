#pragma once

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

// A piece of a task that follows the finger from the spot where it was grasped.
class DraggedPiece : public Component, public DragTarget {
 public:
  // Whether it can be dragged.
  bool canCheck = true;

  void OnBeginDrag(const Pointer& pointer) final;
  void OnDrag(const Pointer& pointer) final;
  void OnEndDrag(const Pointer&) final;

 protected:
  virtual void Grasped() {}
  // Where it goes when the finger would take it to that local position.
  virtual Vec2 Constrain(Vec2 wanted) const { return wanted; }
  virtual void Dropped() = 0;

 private:
  bool dragging_ = false;
  Vec2 offset_;
};
