/*
 * Turns a press or drag into a value from 0 to maxValue; each change goes through SetValue, which
 * stores it, moves the handle and reports it.
 */
#include "engine/ui/slider.h"

void Slider::SetValue(float value) {
  value = Clamp(value, 0.f, maxValue);
  // A value equal to the old one after clamping emits nothing, so a handler may set it again
  // without a loop.
  if (std::exchange(value_, value) == value) return;
  PlaceHandle();
  onValueChanged.Emit(value);
}

void Slider::OnDrag(const Pointer& pointer) {
  if (!interactable) return;
  const Rect track = GetObject().LocalRect();
  const Vec2 at = pointer.LocalIn(GetObject());
  const float share =
      vertical ? InverseLerp(track.min.y, track.max.y, at.y) : InverseLerp(track.min.x, track.max.x, at.x);
  SetValue(share * maxValue);
}

void Slider::PlaceHandle() {
  const float share = InverseLerp(0, maxValue, value_);
  if (handle) handle->SetAnchor(vertical ? Vec2{0.5f, share} : Vec2{share, 0.5f});
}
