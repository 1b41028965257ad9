#include "app/window_loop.h"

#include <thread>

#include "app/app.h"
#include "engine/input/window_events.h"
#include "engine/render/display.h"

namespace {

// Without a target rate, a screen without vsync waits for nothing and would spin.
constexpr std::chrono::milliseconds kShortestFrame{4};
// A hidden window is looked at this often, in milliseconds, even if nothing happens to it.
constexpr int kHiddenRest = 100;

}  // namespace

WindowLoop::WindowLoop(App& app, Display& display) : app_(app), display_(display), last_(Clock::now()), next_(last_) {}

bool WindowLoop::RunFrame() {
  PumpWindowEvents(display_);
  if (!display_.IsShown()) {
    AwaitWindowEvents(kHiddenRest);
    // The time spent hidden is not played.
    last_ = next_ = Clock::now();
    return false;
  }
  const auto now = Clock::now();
  app_.Step(std::chrono::duration<float>(now - std::exchange(last_, now)).count());
  display_.Present();
  WaitForNextFrame();
  return true;
}

// Frames are due at even steps, so that the rate holds however long each one took. A late frame is made up for, but
// never more than one: after a long one the steps start afresh.
void WindowLoop::WaitForNextFrame() {
  const int rate = Engine::Current().TargetFrameRate();
  const auto period = rate > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate))
                               : kShortestFrame;
  next_ = std::max(next_ + period, Clock::now() - period);
  std::this_thread::sleep_until(next_);
}
