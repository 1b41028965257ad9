#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/json.h"
#include "game/core/screens/base_ui.h"
#include "playtest/autoplay.h"
#include "support/staging.h"
#include "support/temp_dir.h"

class GameData;

// A scenario: the real application in an empty data folder of its own, played by touch through `game`.
// Set PIMBOLO_WATCH=1 to see it in a window, and PIMBOLO_TEST_LOG=1 for the log.
class PlayTest : public testing::Test, public Staging {
 protected:
  // --- Before a launch ---

  // Adds to what the remote configuration answers. The record starts as its default, so name only what differs:
  // SetRemote("GameRemote", R"({"NoInternetBlock": true})").
  void SetRemote(const std::string& key, const std::string& fields);
  void SetServices(const std::string& json);
  // Prepares the saves in a launch of their own.
  void EditSave(const std::function<void(GameData&)>& edit);
  // Someone past the story, the profile and the lessons, with every mode unlocked and played once; then `edit`.
  void MakeVeteran(const std::function<void(GameData&)>& edit = {});

  // --- Launching. Each ends the launch before it. ---

  void Launch();
  void LaunchToHome();
  // From home, until the mode's scene shows.
  void StartMode(int mode) { game->StartMode(mode); }

  // --- Staging ---
  // A scenario plays by touch. What it can't reach by touch in a few seconds it stages with the verbs of `Staging`
  // (support/staging.h), and in no other way.

  // --- Looking ---

  static GameData& Save();
  // The parameters of this launch's analytics events of that name.
  std::vector<Json> Events(const std::string& name, const std::string& sink = "analytics") const;

  TempDir dataDir;
  AppOptions options{.dataDir = dataDir.Path(), .seed = 1, .date = DateTime::From(2026, 3, 14, 12)};
  std::unique_ptr<Driver> game;

 private:
  Json remote_ = Json::Object();
};
