#pragma once

#include "engine/ui/pointer.h"

// A value set by pressing or dragging along the object's rectangle, from 0 at its left or bottom edge.
class Slider : public Component, public PressTarget, public DragTarget {
 public:
  float maxValue = 1;
  bool vertical = false;
  bool interactable = true;
  // An optional child, which is anchored at the value.
  Ref<Object> handle;
  // Also for changes made from code.
  Signal<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);

  void OnCreate() override { PlaceHandle(); }
  void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
  void OnDrag(const Pointer& pointer) override;

 private:
  void PlaceHandle();

  float value_ = 0;
};
