/*
 * Moves the game by touch to a bare home screen, and from there into a mode. GoHome works in
 * rounds: each looks at the screen afresh, makes at most one move and waits, so no plan is carried
 * over from one move to the next. What is tried first depends on the order of the checks in
 * TakeOneStep and of the names in the tables. EnterMode calls GoHome after a failed try, so that
 * the next one starts from home.
 */
#include "support/way_home.h"

#include <fmt/format.h>

#include "content/kit/tags.h"
#include "engine/scene/time.h"
#include "playtest/autoplay.h"

namespace {

constexpr float kLongestWay = 400;
constexpr float kGlance = 0.3f;

// Best first.
constexpr const char* kWaysOut[] = {"homeButton",  "continueButton", "noThanksButton", "btnContinue", "btnFreeRevive",
                                    "btnNoThanks", "noThanks",       "acceptButton",   "skipButton"};
// For popups that have no way out but to take what they offer.
constexpr const char* kWaysOn[] = {"okButton",          "claim",      "claimSkinBtn", "getItRewardButton", "btnClose",
                                   "claimRewardButton", "retryButton"};
constexpr const char* kSettings[] = {"settingButton", "btnSetting"};

// Being in the scene is not enough: a second screen, a shop button that can't be tapped or a time
// scale other than 1 each rule it out.
bool IsHome(const Driver& driver) {
  return driver.IsInScene("HomeScene") && driver.Screens().size() == 1 && driver.CanTap("skinShopButton") &&
         Time::Scale() == 1;
}

template <size_t N>
bool TapFirstOf(Driver& driver, const char* const (&names)[N]) {
  for (const char* name : names) {
    if (!driver.CanTap(name)) continue;
    driver.Tap(name);
    return true;
  }
  return false;
}

void TakeOneStep(Driver& driver) {
  if (driver.CanTap("closeAd")) return driver.WatchAd();
  // Stops at the first tap made. A popup is refused if it can be, then closed by its tag, and
  // accepted only when neither worked.
  if (TapFirstOf(driver, kWaysOut) || driver.TapTagged(kit::kCloseButtonTag) || TapFirstOf(driver, kWaysOn)) return;
  // At home, or while the scene isn't in yet, the move is to wait for GoHome's next round.
  if (driver.Scene() == "HomeScene" || !driver.IsInScene(driver.Scene())) return;
  if (!TapFirstOf(driver, kSettings) && CanAutoplay(driver)) Autoplay(driver, 1);
}

}  // namespace

void GoHome(Driver& driver) {
  for (const double end = Time::RealNow() + kLongestWay; Time::RealNow() < end; driver.Wait(kGlance)) {
    if (!IsHome(driver)) {
      TakeOneStep(driver);
    } else if (!driver.RunUntil([&] { return !IsHome(driver); }, 1.5f)) {  // A rescue begins after a second.
      return;
    }
  }
  std::vector<std::string> buttons;
  for (const Ref<Object>& button : driver.Buttons()) buttons.push_back(button->name);
  throw DriverError(fmt::format("no way home from {} with [{}] and the buttons [{}]", driver.Scene(),
                                fmt::join(driver.Screens(), " "), fmt::join(buttons, " ")));
}

bool EnterMode(Driver& driver, int mode) {
  constexpr int kMostTries = 4;
  const auto hasLeft = [&] { return driver.Scene() != "HomeScene" && driver.IsInScene(driver.Scene()); };
  const auto isAsked = [&] { return driver.CanTap("closeAd") || driver.CanTap("diamondAdsButton"); };
  for (int i = 0; i < kMostTries; ++i) {
    driver.TapWhenReady("modeCard" + std::to_string(mode));
    driver.RunUntil([&] { return hasLeft() || isAsked(); }, 10);
    if (driver.CanTap("diamondAdsButton")) driver.Tap("diamondAdsButton");
    // Once the mode has opened, an ad gets no time to appear; before that it gets 2.
    if (driver.RunUntil([&] { return driver.CanTap("closeAd"); }, hasLeft() ? 0 : 2)) driver.WatchAd();
    if (driver.RunUntil(hasLeft, 3)) return true;
    // Runs after the last try too, so a false result also leaves the game at home.
    GoHome(driver);
  }
  return false;
}
