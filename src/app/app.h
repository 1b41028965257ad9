#pragma once

#include "app/options.h"
#include "engine/scene/engine.h"

// One launch of the game: an engine with the desktop platform and all content plugged in, about to open its first
// scene. Whoever owns it steps it and, if there is a window, draws it.
class App {
 public:
  static constexpr const char* kTitle = "Pimbolo Nights";

  // Throws one clear line if the assets are missing or the data folder can't be written.
  explicit App(const AppOptions& options);

  void Step(float seconds) { engine_.Step(seconds); }

 private:
  Engine engine_;
};
