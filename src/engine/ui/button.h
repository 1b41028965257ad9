#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer.h"

// Something to tap. It has no look of its own: it needs a graphic with `blocksInput` on or under its object.
class Button : public Component, public PressTarget {
 public:
  Signal<> onClick;
  // For controls that act while they are held.
  Signal<> onPress;
  Signal<> onRelease;
  Signal<bool> onInteractableChanged;

  // A button that is not interactable ignores fingers, but still keeps them from what lies under it.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // A click from code. It works on a hidden or covered button too.
  virtual void Click() { onClick.Emit(); }

  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;
  void OnPointerClick(const Pointer&) override;

 private:
  bool interactable_ = true;
  bool held_ = false;
};

// A button that flips between on and off.
class Toggle : public Button {
 public:
  // Also for changes made from code.
  Signal<bool> onValueChanged;

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  void Click() override;

 private:
  bool on_ = false;
};

// Lets keys press the element that it is on, whenever a finger could.
class KeyShortcut : public Component {
 public:
  explicit KeyShortcut(std::vector<std::string> keys) : keys_(std::move(keys)) {}

  void OnUpdate() override;
  void OnDisable() override { held_ = false; }

 private:
  std::vector<std::string> keys_;
  bool held_ = false;
};
