/*
 * Turns pointer events and key presses into signals, which SetInteractable and SetOn emit only
 * when the value really changes. A press is remembered in `held_`, so onRelease is heard only
 * after an onPress.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/ui/pointer_router.h"

void Button::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) onInteractableChanged.Emit(interactable);
}

void Button::OnPointerDown(const Pointer&) {
  held_ = interactable_;
  if (held_) onPress.Emit();
}

// `held_` decides, not `interactable_`, so a button switched off while held still emits its
// release.
void Button::OnPointerUp(const Pointer&) {
  if (std::exchange(held_, false)) onRelease.Emit();
}

void Button::OnPointerClick(const Pointer&) {
  if (interactable_) Click();
}

void Toggle::SetOn(bool on) {
  if (std::exchange(on_, on) != on) onValueChanged.Emit(on);
}

void Toggle::Click() {
  // First, so that listeners of onClick already see the new state.
  SetOn(!on_);
  Button::Click();
}

void KeyShortcut::OnUpdate() {
  const Input& input = Input::Current();
  if (std::ranges::any_of(keys_, [&](const std::string& key) { return input.WasKeyPressed(key); })) {
    held_ = PointerRouter::IsReachable(GetObject());
    if (held_) PointerRouter::SendDown(GetObject());
  } else if (held_ && std::ranges::none_of(keys_, [&](const std::string& key) { return input.IsKeyHeld(key); })) {
    held_ = false;
    PointerRouter::SendUp(GetObject());
  }
}
