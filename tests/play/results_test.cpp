/*
 * Checks what the end of a game pays and how the popups around it react to taps, the back key,
 * videos and waiting. StartRun() fixes the remote prizes and the save before it launches a run;
 * Win() or GetCaught() then brings up the popup in question. The tests answer it and compare the
 * saved coins, diamonds and counters with the fixed prizes. The race and more-time popups are
 * shown directly instead of being played for.
 */
#include "game/core/data/game_data.h"
#include "game/core/screens/base_ui.h"
#include "game/results/win_popup_controller.h"
#include "game/sidemodes/run/run_mode_game_manager.h"
#include "support/play_test.h"

namespace {

// The popups are shared by all modes; the run is the quickest way to them.
constexpr int kRun = 4;

class Results : public PlayTest {
 protected:
  void StartRun(const std::function<void(GameData&)>& edit = {}) {
    // The coin list is indexed by mode, so its entry 4, the 100, belongs to kRun and is the base
    // that Win() adds to.
    SetRemote("GameRemote", R"({"CoinWinMode": [0, 0, 0, 0, 100], "DiamondWinMode": 3, "BonusDiamondRewardAds": 1,
                                "DiamondGetInReward": 8})");
    MakeVeteran([&](GameData& save) {
      // With no win on record the revive comes unasked, which would spoil the tests that answer
      // its popup. The edit runs afterwards and can set the count back to 0.
      save.SetCurrentWinCount(1);
      if (edit) edit(save);
    });
    LaunchToHome();
    StartMode(kRun);
  }
  // Returns the plain prize in coins.
  int Win() {
    EXPECT_EQ(Autoplay(*game), "win");
    return 100 + RunModeGameManager::Instance()->CoinCollect();
  }
  // Sets off, and then leaves the runner to its fate.
  void GetCaught() {
    Autoplay(*game, 4.5f);
    game->UntilScreen("RevivePopup", 60);
  }
  static LevelPlayInfoData& Played() { return Save().GetLevelPlayInfoDataWithOrder(kRun); }
};

TEST_F(Results, AVideoPaysTheMultiplierThatTheArrowStoppedOnAndAnAbandonedOnePaysNothing) {
  StartRun();
  const int coins = Win();
  game->TapWhenReady("rewardCoinButton");
  // Closing the ad before its end must pay nothing and give the button back for another try.
  game->TapWhenReady("closeAd");
  game->UntilButton("rewardCoinButton");
  EXPECT_EQ(Save().Coin(), 0);

  const Ref<Object> arrow = WinPopupController::Instance()->arrowRect;
  // The arrow keeps moving, so the tap has to follow at once while it is near the middle, where
  // the multiplier is 5.
  ASSERT_TRUE(game->RunUntil([&] { return std::abs(arrow->LocalPosition().x) < 20; }));
  game->Tap("rewardCoinButton");
  game->WatchAd();
  game->UntilScene("HomeScene");
  EXPECT_EQ(Save().Coin(), 5 * coins);
  // Three diamonds for the win and one for having watched the video.
  EXPECT_EQ(Save().Diamond(), 3 + 1);
  EXPECT_EQ(Played().victoryCount, 1);
  EXPECT_EQ(Save().CurrentLevelRunMode(), 1);
  EXPECT_EQ(Save().ListNodeLevel(), std::vector{kRun});
}

TEST_F(Results, EveryThirdGameOffersMoreDiamondsAndTheBackKeyOnceNoThanksShowsPaysThePlainPrize) {
  // Two wins are already counted, so this one is the third and brings the offer; afterwards the
  // counter is back at 0.
  StartRun([](GameData& save) { save.SetCountWinShowMoreDiamond(2); });
  const int coins = Win();
  game->UntilButton("rewardCoinButtonWithDiamond");
  EXPECT_FALSE(game->CanTap("noThanksButton"));
  // While the refusal can't be tapped, the back key must not act as a shortcut for it.
  game->PressKey("Escape");
  game->Wait(1);
  EXPECT_TRUE(game->IsShowing("VictoryPopup"));
  game->UntilButton("noThanksButton");
  game->PressKey("Escape");
  game->UntilScene("HomeScene");
  EXPECT_EQ(Save().Coin(), coins);
  // Just the prize for winning: neither the 8 offered nor the diamond for a video.
  EXPECT_EQ(Save().Diamond(), 3);
  EXPECT_EQ(Save().CountWinShowMoreDiamond(), 0);
  EXPECT_EQ(Save().ProgressSkinVictoryCurrentCount(), 1);
}

TEST_F(Results, AfterTwoRefusalsTheReviveIsFreeAndWaitsForThePlayer) {
  StartRun();
  for (int refusal = 0; refusal < 2; ++refusal) {
    GetCaught();
    if (refusal == 0) game->TapWhenReady("btnNoThanks");  // The second runs out by itself.
    game->TapWhenReady("replayBtn");
    game->Wait(2);
  }
  EXPECT_EQ(Played().loseCount, 2);
  GetCaught();
  game->Wait(2);
  EXPECT_FALSE(game->CanTap("btnFreeRevive"));
  // An ordinary offer runs out by itself, but the free one must still be there after this long
  // wait.
  game->Wait(20);
  game->Tap("btnFreeRevive");
  game->Wait(1);
  EXPECT_EQ(Played().reviveCount, 1);
  EXPECT_FALSE(game->IsShowing("RevivePopup"));
}

TEST_F(Results, TheBackKeyOpensAndClosesALevelsSettingsOnePressAtATime) {
  StartRun();
  game->TapWhenReady("closeButton");
  game->UntilButton("settingButton");
  // The popup starts closed, so three presses open, close and open it. A press that was handled
  // twice would leave it as it was and fail the first check.
  for (bool opens : {true, false, true}) {
    game->PressKey("Escape");
    game->Wait(1);
    EXPECT_EQ(game->IsShowing("SettingPopup"), opens);
  }
}

TEST_F(Results, BeforeTheFirstWinThePlayerIsRevivedUnasked) {
  StartRun([](GameData& save) { save.SetCurrentWinCount(0); });
  GetCaught();
  // Nothing is tapped here, so the counted revive can only have come by itself.
  game->Wait(5);
  EXPECT_EQ(Played().reviveCount, 1);
  EXPECT_EQ(Events("RunForIt_revivefree").size(), 1u);
}

TEST_F(Results, TheRacePaysItsPrizeDoubledForAVideoAndClosesAlsoWhenThereIsNothingToPay) {
  constexpr int kRace = 3;
  SetRemote("GameRemote", R"({"BonusDiamondRewardAds": 1})");
  for (int prize : {5, 0}) {
    // The same value for 20 ranks, so the prize doesn't depend on the place in which the player
    // would finish.
    const auto forEveryRank = [](int value) { return ToJson(std::vector(20, value)); };
    SetRemote("ModeRunTopDown",
              Json().Set("ListTypeReward", forEveryRank(1)).Set("ListValueReward", forEveryRank(prize)).Dump());
    // Clears what the previous round paid, since the save outlives it.
    MakeVeteran([](GameData& save) {
      save.SetCoin(0);
      save.SetDiamond(0);
    });
    LaunchToHome();
    StartMode(kRace);
    game->TapWhenReady("closeButton");
    game->Wait(1);
    // With a prize of 5 the player has 20 coins and ends with 40, and with 2 * 5 + 1 = 11
    // diamonds. With a prize of 0 only the video's one diamond is left, and the popup must still
    // close.
    const int pickedUp = 4 * prize;
    SetCoinsPickedUp(pickedUp);
    Show(eUIName::WinModeRunTopDownPopup);
    game->Wait(1);
    game->Tap("x2RewardButton");
    game->WatchAd();
    game->UntilScene("HomeScene");
    EXPECT_EQ(Save().Coin(), 2 * pickedUp);
    EXPECT_EQ(Save().Diamond(), 2 * prize + 1);
  }
}

TEST_F(Results, MoreTimeThatWasTakenOnceCanBeTakenAgain) {
  MakeVeteran();
  LaunchToHome();
  // The second round fails if the popup keeps its state as already used from the first.
  for (int offer = 0; offer < 2; ++offer) {
    Show(eUIName::MoreTimePopup);
    game->Wait(1);
    game->Tap("getAdsButton");
    game->WatchAd();
    game->Wait(1);
    EXPECT_FALSE(game->IsShowing("MoreTimePopup"));
  }
}

}  // namespace
