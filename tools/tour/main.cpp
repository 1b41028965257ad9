// Walks through every screen, popup and mode of the game at one size and saves a picture of each, to be looked at.
// scripts/tour runs it at every size that matters and lays the pictures of each size out on a sheet.

#include <fmt/format.h>

#include <filesystem>
#include <iostream>

#include "app/build_info.h"
#include "app/options.h"
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "game/core/data/game_data.h"
#include "game/core/run_state.h"
#include "game/core/screens/base_ui.h"
#include "game/night/objectives/stations.h"
#include "playtest/autoplay.h"
#include "playtest/saves.h"

namespace {

constexpr std::string_view kUsage = "usage: tour [--size WxH] [--seed N] [--no-banner] FOLDER [ONLY]\n";
// ONLY picks the stops whose names contain it.
constexpr int kRunMode = 4, kRedLightMode = 5, kMazeMode = 6, kRoomRace = 3, kTaskNight = 1;
constexpr const char* kModeNames[] = {"chicks", "shift", "drops", "race", "run", "red-light", "maze"};
constexpr int kPlenty = 500;     // Diamonds, enough for any fee.
constexpr float kSettle = 1.2f;  // A popup has sprung open and its first things have come in.

using Edit = std::function<void(GameData&)>;

class Tour;
void Lesson(Tour& tour, Driver& game, int night);

class Tour {
 public:
  Tour(AppOptions options, std::filesystem::path folder, bool banner, std::string only)
      : options_(std::move(options)), folder_(std::move(folder)), banner_(banner), only_(std::move(only)) {}

  // Each stop starts from a launch of its own, so that one that goes wrong spoils nothing after it.
  void Stop(const std::string& name, const std::function<void()>& visit) {
    if (name.find(only_) == std::string::npos) return;
    try {
      visit();
    } catch (const std::exception& error) {
      std::cerr << "tour: " << name << ": " << error.what() << "\n";
      ++missed_;
    }
  }

  // A new player, from the splash on.
  Driver& Fresh() { return Start(std::nullopt); }
  // Someone past the lessons, at home.
  Driver& Veteran(const Edit& edit = {}) {
    Driver& driver = Start(edit);
    driver.UntilScene("HomeScene");
    driver.Wait(kSettle);
    return driver;
  }
  // A veteran in that mode, its booster shop closed and the play begun.
  Driver& Playing(int mode, const Edit& edit = {}, const char* shopShot = nullptr) {
    Driver& driver = Veteran(edit);
    driver.StartMode(mode);
    driver.Wait(kSettle);
    if (shopShot) Shot(shopShot);
    if (driver.RunUntil([&] { return driver.CanTap("closeButton"); }, 5)) driver.Tap("closeButton");
    driver.Wait(2);
    return driver;
  }

  void Shot(const std::string& name) { driver_->Shot((folder_ / (name + ".png")).string()); }
  void Push(eUIName screen, const ScreenArgs& args = {}) {
    CanvasManager::Instance()->Push(screen, args);
    driver_->Wait(kSettle);
  }
  int Missed() const { return missed_; }

 private:
  Driver& Start(const std::optional<Edit>& edit) {
    driver_.reset();
    const std::filesystem::path data = folder_ / ".data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    WriteFile(data / "remote-config.json", RemoteConfig().Dump());
    AppOptions options = options_;
    options.dataDir = data.string();
    if (edit) MakeVeteran(options, *edit);
    driver_ = std::make_unique<Driver>(options);
    return *driver_;
  }

  // The shipped defaults, with the banner on in the menus and the levels, or off everywhere.
  Json RemoteConfig() const {
    const Json defaults = Json::Parse(*ReadFile(std::string(kSourceAssetsDir) + "/config/remote_defaults.json"));
    Json ads = defaults["api_infor"];
    Json game = defaults["GameRemote"];
    ads.Set("IsUseBanner", Json(banner_));
    game.Set("ShowBannerIngame", Json(banner_));
    Json remote = Json::Object();
    remote.Set("api_infor", ads);
    remote.Set("GameRemote", game);
    return remote;
  }

  AppOptions options_;
  std::filesystem::path folder_;
  bool banner_;
  std::string only_;
  std::unique_ptr<Driver> driver_;
  int missed_ = 0;
};

void NewPlayer(Tour& tour) {
  tour.Stop("story", [&] {
    Driver& game = tour.Fresh();
    game.Wait(0.6f);
    tour.Shot("00-splash");
    game.UntilScene("CutScene");
    for (int page = 1; page <= 4; ++page) {
      game.Wait(page == 1 ? 1.5f : 4);
      tour.Shot(fmt::format("01-story-{}", page));
    }
    game.UntilScreen("FirstEditProfilePopup", 60);
    game.Wait(kSettle);
    tour.Shot("02-profile");
    game.TapWhenReady("okButton");
    Lesson(tour, game, 0);
    game.UntilScreen("VictoryPopup");
    game.Wait(kSettle);
    tour.Shot("03-lesson-1-first-win");
    game.TapWhenReady("noThanksButton");
    game.UntilScene("HomeScene");
    game.Wait(kSettle);
    tour.Shot("04-home-first");
  });
  for (int night = 1; night < 3; ++night) {
    tour.Stop(fmt::format("lesson {}", night + 1), [&] {
      Driver& game = tour.Veteran([night](GameData& save) {
        LevelPlayInfoData& record = save.GetLevelPlayInfoDataWithOrder(night);
        record.playCount = 0;
        save.SetLevelPlayInfoData(record);
      });
      game.StartMode(night);
      Lesson(tour, game, night);
    });
  }
}

// From its start, through the night that follows it.
void Lesson(Tour& tour, Driver& game, int night) {
  const std::string stem = fmt::format("03-lesson-{}", night + 1);
  game.UntilScene("TutorialScene", 60);
  game.Wait(2);
  tour.Shot(stem + "-start");
  Autoplay(game, 8);
  tour.Shot(stem + "-playing");
  if (Autoplay(game) != "lesson") throw DriverError("the lesson did not end");
  game.UntilScene("GamePlayMenu", 60);
  game.Wait(kSettle);
  tour.Shot(stem + "-night");
  Autoplay(game);
}

void Home(Tour& tour) {
  tour.Stop("home", [&] { tour.Veteran(), tour.Shot("10-home"); });
  const std::vector<std::pair<eUIName, ScreenArgs>> popups = {
      {eUIName::SkinPopup, {}},
      {eUIName::PetPopup, {}},
      {eUIName::SpinPopup, {true}},
      {eUIName::ChallengePopup, {}},
      {eUIName::SettingPopup, {true}},
      {eUIName::HowToRescuePopup, {}},
      {eUIName::DailyRewardPopup, {}},
      {eUIName::NotEnoughCoinPopup, {true}},
      {eUIName::NotEnoughCoinPopup, {false}},
      {eUIName::NewSkinPopup, {}},
      {eUIName::NewPetPopup, {1}},
      {eUIName::ChildrenPopup, {}},
  };
  int index = 0;
  for (const auto& [screen, args] : popups) {
    const std::string name = fmt::format("11-{:02}-{}", index++, NameOf(screen));
    tour.Stop(name, [&] {
      tour.Veteran();
      tour.Push(screen, args);
      tour.Shot(name);
    });
  }
  tour.Stop("challenge", [&] {
    Driver& game = tour.Veteran([](GameData& save) { save.SetDiamond(kPlenty); });
    game.TapWhenReady("challengeModeButton");
    game.Wait(1);
    tour.Shot("13-challenge-draw-spinning");
    game.UntilButton("playButton");
    game.Wait(kSettle);
    tour.Shot("13-challenge-draw");
    game.Tap("playButton");
    game.RunUntil([&] { return game.CanTap("closeAd"); }, 3);
    if (game.CanTap("closeAd")) game.WatchAd();
    game.Wait(3);
    if (game.CanTap("closeButton")) game.Tap("closeButton");
    if (Autoplay(game) != "win") throw DriverError("the bot lost the challenge's first step");
    game.Wait(kSettle);
    tour.Shot("13-challenge-step-won");
  });
  tour.Stop("challenge gift", [&] {
    Driver& game = tour.Veteran();
    RunState& challenge = RunState::Shared();
    challenge.isPlayChallenge = true;
    challenge.listIdModeChallenge = {0, kRoomRace, kRunMode};
    challenge.currentIndexModeChallenge = 2;
    tour.Push(eUIName::VictoryChallengePopup);
    tour.Shot("13-challenge-won");
    game.Wait(3);
    tour.Shot("13-challenge-gift");
  });
  tour.Stop("nursery", [&] {
    Driver& game = tour.Veteran([](GameData& save) {
      for (int skin = 0; skin < 4; ++skin) save.AddSkinChildren(skin);
    });
    game.TapWhenReady("childrenModeButton");
    game.UntilScene("ChildrenGamePlay");
    game.Wait(3);
    tour.Shot("12-nursery");
  });
}

void Modes(Tour& tour) {
  for (int mode = 0; mode < 7; ++mode) {
    const std::string stem = fmt::format("2{}-{}", mode, kModeNames[mode]);
    tour.Stop(stem, [&] {
      Driver& game = tour.Playing(mode, {}, (stem + "-0-boosters").c_str());
      tour.Shot(stem + "-1-start");
      Autoplay(game, 12);
      tour.Shot(stem + "-2-playing");
      const std::string result = Autoplay(game);
      game.Wait(0.5f);
      tour.Shot(fmt::format("{}-3-{}", stem, result));
      if (result != "win" || mode == kRoomRace) return;
      // The arrow sweeps, the skin bar fills, and the claim buttons spring in.
      int step = 0;
      for (const float wait : {1.9f, 0.5f, 1.6f, 0.5f, 3.f}) {
        game.Wait(wait);
        tour.Shot(fmt::format("{}-3-{}-{}", stem, result, ++step));
      }
    });
  }
  // The third win fills the skin bar; the third game since the last diamond claim offers one.
  const std::vector<std::pair<std::string, Edit>> wins = {
      {"27-win-third", [](GameData& save) { save.SetProgressSkinVictoryCurrentCount(2); }},
      {"28-win-diamond-claim", [](GameData& save) { save.SetCountWinShowMoreDiamond(2); }},
  };
  for (const auto& [name, edit] : wins) {
    tour.Stop(name, [&] {
      Driver& game = tour.Playing(0, edit);
      if (Autoplay(game) != "win") throw DriverError("the bot lost");
      for (int i = 1; i <= 5; ++i) {
        game.Wait(1.2f);
        tour.Shot(fmt::format("{}-{}", name, i));
      }
    });
  }
  tour.Stop("race talk", [&] {
    Driver& game = tour.Veteran([](GameData& save) {
      LevelPlayInfoData& record = save.GetLevelPlayInfoDataWithOrder(kRoomRace);
      record.playCount = 0;
      save.SetLevelPlayInfoData(record);
    });
    game.StartMode(kRoomRace);
    game.Wait(2);
    tour.Shot("23-race-talk-1");
    game.Wait(5);
    tour.Shot("23-race-talk-2");
  });
  tour.Stop("red light start", [&] {
    tour.Playing(kRedLightMode);
    tour.Shot("29-red-light-line");
  });
  const std::vector<std::pair<eUIName, ScreenArgs>> ends = {{eUIName::LosePopup, {}},
                                                            {eUIName::RevivePopup, {}},
                                                            {eUIName::MoreTimePopup, {}},
                                                            {eUIName::SettingPopup, {false}}};
  for (const auto& [screen, args] : ends) {
    const std::string name = fmt::format("30-night-{}", NameOf(screen));
    tour.Stop(name, [&] {
      tour.Playing(0);
      tour.Push(screen, args);
      tour.Shot(name);
    });
  }
  for (const int mode : {kRunMode, kRedLightMode, kMazeMode}) {
    const std::string name = fmt::format("31-mode-{}-lose", mode);
    tour.Stop(name, [&] {
      Driver& game = tour.Playing(mode);
      tour.Push(eUIName::LosePopup);
      tour.Shot(name + "-fright");  // The monster that caught the player leaps out before the popup shows.
      game.Wait(4);
      tour.Shot(name);
    });
  }
}

void Tasks(Tour& tour) {
  for (const MissionIngameName task : ValuesOf<MissionIngameName>()) {
    if (task == MissionIngameName::None) continue;
    const std::string name = fmt::format("40-task-{}", NameOf(task));
    tour.Stop(name, [&] {
      Driver& game = tour.Playing(kTaskNight);
      OpenTaskPopup(task);
      game.Wait(kSettle);
      tour.Shot(name);
    });
  }
}

}  // namespace

int main(int argc, char** argv) try {
  const CommandLine line = CommandLine::Parse(argc, argv, {"--no-banner"}, 2);
  if (line.operands.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  AppOptions options = line.options;
  options.seed = options.seed.value_or(1);
  options.date = DateTime::From(2026, 3, 14, 20);
  const std::filesystem::path folder = line.operands[0];
  std::filesystem::create_directories(folder);
  Tour tour(options, folder, !line.Has("--no-banner"), line.operands.size() > 1 ? line.operands[1] : "");
  NewPlayer(tour);
  Home(tour);
  Modes(tour);
  Tasks(tour);
  std::filesystem::remove_all(folder / ".data");
  return tour.Missed() == 0 && Failures::Count() == 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "tour: " << error.what() << "\n";
  return 1;
}
