#pragma once

#include <string>

#include "engine/ui/pointer.h"

class Text;

// One line that the player types. A tap begins the editing; Return, the back key or a tap elsewhere ends it.
class TextField : public Component, public PressTarget {
 public:
  // Shows the value, with rich tags off.
  Ref<Text> label;
  int characterLimit = 16;
  // Also for changes made from code.
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  void BeginEdit();
  void EndEdit();

  void OnCreate() override;
  void OnUpdate() override { ShowValue(); }
  void OnDisable() override { EndEdit(); }
  void OnPointerClick(const Pointer&) override { BeginEdit(); }

 private:
  void Type(std::string_view text);
  void Press(std::string_view key);
  void ShowValue();

  std::string value_;
  bool editing_ = false;
};
