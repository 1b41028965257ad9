#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

// The on-screen stick. Its object has the background's Image, and its first child the handle's; without them it logs
// an error and stays at rest.
class SingleJoystick : public Component, public PressTarget, public DragTarget {
 public:
  // Otherwise the background follows a finger that drags beyond its rim.
  bool joystickStaysInFixedPosition = true;
  // At full tilt the handle has travelled the background's size over this.
  int joystickHandleDistance = 4;
  // Whether a press already counts as a drag.
  bool canDrag = true;
  // Given each new input.
  Signal<Vec2> GetInputDirection;

  // No longer than 1.
  Vec2 GetInput() const { return inputVector_; }
  // The keys stand in while the stick is at rest, but not while it is hidden.
  Vec2 GetInputOrKeys() const;
  // Lets go of it, as a finger would.
  void SetPointerUp() { SetInput({}); }

  void OnStart() override;
  void OnDisable() override { SetPointerUp(); }
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override { SetPointerUp(); }

 private:
  void SetInput(Vec2 input);
  void FollowFinger(const Pointer& pointer);

  Ref<Object> handle_;
  Vec2 inputVector_;
};
