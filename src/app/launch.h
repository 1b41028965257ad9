#pragma once

#include <memory>

#include "app/app.h"
#include "engine/render/display.h"

// A game started in its window, with sound, and played up to its first frame: ready for the window's loop.
struct Launch {
  std::unique_ptr<App> app;
  std::unique_ptr<Display> display;  // After the app, so that it closes first.
};

// Opening the window and its renderer takes as long as the rest of a start put together, so the app is made and takes
// its first step, which loads the first scene, and that scene's art and the window's icon are rasterised, on another
// thread meanwhile, on the pages that the screen calls for, which this thread settles first. Only this thread touches
// the window; the other touches neither it nor the sound device, which opens once the app is made. Throws what either
// throws.
Launch LaunchInWindow(const AppOptions& options, const DisplayOptions& window);
