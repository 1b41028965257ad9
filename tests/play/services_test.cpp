/*
 * Checks how the game gets along with consent, ads, the network and a promotion served by a local
 * site. Settings and save are written before the launch; afterwards the tests switch focus and
 * connection and watch the buttons, the scene and the time scale. A scale of 0 means that
 * something holds the game paused, and several of these tests ask who may end that pause.
 */
#include "app/build_info.h"
#include "engine/base/files.h"
#include "engine/scene/time.h"
#include "game/core/data/game_data.h"
#include "game/services/promotion/moregame_manager.h"
#include "platform/desktop/desktop.h"
#include "support/loopback_site.h"
#include "support/play_test.h"

namespace {

using ServicesPlay = PlayTest;

TEST_F(ServicesPlay, TheDocumentedExampleAsksConsentOnceAndShowsBannersAndInterstitials) {
  MakeVeteran();
  const std::string example = std::string(kSourceAssetsDir) + "/../docs/remote-config.example.json";
  // The documented file is used as it stands, so an example that no longer works fails here.
  WriteFile(dataDir / "remote-config.json", ReadFile(example).value());
  Launch();
  game->TapWhenReady("privacyButton");
  EXPECT_EQ(Desktop().openedLinks.size(), 1u);
  // The splash must wait for an answer however long it takes; opening the privacy text doesn't
  // count as one.
  game->Wait(10);
  EXPECT_EQ(game->Scene(), "SplashScene");
  game->Tap("declineButton");
  game->UntilScene("HomeScene");
  game->UntilButton("bannerAd");

  // The second launch gets home without an answer, which shows that the refusal was kept.
  LaunchToHome();
  EXPECT_FALSE(Save().GDPR());
  // Lets enough time pass for an interstitial to be due at the next tap.
  game->Wait(30);
  game->Tap("modeCard0");
  game->UntilButton("closeAd");
  EXPECT_EQ(game->Scene(), "HomeScene");
  EXPECT_EQ(Events("Inter_Impression").size(), 1u);
}

TEST_F(ServicesPlay, AnOfflineSplashWaitsForARetryThatFindsTheNetwork) {
  MakeVeteran([](GameData& save) { save.SetCurrentLevel(1); });
  SetServices(R"({"online": false})");
  Launch();
  game->TapWhenReady("retryButton");
  game->SetFocus(false);
  // Coming back offline normally pauses the game, but the splash needs time to run on.
  game->SetFocus(true);
  game->UntilButton("retryButton");
  EXPECT_EQ(Time::Scale(), 1) << "a pause would stall the splash";
  game->SetOnline(true);
  game->Tap("retryButton");
  game->UntilScene("HomeScene");
}

TEST_F(ServicesPlay, ComingBackWithoutANetworkPausesTheGameUntilItReturns) {
  MakeVeteran();
  LaunchToHome();
  game->SetFocus(false);
  // The connection goes while the game is in the background, so its absence is noticed on the
  // return.
  game->SetOnline(false);
  game->SetFocus(true);
  game->Wait(1);
  // A retry that still finds no network must change nothing: the pause holds and the cards stay
  // out of reach.
  game->Tap("retryButton");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(game->CanTap("modeCard0"));
  game->SetOnline(true);
  game->Tap("retryButton");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(game->CanTap("modeCard0"));
}

class RunSettings : public PlayTest {
 protected:
  // Ends with the settings open over a run, so their pause is in force when the test begins.
  void Open() {
    MakeVeteran();
    LaunchToHome();
    StartMode(4);
    game->TapWhenReady("closeButton");
    game->TapWhenReady("settingButton");
    game->UntilButton("homeButton");
  }
};

TEST_F(RunSettings, GoingHomeThroughAnInterstitialEndsThePauseHoweverLongItsOverlayIsMeantToBe) {
  // The interval has passed on leaving the run, but not yet on entering it.
  SetRemote("api_infor", R"({"IsUseInterstitial": true, "InterstitialInterval": 9, "TimeLoading": 1e9})");
  Open();
  game->Tap("homeButton");
  game->UntilButton("closeAd");
  // Closing the ad has to end its overlay too; left to its own time of 1e9, it would keep the game
  // paused.
  game->PressKey("Escape");
  game->UntilScene("HomeScene");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunSettings, ARetryOfTheConnectionLeavesTheirPauseToThem) {
  Open();
  game->SetFocus(false);
  game->SetOnline(false);
  game->SetFocus(true);
  game->Wait(1);
  game->SetOnline(true);
  game->Tap("retryButton");
  // The connection prompt is gone, but the settings are still open, so only their own resume
  // button may set time going.
  EXPECT_EQ(Time::Scale(), 0);
  game->Tap("resumeButton");
  game->Wait(1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ServicesPlay, APromotionFollowsTheSplashAndStaysOverHomeUntilItIsClosed) {
  LoopbackSite site;
  const MoregameInfors list{{{.GameName = "Moth", .GameLink = "moth", .FullLink = site.ServePicture("/poster.png")}}};
  MakeVeteran();
  // Has to be in place before the launch, as the picture is fetched during the splash.
  SetRemote(list.kKey, ToJson(list).Dump());
  Launch();
  game->Step();
  // The splash waits in game time, so this holds it for as long as the download takes.
  FreezeTime(true);
  const auto arrived = [] { return MoregameManager::Instance()->HasFeatureImage(); };
  // The download runs in real time, so the game is stepped while the site answers, until the
  // picture is in.
  ASSERT_TRUE(site.StepUntil([this] { game->Step(); }, arrived));
  FreezeTime(false);

  game->UntilScene("HomeScene");
  // The promotion lies over the home screen and must keep taps from reaching the cards beneath.
  EXPECT_FALSE(game->CanTap("modeCard0"));
  game->TapWhenReady("closeBtn");
  game->UntilButton("modeCard0");
  EXPECT_EQ(Events("Moregame_Impression").size(), 1u);
}

}  // namespace
