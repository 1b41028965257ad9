#include "app/launch.h"

#include <future>

#include "engine/audio/audio.h"

Launch LaunchInWindow(const AppOptions& options, const DisplayOptions& window) {
  std::future<std::unique_ptr<App>> starting = std::async(std::launch::async, [&options] {
    auto app = std::make_unique<App>(options);
    app->Step(0);
    return app;
  });
  Launch launch;
  launch.display = std::make_unique<Display>(window);
  launch.app = starting.get();
  Audio::OpenDevice();
  launch.display->SetIcon("ui/icons/app");
  return launch;
}
