#pragma once

#include <gmock/gmock.h>

#include "engine/scene/engine.h"
#include "game/core/data/game_data.h"
#include "platform/desktop/desktop.h"
#include "support/temp_dir.h"

// The application's persistent managers on the desktop platform, in an empty scene instead of the splash. A test
// prepares the data folder, calls Launch, and may call it again to quit and come back.
class ServicesTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  // Returns once the remote records have been read. `adjust` runs before the managers exist, to change the settings or
  // to put a double into the platform.
  void Launch(const std::function<void()>& adjust = {});
  void Step(int frames = 1);
  void RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

  void Put(const std::string& file, std::string_view bytes);
  void SetRemote(std::string_view json) { Put("remote-config.json", json); }
  // As DescribeEvent gives them.
  std::vector<std::string> Events(const std::string& sink = "analytics") const;

  // The topmost object of that name that a finger could press.
  static Ref<Object> Tappable(const std::string& name);
  void Tap(const std::string& name);
  static GameData& Data() { return *GameData::Instance(); }

  TempDir folder;
  DateTime date = DateTime::From(2026, 3, 14, 12);
  std::string version = "1.0.0";

 private:
  std::optional<Engine> engine_;
};
