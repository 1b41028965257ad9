#pragma once

#include <chrono>

class App;
class Display;

// Plays an app in its window in real time, the way a player has it: at the engine's target frame rate, with or
// without vsync, and not at all while the window can't be seen, as a phone pauses an app in the background. What
// happens to the window, its focus among it, is handed on all the same.
class WindowLoop {
 public:
  WindowLoop(App& app, Display& display);

  // Hands over the window's events, then plays a frame, shows it and waits for the time of the next; or, while the
  // window is hidden, waits for something to happen to it. Returns whether it played.
  bool RunFrame();

 private:
  using Clock = std::chrono::steady_clock;

  void WaitForNextFrame();

  App& app_;
  Display& display_;
  Clock::time_point last_;
  Clock::time_point next_;
};
