/*
 * Holds fed events until the Input stage of a frame, then delivers keys, touches and the wheel in
 * that order, and last a pending release of all fingers.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/ui/pointer_router.h"

void Input::ReleaseAll() {
  // Keys are let go at once, undelivered ones included, while the fingers wait for the next Tick.
  releaseAll_ = true;
  fedKeys_.clear();
  held_.clear();
}

float Input::Axis(std::string_view name) const {
  const auto held = [this](std::string_view arrow, std::string_view letter) {
    return IsKeyHeld(arrow) || IsKeyHeld(letter) ? 1.f : 0.f;
  };
  if (name == "Horizontal") return held("Right", "D") - held("Left", "A");
  if (name == "Vertical") return held("Up", "W") - held("Down", "S");
  return 0;
}

void Input::StartTyping(Callback<std::string_view> onText, Callback<std::string_view> onKey) {
  onText_ = std::move(onText);
  onKey_ = std::move(onKey);
}

void Input::Tick(Stage stage) {
  if (stage != Stage::Input) return;
  pressed_.clear();
  // The queue is emptied before delivery, so whatever a callback feeds waits for the next frame.
  for (const KeyEvent& key : std::exchange(fedKeys_, {})) Deliver(key);

  PointerRouter& router = PointerRouter::Current();
  for (const Touch& touch : std::exchange(fedTouches_, {})) router.Route(touch);
  if (const Wheel wheel = std::exchange(fedWheel_, {}); wheel.notches != 0) router.Scroll(wheel.pixel, wheel.notches);
  if (std::exchange(releaseAll_, false)) router.CancelAll();
  router.DragRestingFingers();
}

void Input::Deliver(const KeyEvent& key) {
  if (key.isText) return onText_(key.name);
  // Comes before the typing check, so a key released during typing does not stay held afterwards.
  if (!key.down) return static_cast<void>(held_.erase(key.name));
  const bool isRepeat = !held_.insert(key.name).second;
  if (IsTyping()) {
    onKey_(key.name);
    // Set by PassOn() from within onKey_, and reset here so that it covers one key only.
    if (!std::exchange(passOn_, false)) return;
  }
  if (!isRepeat) pressed_.insert(key.name);
}
