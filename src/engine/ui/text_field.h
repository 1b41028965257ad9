#pragma once

#include <string>

#include "engine/ui/pointer.h"

class Text;

// One line that the player types. A tap begins the editing with the whole text selected, so that what is typed
// replaces it and one Backspace clears it; a second tap puts the caret at its end. Return ends the editing and goes on
// to the game, so that a button that Return presses confirms the line; the back key or a tap elsewhere only ends it.
class TextField : public Component, public PressTarget {
 public:
  // Shows the value, with rich tags off.
  Ref<Text> label;
  // Optional, beside the label on the field's object: the bar at the end of the text while editing, and the mark
  // behind the text while the whole of it is selected. Their heights are their own.
  Ref<Object> caret;
  Ref<Object> selection;
  int characterLimit = 16;
  // Also for changes made from code.
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  void BeginEdit();
  void EndEdit();
  bool IsEditing() const { return editing_; }
  bool IsAllSelected() const { return editing_ && selected_; }

  void OnCreate() override;
  void OnUpdate() override { ShowValue(); }
  void OnDisable() override { EndEdit(); }
  void OnPointerClick(const Pointer&) override;

 private:
  void Type(std::string_view text);
  void Press(std::string_view key);
  void ShowValue();

  std::string value_;
  bool editing_ = false;
  bool selected_ = false;
};
