/*
 * Translates SDL's events into calls on Input, Engine and Display. PumpWindowEvents first matches
 * SDL's text input to Input's typing state, then drains the event queue and finally reports the
 * screen size.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/engine.h"

namespace {

// Press, motion and release share this id, so a drag with the mouse reads as one finger.
constexpr int kMouseFinger = -1;

void FeedMouse(Touch::Phase phase, Uint32 device, int x, int y, const Display& display) {
  if (device == SDL_TOUCH_MOUSEID) return;  // The same touch also comes as a finger.
  Input::Current().FeedTouch({phase, kMouseFinger, Vec2{float(x), float(y)} * display.PixelsPerPoint()});
}

void FeedFinger(Touch::Phase phase, const SDL_TouchFingerEvent& event, const Display& display) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A trackpad moves the mouse.
  // SDL gives finger positions as shares of the window, unlike the mouse's points: x = 0.5 on a
  // screen 1080 pixels wide is 540.
  Input::Current().FeedTouch({phase, static_cast<int>(event.fingerId), Vec2{event.x, event.y} * display.PixelSize()});
}

void FeedWheel(const SDL_MouseWheelEvent& event, const Display& display) {
  const Vec2 pixel = Vec2{float(event.mouseX), float(event.mouseY)} * display.PixelsPerPoint();
  // SDL counts scrolling up as positive, hence the minus: one notch down is 0 - (-1) = 1.
  Input::Current().FeedWheel(pixel, event.preciseX - event.preciseY);
}

void HandleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Current().SetFocus(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    Input::Current().ReleaseAll();
    Engine::Current().SetFocus(false);
  }
}

void Handle(const SDL_Event& event, Display& display) {
  using enum Touch::Phase;
  switch (event.type) {
    case SDL_QUIT: return Engine::Current().Quit();
    case SDL_WINDOWEVENT: return HandleWindow(event.window);
    // After a device reset SDL's textures have to be created again.
    case SDL_RENDER_DEVICE_RESET: return display.ReloadTextures();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return FeedMouse(event.button.state ? Down : Up, event.button.which, event.button.x, event.button.y, display);
    // Also comes with no button pressed, so Input can get a Move without a Down.
    case SDL_MOUSEMOTION: return FeedMouse(Move, event.motion.which, event.motion.x, event.motion.y, display);
    case SDL_MOUSEWHEEL: return FeedWheel(event.wheel, display);
    case SDL_FINGERDOWN: return FeedFinger(Down, event.tfinger, display);
    case SDL_FINGERMOTION: return FeedFinger(Move, event.tfinger, display);
    case SDL_FINGERUP: return FeedFinger(Up, event.tfinger, display);
    case SDL_TEXTINPUT: return Input::Current().FeedText(event.text.text);
    // By the key's place rather than its legend, so that WASD is a cross on every keyboard layout.
    case SDL_KEYDOWN:
    // The state is 1 for a press, repeats included, and 0 for a release; Input tells repeats by
    // the keys it holds.
    case SDL_KEYUP: return Input::Current().FeedKey(SDL_GetScancodeName(event.key.keysym.scancode), event.key.state);
  }
}

}  // namespace

void PumpWindowEvents(Display& display) {
  const bool typing = Input::Current().IsTyping();
  // Called on a change only; on phones this also shows or hides the on-screen keyboard.
  if (typing != SDL_IsTextInputActive()) typing ? SDL_StartTextInput() : SDL_StopTextInput();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, display);
  Engine::Current().SetScreenSize(display.PixelSize());
}

// With a null event SDL leaves what arrived in the queue, for the next pump to handle.
void AwaitWindowEvents(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

bool IsKeyName(std::string_view name) {
  // SDL's lookup ignores case, so the name is turned back and compared: "escape" returns as
  // "Escape" and fails. An unknown name returns as empty text, which is why an empty one is ruled
  // out first.
  return !name.empty() && name == SDL_GetScancodeName(SDL_GetScancodeFromName(std::string(name).c_str()));
}
