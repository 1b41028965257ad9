#pragma once

#include "engine/ui/pointer.h"

// A value set by pressing or dragging along the object's rectangle, from its left or bottom edge to the opposite one.
class Slider : public Component, public PressTarget, public DragTarget {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool vertical = false;
  bool interactable = true;
  // Optional children: the handle is anchored at the value and the fill stretched up to it.
  Ref<Object> handle;
  Ref<Object> fill;
  // Also for changes made from code.
  Signal<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);

  void OnCreate() override { PlaceParts(); }
  void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
  void OnDrag(const Pointer& pointer) override;

 private:
  void PlaceParts();

  float value_ = 0;
};
