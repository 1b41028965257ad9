/*
 * Turns presses and drags on the background into a vector no longer than 1, moves the handle to
 * match and signals listeners. Press, drag, release and disabling all end in SetInput, so the
 * vector, handle and signal stay in step.
 */
#include "game/characters/controls/single_joystick.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

void SingleJoystick::OnStart() {
  Object& background = GetObject();
  const bool hasHandle = background.ChildCount() > 0 && background.Child(0).Get<Image>();
  // Both parts are checked before leaving, so one run reports both errors. The handle then stays
  // null, which makes OnDrag do nothing.
  if (!Get<Image>()) Log::Error("There is no joystick image attached to this script.");
  if (!hasHandle) Log::Error("There is no joystick handle image attached to this script.");
  if (!Get<Image>() || !hasHandle) return;
  handle_ = background.Child(0);
  background.SetAsLastSibling();
}

Vec2 SingleJoystick::GetInputOrKeys() const {
  return inputVector_ == Vec2{} && IsRunning() ? Input::Current().Direction() : inputVector_;
}

void SingleJoystick::OnPointerDown(const Pointer& pointer) {
  if (canDrag) OnDrag(pointer);
}

void SingleJoystick::OnDrag(const Pointer& pointer) {
  if (!handle_) return;
  const Rect rim = GetObject().LocalRect();
  const Vec2 fromMiddle = pointer.LocalIn(GetObject()) - rim.Center();
  // On a background 200 wide, a finger 50 right of the middle gives 0.5, and one at the rim gives
  // 1.
  const Vec2 tilt = Vec2{fromMiddle.x / rim.Size().x, fromMiddle.y / rim.Size().y} * 2;
  if (!joystickStaysInFixedPosition && tilt.Length() > 1) FollowFinger(pointer);
  SetInput(ClampLength(tilt, 1));
}

void SingleJoystick::FollowFinger(const Pointer& pointer) {
  const Rect rim = GetObject().LocalToWorld().Bounds(GetObject().LocalRect());
  // The view is shrunk by half the background on each side, so a centre kept inside it keeps the
  // whole background on screen.
  const Rect onScreen = Camera::MainView().Grown(rim.Size() / -2);
  SetPosition(Position() + onScreen.Nearest(rim.Center() + pointer.position - pointer.previous) - rim.Center());
}

void SingleJoystick::SetInput(Vec2 input) {
  inputVector_ = input;
  // A size of 200 over a distance of 4 puts the handle 50 from the middle at full tilt.
  if (handle_) handle_->SetLocalPosition(input * GetObject().Size() / joystickHandleDistance);
  GetInputDirection.Emit(input);
}
