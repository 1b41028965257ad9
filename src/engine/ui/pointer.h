#pragma once

#include "engine/scene/component.h"

// A finger, as a canvas element hears of it.
struct Pointer {
  int finger = 0;
  // Where it is, and where it was at the previous event, in the world space that canvas elements are placed in.
  Vec2 position;
  Vec2 previous;

  Vec2 LocalIn(const Object& object) const { return object.LocalToWorld().Inverse() * position; }
  Vec2 DeltaIn(const Object& object) const { return object.LocalToWorld().Inverse().Direction(position - previous); }
};

// A finger lands on the topmost graphic that has `blocksInput` set. From that object upwards, the first with a running
// PressTarget gets the press and the first with a DragTarget the drag. A component takes part by deriving from these
// besides Component. All of it works while the time scale is 0.
class PressTarget {
 public:
  virtual ~PressTarget() = default;
  virtual void OnPointerDown(const Pointer&) {}
  // Follows every down, wherever the finger is by then, unless the object is gone or inactive.
  virtual void OnPointerUp(const Pointer&) {}
  // Follows the up, if the finger is still on the element and no other element has taken its drag.
  virtual void OnPointerClick(const Pointer&) {}
};

class DragTarget {
 public:
  virtual ~DragTarget() = default;
  virtual void OnBeginDrag(const Pointer&) {}
  // Right after the begin and then once a frame or more, also when the finger rests or has left the element.
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}
  // The mouse wheel turned over the element.
  virtual void OnWheel(float /*notches*/) {}
};
