/*
 * Drives the home scene with taps and keys and checks what follows in the save, the logged events
 * and the screens on show. Most tests edit the save through LaunchAsReturningPlayer, which then
 * launches to the home scene. Remote records are set before the launch that is to read them. Where
 * a result has to be stored and not just held in memory, the test launches again and looks at the
 * new game's save.
 */
#include <gmock/gmock.h>

#include "game/core/data/game_data.h"
#include "game/home/home_menu.h"
#include "game/home/item_select_mode_controller.h"
#include "game/rewards/add_item_effect_manager.h"
#include "support/play_test.h"

namespace {

using testing::ElementsAre;

class Home : public PlayTest {
 protected:
  void LaunchAsReturningPlayer(const std::function<void(GameData&)>& edit = {}) {
    EditSave([&](GameData& save) {
      save.SetFirstLogin(true);
      // An empty std::function throws when it is called, hence the check. The edit runs after the
      // flag is set, so it can still change it.
      if (edit) edit(save);
    });
    LaunchToHome();
  }
  // The record is looked up on every call, so no reference from before a relaunch stays in use.
  static LevelPlayInfoData& Played(int mode) { return Save().GetLevelPlayInfoDataWithOrder(mode); }
};

TEST_F(Home, TheFirstLaunchTellsTheStoryAndTheNextGoesStraightHome) {
  Launch();
  game->UntilScene("CutScene");
  EXPECT_EQ(Events("spl_loaded_f").size(), 1u);
  LaunchToHome();
  EXPECT_THAT(game->Screens(), ElementsAre("HomeMenu"));
  // The first launch logged this event, so the empty list also shows that Events covers the
  // current launch alone.
  EXPECT_TRUE(Events("spl_loaded_f").empty());
  game->SetFocus(false);
  EXPECT_EQ(Events("app_ignore").at(0)["screen"], Json("home"));
}

TEST_F(Home, AnOfflineStartAfterASideModeGoesHomeRatherThanIntoAnEmptyNight) {
  EditSave([](GameData& save) { save.SetCurrentNight(5); });
  SetServices(R"({"online": false})");
  Launch();
  game->UntilButton("retryButton");
  // The connection has to be back before the tap, or the retry would meet the same offline state.
  game->SetOnline(true);
  game->Tap("retryButton");
  game->UntilScene("HomeScene");
}

TEST_F(Home, OnlyAVideoWatchedToItsEndUnlocksAMode) {
  LaunchAsReturningPlayer();
  game->Tap("modeCard6");
  game->TapWhenReady("closeAd");
  game->Wait(2);
  EXPECT_FALSE(Played(6).levelUnlocked);

  game->TapWhenReady("modeCard6");
  game->WatchAd();
  // The relaunch proves that the unlock was saved. Without it, a flag held in memory would pass as
  // well.
  LaunchToHome();
  StartMode(6);
  EXPECT_EQ(game->Scene(), "MazeEscapeModeScene");
  EXPECT_EQ(Events("PitMaze_start").size(), 1u);
}

TEST_F(Home, ASecondTapWhileTheCurtainClosesCountsNothing) {
  LaunchAsReturningPlayer();
  // The pixel is fixed before the first tap, so the second lands on the same spot without looking
  // the button up again.
  const Vec2 card = Driver::PixelOf(*game->FindButton("modeCard0"));
  game->Tap(card);
  game->Tap(card);
  game->UntilScene("TutorialScene");
  EXPECT_EQ(Played(0).playCount, 1);
  EXPECT_EQ(Save().CountGameStart(), 1);
}

TEST_F(Home, PayingPerPlayChargesOnceAndOffersDiamondsToThePoor) {
  // The list is indexed by mode. With 7 diamonds, mode 3 at 9 is refused with a popup, while mode
  // 4 at 5 is paid and leaves 2.
  SetRemote("SelectModeConfig", R"({"UseDiamondPlayMode": true, "DiamondPlayMode": [0, 9, 9, 9, 5, 9, 9]})");
  LaunchAsReturningPlayer([](GameData& save) { save.SetDiamond(7); });
  game->Tap("modeCard3");
  game->UntilScreen("NotEnoughCoinPopup");
  game->TapWhenReady("closeButton");

  game->TapWhenReady("modeCard4");
  EXPECT_EQ(Save().Diamond(), 2);
  EXPECT_FALSE(game->CanTap("modeCard4"));
  game->UntilScene("RunModeScene");
  EXPECT_EQ(Save().DiamondFake, 2);
  ASSERT_EQ(Events("game_economy").size(), 1u);
  EXPECT_EQ(Events("game_economy")[0]["mode_play"], Json("Run For It"));
}

TEST_F(Home, AHugeFeeIsPaidInSecondsAndARescueEndingMeanwhileLetsNoSecondTapThrough) {
  SetRemote("SelectModeConfig", R"({"UseDiamondPlayMode": true, "DiamondPlayMode": [0, 0, 0, 0, 9000, 0, 0]})");
  LaunchAsReturningPlayer([](GameData& save) {
    save.SetDiamond(20000);
    save.SetCountGameStart(INT_MAX);
    save.GetLevelPlayInfoDataWithOrder(4).playCount = INT_MAX;
    // The play count was changed through a reference, without a setter, so it takes this call to
    // store it.
    save.SaveAllData();
    // One node level with no child counted yet leaves something for the home scene to catch up on
    // while the taps come in. NumChildren being 1 afterwards shows that it finished among them.
    save.AddNodeLevel(0);
  });
  const Vec2 card = Driver::PixelOf(*game->FindButton("modeCard4"));
  for (int tap = 0; tap < 150; ++tap) game->Tap(card);
  EXPECT_EQ(Save().NumChildren(), 1);
  // 20000 - 9000 leaves 11000. A second tap getting through could still pay and would leave 2000.
  EXPECT_EQ(Save().Diamond(), 11000);
  game->UntilScene("RunModeScene");
  // Both counters start at the largest int, where adding one would overflow, so they have to stay
  // put.
  EXPECT_EQ(Save().CountGameStart(), INT_MAX);
  EXPECT_EQ(Played(4).playCount, INT_MAX);
}

TEST_F(Home, TheCardsFollowTheRemoteOrderUnlessItIsBroken) {
  // Instance() is asked on each call, because the relaunch below builds a new menu.
  const auto firstCard = [] { return HomeMenu::Instance()->listItemSelectModeControl[0]->GetObject().name; };
  SetRemote("DataConfig", R"({"OderOfMode": [6, 5, 4, 3, 2, 1, 0]})");
  LaunchAsReturningPlayer();
  EXPECT_EQ(firstCard(), "modeCard6");
  // This order repeats 6, names the unknown mode 9 and lacks most modes. It is dropped as a whole,
  // so mode 0 comes first again.
  SetRemote("DataConfig", R"({"OderOfMode": [6, 6, 9]})");
  LaunchToHome();
  EXPECT_EQ(firstCard(), "modeCard0");
}

TEST_F(Home, SixNodesLeadToTheirChildEvenIfThePlayerLeftInBetween) {
  // With 5, the last node is still to be counted; with 6, all were counted but the player left
  // before the popup. Both have to end in the popup.
  for (int alreadyLit : {5, 6}) {
    LaunchAsReturningPlayer([&](GameData& save) {
      save.ClearNodeLevel();
      for (int mode = 0; mode < 6; ++mode) save.AddNodeLevel(mode);
      save.SetNumChildren(alreadyLit);
    });
    game->UntilScreen("ChildrenPopup", 6);
  }
}

TEST_F(Home, TheCounterCatchesUpIconByIconAndASceneLoadCancelsTheRest) {
  LaunchAsReturningPlayer();
  std::vector<int> shown;
  const auto note = [&] { shown.push_back(Save().CoinFake); };
  AddItemEffectManager& effects = *AddItemEffectManager::Instance();
  // The icons have to arrive even while game time stands still.
  FreezeTime(true);
  GiveReward(ItemResourceType::Coin, 25, {.callBackOne = {effects, note}});
  EXPECT_EQ(Save().Coin(), 25);
  game->Wait(4);
  // 25 coins come in ten icons of 25 / 10 = 2 each. After nine the counter shows 18, and the last
  // brings the remaining 7, so that rounding loses nothing.
  EXPECT_THAT(shown, ElementsAre(2, 4, 6, 8, 10, 12, 14, 16, 18, 25));

  GiveReward(ItemResourceType::Coin, 100, {.amountItem = 30});
  ReloadScene();
  game->Wait(8);
  EXPECT_TRUE(game->IsInScene("HomeScene"));
  // The reload cuts the 30 icons off early, yet the counter must show the full 25 + 100.
  EXPECT_EQ(Save().CoinFake, 125);
}

TEST_F(Home, ScreensAreReusedAndTheBackKeyClosesOnlyTheForemost) {
  LaunchAsReturningPlayer();
  const Ref<BaseUI> settings = Show(eUIName::SettingPopup, {true});
  Close(*settings);
  // The second Close must not put the screen up for reuse twice. If it did, the two Show calls
  // below would both return the same object.
  Close(*settings);
  EXPECT_EQ(Show(eUIName::SettingPopup, {true}), settings);
  const Ref<BaseUI> second = Show(eUIName::SettingPopup, {true});
  ASSERT_NE(second, settings) << "popping a hidden screen stacked it twice";
  game->Wait(1);
  game->PressKey("Escape");
  game->Wait(1);
  EXPECT_FALSE(second->GetObject().IsActive());
  EXPECT_TRUE(settings->GetObject().IsActive());
}

TEST_F(Home, SettingsAndTheNameSurviveARelaunch) {
  LaunchAsReturningPlayer([](GameData& save) { save.SetPlayerName("A"); });
  game->Tap("settingButton");
  game->TapWhenReady("musicToggle");
  game->Tap("inputField");
  game->PressKey("Backspace");
  EXPECT_EQ(Save().PlayerName(), "A") << "an empty name is never stored";
  // The markup and the non-ASCII letter have to come back from the save exactly as typed.
  game->Type("<b>Zoë");
  LaunchToHome();
  EXPECT_EQ(Save().PlayerName(), "<b>Zoë");
  EXPECT_FALSE(Save().Music());
  EXPECT_TRUE(Save().SoundFX());
}

}  // namespace
