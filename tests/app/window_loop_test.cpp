#include "app/window_loop.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "engine/render/display.h"
#include "engine/scene/time.h"
#include "support/temp_dir.h"

// A window that can't be seen, as the offscreen one never can, is neither stepped nor drawn, as a phone pauses an app
// in the background.
TEST(WindowLoop, AHiddenWindowNeitherPlaysNorDraws) {
  const TempDir folder;
  App app({.dataDir = folder.Path(), .seed = 1});
  Display display({.offscreen = true});
  ASSERT_FALSE(display.IsShown());
  WindowLoop loop(app, display);
  const int64_t frame = Time::Frame();
  EXPECT_FALSE(loop.RunFrame());
  EXPECT_EQ(Time::Frame(), frame);
}
