/*
 * Drives a level from outside through the predicates handed to RunUntil, which both act on the
 * game and say whether it is over. Two kinds of player share that scheme: one clears whatever
 * blocks the level and then hands over to a bot chosen by scene name, the other only gets the
 * level started and afterwards touches nothing but offers, if told to decline them. Both note the
 * scene they begin in, because leaving it is how a lesson's end is recognised.
 */
#include "playtest/autoplay.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/kit/tags.h"
#include "engine/scene/time.h"
#include "playtest/bots/lesson_bot.h"
#include "playtest/bots/maze_bot.h"
#include "playtest/bots/night_bot.h"
#include "playtest/bots/red_light_bot.h"
#include "playtest/bots/run_bot.h"

namespace {

// Null means that no bot plays the scene; CanAutoplay and Autoplay both rest on that.
std::unique_ptr<Bot> MakeBot(const std::string& scene) {
  if (scene == "GamePlayMenu") return MakeNightBot();
  if (scene == "TutorialScene") return MakeLessonBot();
  if (scene == "RunModeScene") return MakeRunBot();
  if (scene == "RedGreenLightModeScene") return MakeRedLightBot();
  if (scene == "MazeEscapeModeScene") return MakeMazeBot();
  return nullptr;
}

bool IsAnyShowing(const Driver& driver, std::initializer_list<const char*> screens) {
  return std::ranges::any_of(screens, [&](const char* screen) { return driver.IsShowing(screen); });
}

// Empty while the level is still undecided. A win popup is looked for first, so it counts even if
// the lose popup shows too.
std::optional<std::string> Result(const Driver& driver, const std::string& firstScene) {
  if (IsAnyShowing(driver, {"VictoryPopup", "WinModeRunTopDownPopup", "VictoryChallengePopup"})) return "win";
  if (driver.IsShowing("LosePopup")) return "lose";
  if (firstScene == "TutorialScene" && driver.Scene() != firstScene) return "lesson";
  return std::nullopt;
}

// Where the first push starts the level, rather than a tap.
constexpr char kDragToStart[] = "DRAG TO MOVE";

bool IsShopShowing(const Driver& driver) {
  return IsAnyShowing(
      driver, {"SkillPopup", "ShopBoosterRunModePopup", "ShopBoosterRglModePopup", "ShopBoosterMazeEscapeModePopup"});
}

// Deals with whatever stands between the player and the level. Returns whether there was anything.
bool HandleInterruption(Driver& driver) {
  // An ad is dealt with before any popup, and only one thing a call, so stacked interruptions take
  // several calls to clear.
  if (driver.CanTap("closeAd")) {
    driver.WatchAd();
  } else if (IsAnyShowing(driver, {"RevivePopup", "MoreTimePopup"})) {
    driver.TapTagged(kit::kVideoButtonTag);
  } else if (IsShopShowing(driver)) {
    driver.TapTagged(kit::kCloseButtonTag);
  } else {
    return false;
  }
  return true;
}

// Declines the revive or more-time offer that shows, by its skip button once that can be tapped. Returns whether one
// was showing.
bool DeclineOffer(Driver& driver) {
  if (!IsAnyShowing(driver, {"RevivePopup", "MoreTimePopup"})) return false;
  for (const char* decline : {"btnNoThanks", "closeButton"}) {
    // If neither button can be tapped yet, nothing is tapped but the answer is still true, so the
    // caller waits and tries again at its next check.
    if (!driver.CanTap(decline)) continue;
    driver.Tap(decline);
    break;
  }
  return true;
}

std::string StandIdle(Driver& driver, float seconds, bool declineOffers) {
  const std::string scene = driver.Scene();
  bool tappedToPlay = false;
  std::optional<std::string> result;
  driver.RunUntil(
      [&] {
        result = Result(driver, scene);
        if (result) return true;
        // Declining comes before the test of tappedToPlay, so offers are still turned down after
        // the level has started, while shops and start buttons are then left alone.
        if ((declineOffers && DeclineOffer(driver)) || tappedToPlay) return false;
        if (IsShopShowing(driver)) {
          driver.TapTagged(kit::kCloseButtonTag);
        } else if (driver.HasText(kDragToStart)) {
          driver.PressKey("Right");
        } else {
          for (const char* start : {"tapToPlayButton", "tapToPlayEventTrigger"}) {
            if (!driver.CanTap(start)) continue;
            driver.Tap(start);
            tappedToPlay = true;
          }
        }
        return false;
      },
      seconds);
  // Without a result in time, the names of the showing screens tell where the game got stuck.
  return result.value_or(fmt::format("waiting at {}", fmt::join(driver.Screens(), ", ")));
}

}  // namespace

bool CanAutoplay(const Driver& driver) { return MakeBot(driver.Scene()) != nullptr; }

std::string Autoplay(Driver& driver, float seconds) {
  const std::unique_ptr<Bot> bot = MakeBot(driver.Scene());
  if (!bot) throw DriverError("there is nothing to play in " + driver.Scene());
  return Autoplay(driver, *bot, seconds);
}

std::string Autoplay(Driver& driver, Bot& bot, float seconds) {
  const std::string scene = driver.Scene();
  std::optional<std::string> result;
  driver.RunUntil(
      [&] {
        result = Result(driver, scene);
        // The order matters: a decided level gets no more input, and the bot plays only when
        // nothing was in the way and the starting scene is still current.
        if (!result && !HandleInterruption(driver) && driver.IsInScene(scene)) bot.Play(driver);
        return result.has_value();
      },
      seconds);
  // Play can return with a touch still down, so it is lifted however the run ended.
  driver.Up();
  return result.value_or("timeout");
}

std::string PlayIdle(Driver& driver, float seconds) { return StandIdle(driver, seconds, false); }

std::string PlayIdleDecliningOffers(Driver& driver, float seconds) { return StandIdle(driver, seconds, true); }
