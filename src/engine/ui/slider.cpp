#include "engine/ui/slider.h"

void Slider::SetValue(float value) {
  value = Clamp(value, minValue, maxValue);
  if (std::exchange(value_, value) == value) return;
  PlaceParts();
  onValueChanged.Emit(value);
}

void Slider::OnDrag(const Pointer& pointer) {
  if (!interactable) return;
  const Rect track = GetObject().LocalRect();
  const Vec2 at = pointer.LocalIn(GetObject());
  const float share =
      vertical ? InverseLerp(track.min.y, track.max.y, at.y) : InverseLerp(track.min.x, track.max.x, at.x);
  SetValue(Lerp(minValue, maxValue, share));
}

void Slider::PlaceParts() {
  const float share = InverseLerp(minValue, maxValue, value_);
  if (handle) handle->SetAnchor(vertical ? Vec2{0.5f, share} : Vec2{share, 0.5f});
  if (!fill) return;
  fill->anchorMin = {0, 0};
  fill->anchorMax = vertical ? Vec2{1, share} : Vec2{share, 1};
}
