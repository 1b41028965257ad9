/*
 * Writes the files that a launch reads, and owns the launch through `game`, one at a time. The
 * save editors and Launch end the running game first, so references into it are dead after such a
 * call.
 */
#include "support/play_test.h"

#include "app/build_info.h"
#include "engine/base/files.h"
#include "game/core/data/game_data.h"
#include "playtest/saves.h"
#include "support/event_log.h"

void PlayTest::SetRemote(const std::string& key, const std::string& fields) {
  static const Json kDefaults = Json::Parse(*ReadFile(std::string(kSourceAssetsDir) + "/config/remote_defaults.json"));
  // Calls for one key add up: {"a": 1} and then {"b": 2} leave both fields changed, because the
  // second starts from the first's record and not from the default.
  Json record = remote_.Find(key) ? remote_[key] : kDefaults[key];
  const Json changes = Json::Parse(fields);
  for (const std::string& field : changes.Keys()) record.Set(field, changes[field]);
  // The file is rewritten whole from remote_, which keeps the records of the other keys.
  WriteFile(dataDir / "remote-config.json", remote_.Set(key, record).Dump());
}

void PlayTest::SetServices(const std::string& json) { WriteFile(dataDir / "services.json", json); }

void PlayTest::EditSave(const std::function<void(GameData&)>& edit) {
  game.reset();
  ::EditSave(options, edit);
}

void PlayTest::MakeVeteran(const std::function<void(GameData&)>& edit) {
  game.reset();
  ::MakeVeteran(options, edit);
}

void PlayTest::Launch() {
  // Without this, make_unique would build the new application while the old one still lived on the
  // same data folder.
  game.reset();
  game = std::make_unique<Driver>(options, std::getenv("PIMBOLO_WATCH") != nullptr);
}

void PlayTest::LaunchToHome() {
  Launch();
  game->UntilScene("HomeScene");
}

GameData& PlayTest::Save() { return *GameData::Instance(); }

std::vector<Json> PlayTest::Events(const std::string& name, const std::string& sink) const {
  std::vector<Json> events;
  for (const Json& event : ReadEvents(dataDir.Path(), sink)) {
    if (event["event"] == Json(name)) events.push_back(event["params"]);
  }
  return events;
}
