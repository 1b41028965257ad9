/*
 * Lets Monkey play the game for some minutes in each of eight cases, a fresh or an advanced save
 * with one of four ad setups. A case sets its seed, save and ads first and then launches. From
 * there a check after each frame throws when a balance falls below zero, and the last step is to
 * get home from wherever play has ended.
 */
#include "engine/base/rng.h"
#include "engine/base/strings.h"
#include "game/core/data/game_data.h"
#include "support/play_test.h"
#include "support/way_home.h"

namespace {

enum class Start { Fresh, Advanced };
enum class Ads { Default, AllOn, FailToShow, NoFill };

// Only an unset variable gives the usual value; one that is set, even to nothing, goes to
// ParseInt.
int Setting(const char* name, int usual) {
  const char* value = std::getenv(name);
  return value ? ParseInt(value).value() : usual;
}

// For a long hunt: PIMBOLO_MONKEY_MINUTES=150 PIMBOLO_MONKEY_SEED=7 ctest --preset release -j8 -R Monkey
class MonkeyPlay : public PlayTest, public testing::WithParamInterface<std::tuple<Start, Ads>> {
 protected:
  // The two failing setups get the same remote settings as AllOn, so ads are switched on there
  // too.
  void SetUpAds(Ads ads) {
    if (ads == Ads::Default) return;
    SetRemote("api_infor", R"({"UseGDPR": true, "IsUseBanner": true, "IsUseInterstitial": true,
                               "InterstitialInterval": 5})");
    SetRemote("GameRemote", R"({"ShowBannerIngame": true, "ShowInterOnTarget": true, "useAdsIngame": true})");
    if (ads == Ads::FailToShow) SetServices(R"({"ads": "fail-to-show"})");
    if (ads == Ads::NoFill) SetServices(R"({"ads": "no-fill"})");
  }
};

TEST_P(MonkeyPlay, BreaksNothingAndCanAlwaysGetHome) {
  const auto [start, ads] = GetParam();
  // Gives each case its own seed: 7 from the environment with Advanced and NoFill makes 700 + 10 +
  // 3 = 713.
  options.seed = Setting("PIMBOLO_MONKEY_SEED", 1) * 100 + static_cast<int>(start) * 10 + static_cast<int>(ads);
  if (start == Start::Advanced) {
    MakeVeteran([](GameData& save) {
      save.SetCoin(5000);
      save.SetDiamond(60);
      save.SetCurrentWinCount(5);
      save.SetCountGamePlay(5);
      save.SetCurrentLevelRunMode(20);
      save.SetCurrentLevelRLGL(40);
      save.AddSkinChildren(2);
    });
  }
  SetUpAds(ads);
  Launch();
  game->afterFrame = [] {
    if (std::min({Save().Coin(), Save().Diamond(), Save().CoinFake, Save().DiamondFake}) < 0) {
      throw std::runtime_error("a balance is negative");
    }
  };

  Rng rng(*options.seed);
  for (int minute = 0; minute < Setting("PIMBOLO_MONKEY_MINUTES", 4); ++minute) {
    SCOPED_TRACE(minute);
    Monkey(*game, 30);
    // Left to itself it would hardly ever see a victory.
    if (CanAutoplay(*game) && rng.Range(0, 2) == 0) Autoplay(*game, 60);
    Monkey(*game, 30);
    if (rng.Range(0, 2) == 0) GoHome(*game);
    // Counted from options.date, not from the last jump, so minute 3 means three days after that
    // date.
    if (rng.Range(0, 10) == 0) game->SetDate(options.date->AddDays(minute));
  }
  GoHome(*game);
}

std::string NameOfCase(const testing::TestParamInfo<MonkeyPlay::ParamType>& test) {
  // Indexed by the value of Ads, so the order must match the enum.
  constexpr const char* kAds[] = {"DefaultAds", "AllAds", "AdsThatFailToShow", "NoFill"};
  const auto [start, ads] = test.param;
  return std::string(start == Start::Fresh ? "Fresh" : "Advanced") + kAds[static_cast<int>(ads)];
}

INSTANTIATE_TEST_SUITE_P(, MonkeyPlay,
                         testing::Combine(testing::Values(Start::Fresh, Start::Advanced),
                                          testing::Values(Ads::Default, Ads::AllOn, Ads::FailToShow, Ads::NoFill)),
                         NameOfCase);

}  // namespace
