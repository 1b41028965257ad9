#include "app/launch.h"

#include <future>
#include <optional>

#include "engine/audio/audio.h"

namespace {

// What the other thread has ready by the time the window is open.
struct Started {
  std::unique_ptr<App> app;
  std::unique_ptr<Renderer> firstScene;
  Bitmap icon;
};

// The first scene's art, rasterised at the screen size the app was given, on the pages that the window will have: the
// window's first frame then only copies it, unless the window turns out to want other sizes, in which case it is drawn
// again as usual.
std::unique_ptr<Renderer> DrawFirstScene(int pageSize) {
  auto renderer = std::make_unique<Renderer>(pageSize);
  renderer->BuildFrame();
  renderer->Sprites().RasterizeChanges();
  return renderer;
}

}  // namespace

Launch LaunchInWindow(const AppOptions& options, const DisplayOptions& window) {
  std::promise<int> pageSize;
  std::future<Started> starting = std::async(std::launch::async, [&options, pages = pageSize.get_future()]() mutable {
    Started started{.app = std::make_unique<App>(options)};
    started.app->Step(0);
    started.firstScene = DrawFirstScene(pages.get());
    started.icon = Display::DrawIcon("ui/icons/app");
    return started;
  });
  // Started once, for the page size and then the window.
  std::optional<Display::Video> video;
  try {
    video.emplace(window.offscreen);
    pageSize.set_value(Display::PageSizeFor(window));
  } catch (...) {
    pageSize.set_exception(std::current_exception());
    throw;
  }
  Launch launch;
  launch.display = std::make_unique<Display>(window);
  video.reset();
  Started started = starting.get();
  launch.app = std::move(started.app);
  launch.display->Adopt(std::move(started.firstScene));
  Audio::OpenDevice();
  launch.display->SetIcon(started.icon);
  return launch;
}
