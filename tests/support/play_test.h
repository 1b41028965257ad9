#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/json.h"
#include "game/core/screens/base_ui.h"
#include "playtest/autoplay.h"
#include "support/temp_dir.h"

class GameData;

// A scenario: the real application in an empty data folder of its own, played by touch through `game`.
// Set PIMBOLO_WATCH=1 to see it in a window, and PIMBOLO_TEST_LOG=1 for the log.
class PlayTest : public testing::Test {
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
  // A scenario plays by touch. Where touch alone would need minutes of play or luck to reach the situation that a test
  // is about, the test stages it through these verbs and no other way; docs/playtest.md says what each is for. Each
  // takes effect at once, and the game goes on from there in the next frame.

  // Brings a figure on stage where it is, or at that world point.
  template <class T>
  static T& BringOn(T& figure) {
    figure.SetActive(true);
    return figure;
  }
  template <class T>
  static T& Place(T& figure, Vec2 at) {
    figure.SetPosition(at);
    return BringOn(figure);
  }
  // Takes a figure off stage.
  template <class T>
  static void SendOff(T& figure) {
    figure.SetActive(false);
  }
  // Opens a screen that the game opens only after long play, with the arguments that the game would give it.
  static Ref<BaseUI> Show(eUIName screen, const ScreenArgs& args = {});
  // Sets a value that only long play or luck would bring about: a clock, a count, a flag, a kind of monster.
  template <class T, class V>
  static void Rig(T& value, V to) {
    value = std::move(to);
  }
  // Runs what the game or the engine would run, where no touch leads to it.
  static void Call(const std::function<void()>& rule) { rule(); }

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
