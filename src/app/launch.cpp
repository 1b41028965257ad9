#include "app/launch.h"

#include <future>

#include "engine/audio/audio.h"

namespace {

// What the other thread has ready by the time the window is open.
struct Started {
  std::unique_ptr<App> app;
  std::unique_ptr<Renderer> firstScene;
  Bitmap icon;
};

// The first scene's art, rasterised at the screen size the app was given: the window's first frame then only copies
// it, unless the window turns out to want other pages or sizes, in which case it is drawn again as usual.
std::unique_ptr<Renderer> DrawFirstScene() {
  auto renderer = std::make_unique<Renderer>(Display::kLargePage);
  renderer->BuildFrame();
  renderer->Sprites().RasterizeChanges();
  return renderer;
}

}  // namespace

Launch LaunchInWindow(const AppOptions& options, const DisplayOptions& window) {
  std::future<Started> starting = std::async(std::launch::async, [&options] {
    Started started{.app = std::make_unique<App>(options)};
    started.app->Step(0);
    started.firstScene = DrawFirstScene();
    started.icon = Display::DrawIcon("ui/icons/app");
    return started;
  });
  Launch launch;
  launch.display = std::make_unique<Display>(window);
  Started started = starting.get();
  launch.app = std::move(started.app);
  launch.display->Adopt(std::move(started.firstScene));
  Audio::OpenDevice();
  launch.display->SetIcon(started.icon);
  return launch;
}
