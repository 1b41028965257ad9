/*
 * Builds an engine with the managers on top of a data folder, and drives it by frames and made-up
 * touches. Files put into the folder before Launch are there for the managers to read. Tap presses
 * the button that Tappable finds, and Events reads back what the analytics wrote to the folder.
 */
#include "support/services_test.h"

#include "app/build_info.h"
#include "content/content.h"
#include "content/core/managers.h"
#include "engine/base/files.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "support/event_log.h"

void ServicesTest::Launch(const std::function<void()>& adjust) {
  constexpr int kFramesToReadRemote = 8;
  // Quits the earlier launch, if there was one; the folder keeps its files for the next.
  engine_.reset();
  engine_.emplace(EngineOptions{.assetDirs = {kSourceAssetsDir, kBakedAssetsDir}, .date = date});
  InstallDesktopPlatform({folder.Path(), version});
  RegisterContent();
  // Has to follow the platform's installation, which would otherwise replace a double that
  // `adjust` puts in.
  if (adjust) adjust();
  Instantiate("Managers", BuildManagers);
  Step(kFramesToReadRemote);
}

void ServicesTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(kFrame);
}

void ServicesTest::Put(const std::string& file, std::string_view bytes) {
  ASSERT_TRUE(WriteFile(folder / file, bytes));
}

std::vector<std::string> ServicesTest::Events(const std::string& sink) const {
  std::vector<std::string> events;
  for (const Json& event : ReadEvents(folder.Path(), sink)) events.push_back(DescribeEvent(event));
  return events;
}

// Null when no button of that name can be reached, which Tap reports as a test failure.
Ref<Object> ServicesTest::Tappable(const std::string& name) {
  for (const Ref<Button>& button : World::Current().FindAll<Button>()) {
    Object& object = button->GetObject();
    if (object.name == name && PointerRouter::IsReachable(object)) return object;
  }
  return nullptr;
}

void ServicesTest::Tap(const std::string& name) {
  const Ref<Object> button = Tappable(name);
  ASSERT_TRUE(button) << name << " can't be tapped";
  // Press and release are both fed before the frame below runs, so the whole tap falls into one
  // step.
  for (Touch::Phase phase : {Touch::Phase::Down, Touch::Phase::Up}) {
    Input::Current().FeedTouch({.phase = phase, .pixel = PointerRouter::CenterPixel(*button)});
  }
  Step();
}
