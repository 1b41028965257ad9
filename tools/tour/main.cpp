// Walks through every screen, popup and mode of the game at one size and saves a picture of each, to be looked at.
// scripts/tour runs it at every size that matters and lays the pictures of each size out on a sheet.

#include <fmt/format.h>

#include <filesystem>
#include <iostream>

#include "app/build_info.h"
#include "app/options.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "game/core/data/game_data.h"
#include "game/core/run_state.h"
#include "game/core/screens/base_ui.h"
#include "game/night/hud/game_play_menu.h"
#include "game/night/objectives/stations.h"
#include "game/results/win_popup_controller.h"
#include "playtest/autoplay.h"
#include "playtest/saves.h"

namespace {

constexpr std::string_view kUsage = "usage: tour [--size WxH] [--seed N] [--no-banner] FOLDER [ONLY]\n";
// ONLY picks the stops whose names contain it.
constexpr int kRunMode = 4, kRedLightMode = 5, kMazeMode = 6, kRoomRace = 3, kTaskNight = 1;
constexpr const char* kModeNames[] = {"chicks", "shift", "drops", "race", "run", "red-light", "maze"};
constexpr int kPlenty = 500;        // Diamonds, enough for any fee.
constexpr float kSettle = 1.2f;     // A screen has come in and its first things have begun.
constexpr float kMostSettling = 8;  // Longer than anything of a screen takes to come in.
constexpr int kBotTries = 3;        // Seeds for a stop that needs a night won.
constexpr int kMarkersShow = 18;    // Seconds left on a night's clock: its objectives' markers are out.

using Edit = std::function<void(GameData&)>;

// A screen that a stop opens, and the button that comes in last, a little after the rest.
struct Visit {
  eUIName screen;
  ScreenArgs args;
  std::string wayOut;
};

class Tour;
void Lesson(Tour& tour, Driver& game, int night);

class Tour {
 public:
  Tour(AppOptions options, std::filesystem::path folder, bool banner, std::string only)
      : options_(std::move(options)), folder_(std::move(folder)), banner_(banner), only_(std::move(only)) {}

  // Each stop starts from a launch of its own, so that one that goes wrong spoils nothing after it. A stop that needs
  // the bot to win a night has a few seeds to do it in, as the bot doesn't win every night.
  void Stop(const std::string& name, const std::function<void()>& visit, int tries = 1) {
    if (name.find(only_) == std::string::npos) return;
    for (attempt_ = 0; attempt_ < tries; ++attempt_) {
      taken_.clear();
      try {
        return visit();
      } catch (const std::exception& error) {
        const bool last = attempt_ + 1 == tries;
        std::cerr << fmt::format("tour: {} {}, seed {}: {}\n", last ? "missed" : "retrying", name, Seed(),
                                 error.what());
        if (last) break;
        for (const std::filesystem::path& picture : taken_) std::filesystem::remove(picture);
        pictures_ -= std::ssize(taken_);
      }
    }
    missed_.push_back(name);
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
    if (shopShot) Shot(shopShot, "closeButton");
    if (driver.RunUntil([&] { return driver.CanTap("closeButton"); }, 5)) driver.Tap("closeButton");
    driver.Wait(2);
    return driver;
  }

  // The screens once they have come to rest, and the named way out has come in, where it waits a little.
  void Shot(const std::string& name, const std::string& wayOut = "") {
    if (!wayOut.empty()) driver_->UntilButton(wayOut, kMostSettling);
    Settle();
    Moment(name);
  }
  // The screens once their clips have played, while what the clips set going may still move: for a popup that
  // works itself a second after it opens, whose picture would otherwise show it closing.
  void Opened(const std::string& name) {
    Settle(false);
    Moment(name);
  }
  // Whatever moves at this moment, as it is.
  void Moment(const std::string& name) {
    taken_.push_back(folder_ / (name + ".png"));
    driver_->Shot(taken_.back().string());
    ++pictures_;
  }
  void Push(eUIName screen, const ScreenArgs& args = {}) { CanvasManager::Instance()->Push(screen, args); }
  const std::vector<std::string>& Missed() const { return missed_; }
  int Pictures() const { return pictures_; }

 private:
  Driver& Start(const std::optional<Edit>& edit) {
    driver_.reset();
    const std::filesystem::path data = folder_ / ".data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    WriteFile(data / "remote-config.json", RemoteConfig().Dump());
    AppOptions options = options_;
    options.seed = Seed();
    options.dataDir = data.string();
    if (edit) MakeVeteran(options, *edit);
    driver_ = std::make_unique<Driver>(options);
    return *driver_;
  }

  // Until nothing of the screens that show is still on its way in: no clip of a popup playing, nothing growing,
  // sliding or filling, and no curtain still lifting off a popup that its scene opens with. A picture taken sooner
  // shows what no player sees for long. Not `untilArrived`: only the clips and the curtain.
  void Settle(bool untilArrived = true) {
    driver_->Step();  // What was just pushed begins.
    std::string moving;
    const auto still = [&] {
      moving = driver_->IsInScene(driver_->Scene()) ? "" : "the curtain";
      for (const Ref<BaseUI>& screen : CanvasManager::Instance()->Showing()) {
        if (!moving.empty()) break;
        for (const Ref<Animator>& clip : screen->GetObject().GetAllInChildren<Animator>()) {
          if (clip->IsPlaying()) moving = clip->GetObject().name;
        }
        if (!untilArrived || !moving.empty()) continue;
        if (const Ref<Object> arriving = Tween::Arriving(screen->GetObject())) moving = arriving->name;
      }
      return moving.empty();
    };
    if (!driver_->RunUntil(still, kMostSettling)) throw DriverError(moving + " never came to rest");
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
  int Seed() const { return *options_.seed + attempt_; }

  std::vector<std::string> missed_;
  int pictures_ = 0;
  int attempt_ = 0;
  // By this attempt at a stop.
  std::vector<std::filesystem::path> taken_;
};

void NewPlayer(Tour& tour) {
  tour.Stop(
      "story",
      [&] {
        Driver& game = tour.Fresh();
        game.Wait(0.6f);
        tour.Moment("00-splash");
        game.UntilScene("CutScene");
        for (int page = 1; page <= 4; ++page) {
          game.Wait(page == 1 ? 1.5f : 4);
          tour.Moment(fmt::format("01-story-{}", page));
        }
        game.UntilScreen("FirstEditProfilePopup", 60);
        tour.Shot("02-profile");
        game.TapWhenReady("okButton");
        Lesson(tour, game, 0);
        game.UntilScreen("VictoryPopup");
        tour.Shot("03-lesson-1-first-win");
        game.TapWhenReady("noThanksButton");
        game.UntilScene("HomeScene");
        tour.Shot("04-home-first");
      },
      kBotTries);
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
  tour.Moment(stem + "-playing");
  if (Autoplay(game) != "lesson") throw DriverError("the lesson did not end");
  game.UntilScene("GamePlayMenu", 60);
  tour.Shot(stem + "-night");
  Autoplay(game);
}

void Home(Tour& tour) {
  tour.Stop("home", [&] { tour.Veteran(), tour.Shot("10-home"); });
  const std::vector<Visit> popups = {
      {eUIName::SkinPopup},
      {eUIName::PetPopup},
      {eUIName::SpinPopup, {true}},
      {eUIName::ChallengePopup},
      {eUIName::SettingPopup, {true}},
      {eUIName::HowToRescuePopup},
      {eUIName::DailyRewardPopup},
      {eUIName::NotEnoughCoinPopup, {true}},
      {eUIName::NotEnoughCoinPopup, {false}},
      {eUIName::NewSkinPopup, {}, "closeButton"},
      {eUIName::NewPetPopup, {1}, "closeButton"},
      {eUIName::ChildrenPopup},
  };
  int index = 0;
  for (const Visit& visit : popups) {
    const std::string name = fmt::format("11-{:02}-{}", index++, NameOf(visit.screen));
    tour.Stop(name, [&] {
      tour.Veteran();
      tour.Push(visit.screen, visit.args);
      tour.Shot(name, visit.wayOut);
    });
  }
  tour.Stop(
      "challenge",
      [&] {
        Driver& game = tour.Veteran([](GameData& save) { save.SetDiamond(kPlenty); });
        game.TapWhenReady("challengeModeButton");
        game.Wait(1);
        tour.Moment("13-challenge-draw-spinning");
        game.UntilButton("playButton");
        tour.Shot("13-challenge-draw");
        game.Tap("playButton");
        game.RunUntil([&] { return game.CanTap("closeAd"); }, 3);
        if (game.CanTap("closeAd")) game.WatchAd();
        game.Wait(3);
        if (game.CanTap("closeButton")) game.Tap("closeButton");
        if (Autoplay(game) != "win") throw DriverError("the bot lost the challenge's first step");
        tour.Shot("13-challenge-step-won");
      },
      kBotTries);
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

// The victory popup's moments, each once it has come in: the skin bar, its fill, the claim and the way out. Every
// third win the new skin's offer comes between, and its close brings the claim.
void VictorySteps(Tour& tour, Driver& game, const std::string& stem) {
  const auto& popup = *WinPopupController::Instance();
  game.RunUntil([&] { return popup.skinCompleteProgress->IsActiveInScene(); }, kMostSettling);
  tour.Shot(stem + "-1-skin-bar");
  if (game.RunUntil([&] { return game.IsShowing("NewSkinPopup"); }, 3)) tour.Shot(stem + "-2-new-skin", "closeButton");
  // Past the offer, and the shop that its close may open.
  const auto claimShows = [&] {
    if (game.CanTap("closeButton")) game.Tap("closeButton");
    return game.CanTap("rewardCoinButton") || game.CanTap("rewardCoinButtonWithDiamond");
  };
  if (!game.RunUntil(claimShows)) throw DriverError("no claim button");
  tour.Shot(stem + "-3-claim");
  game.UntilButton("noThanksButton");
  tour.Shot(stem + "-4-no-thanks");
}

void Modes(Tour& tour) {
  for (int mode = 0; mode < 7; ++mode) {
    const std::string stem = fmt::format("2{}-{}", mode, kModeNames[mode]);
    tour.Stop(
        stem,
        [&] {
          Driver& game = tour.Playing(mode, {}, (stem + "-0-boosters").c_str());
          tour.Moment(stem + "-1-start");
          Autoplay(game, 12);
          tour.Moment(stem + "-2-playing");
          const std::string result = Autoplay(game);
          const bool ranked = mode == kRoomRace && result == "win";
          tour.Shot(fmt::format("{}-3-{}", stem, result), ranked ? "noThanksButton" : "");
          if (result != "win") throw DriverError("the bot did not win the night: " + result);
          if (mode != kRoomRace) VictorySteps(tour, game, stem + "-3-win");
        },
        kBotTries);
  }
  tour.Stop("20-chicks-markers", [&] {
    Driver& game = tour.Playing(0);
    GamePlayMenu::Instance()->currentTimeCountdown = kMarkersShow;
    game.Wait(1.5f);
    tour.Moment("20-chicks-2-markers");
  });
  // The third win fills the skin bar; the third game since the last diamond claim offers one.
  const std::vector<std::pair<std::string, Edit>> wins = {
      {"27-win-third", [](GameData& save) { save.SetProgressSkinVictoryCurrentCount(2); }},
      {"28-win-diamond-claim", [](GameData& save) { save.SetCountWinShowMoreDiamond(2); }},
  };
  for (const auto& [name, edit] : wins) {
    tour.Stop(
        name,
        [&] {
          Driver& game = tour.Playing(0, edit);
          if (const std::string result = Autoplay(game); result != "win") {
            throw DriverError("the bot did not win the night: " + result);
          }
          tour.Shot(name + "-0");
          VictorySteps(tour, game, name);
        },
        kBotTries);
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
  const std::vector<Visit> ends = {{eUIName::LosePopup},
                                   {eUIName::RevivePopup, {}, "btnNoThanks"},
                                   {eUIName::MoreTimePopup, {}, "closeButton"},
                                   {eUIName::SettingPopup, {false}}};
  for (const Visit& visit : ends) {
    const std::string name = fmt::format("30-night-{}", NameOf(visit.screen));
    tour.Stop(name, [&] {
      tour.Playing(0);
      tour.Push(visit.screen, visit.args);
      tour.Shot(name, visit.wayOut);
    });
  }
  for (const int mode : {kRunMode, kRedLightMode, kMazeMode}) {
    const std::string name = fmt::format("31-mode-{}-lose", mode);
    tour.Stop(name, [&] {
      Driver& game = tour.Playing(mode);
      tour.Push(eUIName::LosePopup);
      game.Wait(kSettle);
      tour.Moment(name + "-fright");  // The monster that caught the player leaps out before the popup shows.
      game.Wait(4);
      tour.Shot(name);
    });
  }
}

void Tasks(Tour& tour) {
  for (const MissionIngameName task : ValuesOf<MissionIngameName>()) {
    if (task == MissionIngameName::None) continue;
    const std::string name = fmt::format("40-task-{}", NameOf(task));
    // A monster that comes by closes a task popup, so a night where one came before the picture gets another seed.
    // Most task popups work themselves a second after they open, so the picture is taken as they have opened.
    tour.Stop(
        name,
        [&] {
          Driver& game = tour.Playing(kTaskNight);
          const std::size_t screens = game.Screens().size();
          OpenTaskPopup(task);
          tour.Opened(name);
          if (game.Screens().size() <= screens) throw DriverError("the task popup closed before its picture");
        },
        kBotTries);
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
  std::cout << fmt::format("{} pictures", tour.Pictures());
  if (!tour.Missed().empty()) std::cout << fmt::format("; missed {}", fmt::join(tour.Missed(), ", "));
  std::cout << "\n";
  return tour.Missed().empty() && Failures::Count() == 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "tour: " << error.what() << "\n";
  return 1;
}
