/*
 * Plays what surrounds the modes: the skin and pet shops, offers, the wheel, the daily calendar
 * and the nursery. A test prepares the save and the remote records, launches, and taps its way
 * through with Press and WatchVideo. Balances and owned items are often checked after a further
 * launch, which proves that they were stored. Every video watched to its end also pays
 * kVideoBonus, so the diamond sums count the videos. Time passes between launches by moving
 * options.date forward.
 */
#include <set>

#include "engine/nav/nav_grid.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/game_data.h"
#include "game/core/screens/base_ui.h"
#include "game/meta/daily/daily_reward_popup.h"
#include "game/meta/nursery/children_ai.h"
#include "game/meta/nursery/children_controller.h"
#include "game/meta/spin/spin_popup.h"
#include "game/meta/wardrobe/offer_popups.h"
#include "support/play_test.h"

namespace {

// The ids run from 0 to 27. The shop's pages hold 1 to 11 for videos, 12 to 19 for diamonds and 20
// to 27 for coins.
constexpr int kShopSkins = 28;
// The default remote record adds a diamond to every video.
constexpr int kVideoBonus = 1;

class MetaPlay : public PlayTest {
 protected:
  void StartWith(int coins, int diamonds, const std::vector<int>& skins = {}) {
    // The save is complete before the launch, so the game starts with these balances and skins.
    MakeVeteran([&](GameData& save) {
      save.SetCoin(coins);
      save.SetDiamond(diamonds);
      for (int skin : skins) save.UnlockSkin(skin);
    });
    LaunchToHome();
  }

  // Taps each once it can be tapped, and lets what it starts settle.
  void Press(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
      game->TapWhenReady(button);
      // Popups and purchases need a moment to play out, and a check right after the last tap would
      // otherwise see the state before it.
      game->Wait(0.6f);
    }
  }

  void WatchVideo(const char* button) {
    game->Step();  // A popup that was just pushed starts to open.
    game->TapWhenReady(button);
    game->WatchAd();
    game->Wait(0.5f);
  }

  void UntilClosed(const char* screen) {
    ASSERT_TRUE(game->RunUntil([&] { return !game->IsShowing(screen); })) << screen;
  }

  static int OwnedSkins(int first, int last) {
    int owned = 0;
    // Both ends are included, and each unlocked skin adds one.
    for (int skin = first; skin <= last; ++skin) owned += Save().CheckSkinUnlock(skin);
    return owned;
  }
};

using Shops = MetaPlay;

TEST_F(Shops, SkinsAreBoughtByVideosCoinsAndDiamondsAndKept) {
  StartWith(400, 20);
  Press({"skinShopButton", "skinCell2"});
  EXPECT_TRUE(game->HasText("0/2"));
  // closeAd breaks the video off, which must not move the counter.
  Press({"adsGetButton", "closeAd"});
  EXPECT_TRUE(game->HasText("0/2")) << "a skipped video counts for nothing";
  WatchVideo("adsGetButton");
  EXPECT_TRUE(game->HasText("1/2"));
  EXPECT_FALSE(Save().CheckSkinUnlock(2));
  WatchVideo("adsGetButton");
  EXPECT_EQ(Save().SkinSelectedID(), 2);
  EXPECT_FALSE(game->CanTap("adsGetButton"));

  Press({"tab1", "randomDiamondButton", "nextButton", "randomButton"});
  // The first random skin cost 300, and the next one costs 450. The 100 coins left are too few, so
  // the next tap brings up the popup.
  game->UntilText("450");
  const int worn = Save().SkinSelectedID();
  EXPECT_GE(worn, 20);
  // Event values are text, so the id is compared as a string.
  EXPECT_EQ(Events("game_skin").back()["id"], Json(std::to_string(worn)));
  Press({"randomButton"});
  EXPECT_TRUE(game->IsShowing("NotEnoughCoinPopup"));
  WatchVideo("coinAdsButton");

  LaunchToHome();
  // Starting at 400, the random skin takes 300 and the popup's video gives 200.
  EXPECT_EQ(Save().Coin(), 400 - 300 + 200);
  // Three videos were completed: two for the skin on the first page and one for coins. The skipped
  // one adds nothing.
  EXPECT_EQ(Save().Diamond(), 20 - 15 + 3 * kVideoBonus);
  EXPECT_EQ(OwnedSkins(1, 11), 1);
  EXPECT_EQ(OwnedSkins(12, 19), 1);
  EXPECT_EQ(OwnedSkins(20, 27), 1);
  EXPECT_EQ(Save().SkinSelectedID(), worn);
  Press({"skinShopButton"});
  // randomButton belongs to the third page, so being able to tap it without choosing a tab proves
  // which page is open.
  EXPECT_TRUE(game->CanTap("randomButton")) << "it opens on the worn skin's page";
}

TEST_F(Shops, TheLastButOneSkinIsAlwaysDeliveredAndTheLastIsFree) {
  StartWith(100000, 0, {20, 21, 22, 23, 24, 25});
  // The walk passes over its last candidate one time in eight.
  for (int round = 1; round <= 25; ++round) {
    // Both skins are taken away again, so every round starts with exactly two candidates and the
    // same price of 1500.
    SetSkinsOwned(26, 27, false);
    Press({"skinShopButton", "tab2", "randomButton", "closeButton"});
    ASSERT_EQ(OwnedSkins(26, 27), 1);
    ASSERT_EQ(Save().Coin(), 100000 - 1500 * round);
  }
  const int coins = Save().Coin();
  // No tab is tapped, since the shop opens on the page of the worn skin. One skin is left, so
  // there is nothing to draw and nothing to pay.
  Press({"skinShopButton", "randomButton"});
  EXPECT_EQ(OwnedSkins(26, 27), 2);
  EXPECT_EQ(Save().Coin(), coins);
  EXPECT_FALSE(game->CanTap("randomButton"));
}

TEST_F(Shops, QuittingDuringTheRouletteKeepsWhatWasPaidFor) {
  // Exactly the price of the first random skin, so a balance of 0 shows that it was charged in
  // full.
  StartWith(300, 0);
  Press({"skinShopButton", "tab2", "randomButton"});
  // The relaunch comes while the roulette is still turning. Payment and skin must both be stored
  // at the tap, not when the animation ends.
  LaunchToHome();
  EXPECT_EQ(Save().Coin(), 0);
  EXPECT_EQ(OwnedSkins(20, 27), 1);
}

TEST_F(Shops, PetsAreBoughtBothWaysAndTakenOff) {
  StartWith(0, 40);
  // Cells are numbered one above the pet ids, because cell 0 stands for no pet: petCell2 is pet 1
  // and petCell9 is pet 8.
  Press({"petShopButton", "petCell2"});
  WatchVideo("adsGetButton");
  EXPECT_EQ(Save().PetIdSelected(), -1);
  WatchVideo("adsGetButton");
  EXPECT_EQ(Save().PetIdSelected(), 1);
  // The second page opens with pet 7 chosen, which costs 30. That leaves 40 + 2 - 30 = 12
  // diamonds, too few for the 50 that pet 8 costs.
  Press({"tab1", "petDiamondButton", "petCell9"});
  EXPECT_TRUE(game->HasText("50"));
  Press({"petDiamondButton"});
  EXPECT_TRUE(game->IsShowing("NotEnoughCoinPopup"));

  LaunchToHome();
  EXPECT_EQ(Save().Diamond(), 40 - 30 + 2 * kVideoBonus);
  EXPECT_EQ(Save().PetIdSelected(), 7);
  EXPECT_TRUE(Save().CheckPetUnlock(1));
  EXPECT_FALSE(Save().CheckPetUnlock(8));
  Press({"petShopButton", "tab0", "petCell0"});
  EXPECT_EQ(Save().PetIdSelected(), -1);
}

TEST_F(Shops, EmptyListsAndUnknownIdsFromTheRemoteRecordsAreHarmless) {
  MakeVeteran();
  // Ids that no skin has and an empty list leave nothing to buy, so those buttons are off. An
  // empty price list still has to give a price, which is 300.
  SetRemote("SkinConfig", R"({"ListSkinRandompage1": [0, 999], "ListSkinRandompage2": [], "ListPirceRandom": []})");
  SetRemote("PetConfig", R"({"ListSkinProgress": [-1, 99], "ListSkinUnlockWithDiamond": [], "ListDiamondUnlock": []})");
  LaunchToHome();
  Press({"skinShopButton", "tab0", "skinCell5"});
  EXPECT_FALSE(game->CanTap("adsGetButton"));
  Press({"tab1"});
  EXPECT_FALSE(game->CanTap("randomDiamondButton"));
  Press({"tab2"});
  EXPECT_TRUE(game->HasText("300"));
  Press({"petShopButton", "petCell1"});
  EXPECT_FALSE(game->CanTap("adsGetButton"));
  Press({"tab1"});
  EXPECT_FALSE(game->CanTap("petDiamondButton"));
}

TEST_F(Shops, ANegativePriceDoesNotPayTheBuyer) {
  // The smallest int has no positive counterpart, so flipping its sign would overflow. It must be
  // charged as nothing, like the -5 below.
  SetRemote("SkinConfig", R"({"ListPirceRandom": [-2147483648]})");
  SetRemote("PetConfig", R"({"ListDiamondUnlock": [-5]})");
  StartWith(10, 10);
  Press({"skinShopButton", "tab2", "randomButton", "petShopButton", "tab1", "petDiamondButton"});
  // The pet is still handed over, so a negative price means free and not refused.
  EXPECT_EQ(Save().PetIdSelected(), 7);
  EXPECT_EQ(Save().Coin(), 10);
  EXPECT_EQ(Save().Diamond(), 10);
}

TEST_F(Shops, TheOffersThatNoButtonShowsPayAndChargeRightly) {
  // One diamond short of the 60 that the skin costs. The bonus of the coin video makes up the
  // difference, and the purchase then leaves 0.
  StartWith(0, 59);
  Press({"skinShopButton", "skinCell4"});
  TakeUnshownOffer(UnshownOffer::SkinForDiamonds);
  EXPECT_TRUE(game->IsShowing("NotEnoughCoinPopup"));
  game->Step();
  Press({"closeButton"});
  TakeUnshownOffer(UnshownOffer::SkinCoinsForVideo);
  game->WatchAd();
  game->Wait(1);
  TakeUnshownOffer(UnshownOffer::SkinForDiamonds);
  EXPECT_EQ(Save().SkinSelectedID(), 4);
  EXPECT_EQ(Save().Diamond(), 59 + kVideoBonus - 60);

  Press({"petShopButton"});
  TakeUnshownOffer(UnshownOffer::PetCoinsForVideo);
  game->WatchAd();
  game->Wait(1);
  // Two coin videos, one in each shop, at 200 apiece.
  EXPECT_EQ(Save().Coin(), 2 * 200);
}

using Offers = MetaPlay;

TEST_F(Offers, ASkinIsOfferedUntilItIsTakenAndEachOfferLeadsToItsShop) {
  StartWith(0, 0);
  // The pointer is kept for the whole test. Screens are reused, so after a later Show it gives the
  // skin offered then.
  const auto offer = Show(eUIName::NewSkinPopup).As<NewSkinPopup>();
  const int skin = offer->idSkin;
  game->Wait(2.5f);
  // The way out appears late. The Press that follows waits until the button can be tapped.
  EXPECT_FALSE(game->CanTap("closeButton"));
  Press({"closeButton"});
  EXPECT_TRUE(game->IsShowing("SkinPopup"));
  Press({"closeButton"});

  Show(eUIName::NewSkinPopup);
  // Taking the skin leads to its shop as well, so closeButton closes the shop before the next
  // offer is shown.
  WatchVideo("getAdsButton");
  EXPECT_EQ(Save().SkinSelectedID(), skin);
  Press({"closeButton"});
  Show(eUIName::NewSkinPopup);
  EXPECT_NE(offer->idSkin, skin);
  Press({"closeButton", "closeButton"});

  // The parameter is the pet's id, and petCell9 is the cell of pet 8, so the wait at the end shows
  // that the offer opened the right shop.
  Show(eUIName::NewPetPopup, {8});
  WatchVideo("getAdsButton");
  EXPECT_EQ(Save().PetIdSelected(), 8);
  game->UntilButton("petCell9");
}

TEST_F(Offers, AVisitToThePetShopAfterAWinLeavesTheEarnedDiamondClaim) {
  MakeVeteran([](GameData& save) {
    // One short of the maximum, so the win below completes the progress and brings up the skin
    // offer.
    save.SetProgressSkinVictoryCurrentCount(GameData::MaxCountSkinProgressVictory - 1);
    save.SetCountWinShowMoreDiamond(3);
  });
  LaunchToHome();
  game->StartMode(5);
  ASSERT_EQ(Autoplay(*game), "win");
  game->UntilScreen("NewSkinPopup");
  // Closing the offer opens the skin shop, the pet shop is opened from there, and the last two
  // taps close both. The victory screen underneath must have kept its diamond claim.
  Press({"closeButton", "petShopButton", "closeButton", "closeButton"});
  game->UntilButton("noThanksButton");
  EXPECT_TRUE(game->CanTap("rewardCoinButtonWithDiamond"));
  EXPECT_FALSE(game->CanTap("rewardCoinButton"));
}

TEST_F(Offers, WithEverySkinOwnedTheGiftIsDiamondsAndClosesEvenWhenItIsEmpty) {
  for (int gift : {15, 0}) {
    SetRemote("GameRemote", R"({"DiamondGetInGift": )" + std::to_string(gift) + "}");
    StartWith(0, 0);
    // With all 28 skins owned there is none left to offer, so the popup pays the configured
    // diamonds instead.
    SetSkinsOwned(0, kShopSkins - 1, true);
    Show(eUIName::NewSkinPopup);
    WatchVideo("getAdsButton");
    UntilClosed("NewSkinPopup");
    // The balance is 16 for a gift of 15 and 1 for an empty one. With no gift there is nothing to
    // fly to the counter, and the popup must not wait for it.
    EXPECT_EQ(Save().Diamond(), gift + kVideoBonus);
    EXPECT_FALSE(game->IsShowing("SkinPopup"));
  }
}

class Wheel : public MetaPlay {
 protected:
  static std::string TextUnderPointer() {
    const auto pieces = SpinPopup::Instance()->GetObject().GetAllInChildren<PieceController>();
    const auto height = [](const Ref<PieceController>& piece) { return piece->amountText->Position().y; };
    // The pointer is at the top of the wheel, so the slice under it is the one whose text is
    // highest.
    return std::ranges::max(pieces, {}, height)->amountText->text;
  }
};

TEST_F(Wheel, AFreeAndAPaidSpinPayWhatThePointerShowsAndTheClockRunsOn) {
  // The weights belong to the slices in order, so only 0, 2, 4 and 7 can come up. Their texts are
  // plain numbers, which the std::stoi below relies on.
  SetRemote("SpinConfig", R"({"ListPercentageSpin": [1, 0, 1, 0, 1, 0, 0, 1]})");  // The slices with coins.
  StartWith(0, 0);
  Press({"spinButton"});
  EXPECT_TRUE(game->HasText("Ready"));
  // The first spinButton, on the home screen, opened the wheel; this one is the free spin.
  Press({"spinButton"});
  EXPECT_TRUE(game->HasText("FREE SPIN IN\n04:00:00"));
  // Until the claim buttons appear the wheel is still turning, and closeButton must stay off the
  // whole time.
  while (!game->CanTap("getX2RewardButton")) {
    ASSERT_FALSE(game->CanTap("closeButton")) << "closing now would lose the prize";
    game->Wait(0.1f);
  }
  int coins = std::stoi(TextUnderPointer());
  Press({"noThanksButton"});
  EXPECT_EQ(Save().Coin(), coins);

  WatchVideo("spinAdsButton");
  WatchVideo("getX2RewardButton");
  // Kept as text too, since the wheel must come to rest on the same slice when it is opened after
  // the relaunch.
  const std::string slice = TextUnderPointer();
  coins += 2 * std::stoi(slice);

  // Moves the start to one minute before the four hours are over, so the countdown can be seen
  // running out within the 90 seconds allowed below.
  options.date = options.date->AddSeconds(4 * 3600 - 60);
  LaunchToHome();
  EXPECT_EQ(Save().Coin(), coins);
  EXPECT_EQ(Save().Diamond(), 2 * kVideoBonus);
  Press({"spinButton"});
  EXPECT_EQ(TextUnderPointer(), slice);
  EXPECT_TRUE(game->CanTap("spinAdsButton"));
  game->UntilText("Ready", 90);
  EXPECT_FALSE(game->CanTap("spinAdsButton"));
}

TEST_F(Wheel, TheSkinIsWornAtOnceAndAnotherTakesItsPlace) {
  // Slice 5 alone has a weight, which makes the result certain, and the missing weights after it
  // must do no harm.
  SetRemote("SpinConfig", R"({"ListPercentageSpin": [0, 0, 0, 0, 0, 1]})");  // Also shorter than the other lists.
  // This text is not a date. It must not block the free spin.
  MakeVeteran([](GameData& save) { save.SetTimeSpin("yesterday"); });
  LaunchToHome();
  Press({"spinButton"});
  // Read before the spin, because the wheel chooses another skin once this one is won.
  const int skin = Save().IdSkinSpin();
  Press({"spinButton"});
  game->UntilButton("getItRewardButton");
  EXPECT_EQ(TextUnderPointer(), "SKIN");
  EXPECT_EQ(Save().SkinSelectedID(), skin);
  Press({"getItRewardButton"});
  // Slice 5 must now offer a skin the player does not own yet.
  EXPECT_FALSE(Save().CheckSkinUnlock(SpinPopup::Instance()->itemSpinDataInfo.at(5).Value()));
}

TEST_F(Wheel, WithoutSlicesItKeepsTheFreeSpin) {
  SetRemote("SpinConfig", R"({"ListValueSpin": []})");
  StartWith(0, 0);
  // The first spinButton opens the wheel and the second is the spin itself. Without slices it must
  // not start, so closeButton stays available.
  Press({"spinButton", "spinButton", "closeButton"});
  EXPECT_EQ(Save().TimeSpin(), "");
}

class Daily : public MetaPlay {
 protected:
  void SetUp() override {
    MakeVeteran([](GameData& save) { save.SetCountGamePlay(2); });
  }
  void ComeBackTomorrow() {
    // The date is an option read at launch, so it has to move before the relaunch.
    options.date = options.date->AddDays(1);
    LaunchToHome();
  }
};

TEST_F(Daily, TheSevenDaysPayOnceEachAndThenTheCalendarIsOver) {
  EditSave([](GameData& save) { save.UnlockSkin(10); });  // The fifth day's, which then pays coins.
  // These are running totals, not the gifts: day four pays 600 - 200 = 400 coins, and day seven
  // pays 600 coins, 30 diamonds and a skin. worn stays at 9 until then, since the other days give
  // no new skin.
  const struct {
    int coins, diamonds, worn;
    bool skin = false;
  } kAfter[] = {{0, 10, 0},    {200, 10, 0},  {200, 10, 9, true},  {600, 10, 9},
                {1100, 10, 9}, {1100, 35, 9}, {1700, 65, 11, true}};
  for (const auto& after : kAfter) {
    ComeBackTomorrow();
    Press({"claim"});
    // Days with a skin show it on a further popup, which has to be claimed before the calendar
    // closes.
    if (after.skin) Press({"claimSkinBtn"});
    UntilClosed("DailyRewardPopup");
    // A second launch on the same day must not offer the day again.
    LaunchToHome();
    EXPECT_FALSE(game->IsShowing("DailyRewardPopup"));
    EXPECT_EQ(Save().Coin(), after.coins);
    EXPECT_EQ(Save().Diamond(), after.diamonds);
    EXPECT_EQ(Save().SkinSelectedID(), after.worn);
  }
  ComeBackTomorrow();
  EXPECT_FALSE(game->IsShowing("DailyRewardPopup"));
}

TEST_F(Daily, QuittingAfterTheTapPaysOnceAndAnEmptyDayStillCloses) {
  // A negative index has to be read as the first day, whose 10 diamonds are checked below.
  EditSave([](GameData& save) { save.SetIndexOfDayDaily(-3); });
  SetRemote("DailyRewardConfig", R"({"DailyGiftDay2": 0})");
  LaunchToHome();
  game->TapWhenReady("claim");
  // No wait after the tap: the gift and the day's mark have to be stored at once, not when the
  // animation ends.
  LaunchToHome();
  EXPECT_FALSE(game->IsShowing("DailyRewardPopup"));
  EXPECT_EQ(Save().Diamond(), 10);
  ComeBackTomorrow();
  // The second day pays 0, so no icon arrives that could close the popup. It must close anyway and
  // still count the day.
  Press({"claim"});
  UntilClosed("DailyRewardPopup");
  EXPECT_EQ(Save().IndexOfDayDaily(), 2);
}

TEST_F(Daily, TheDoubleClaimPaysTwiceOnceAndAnUnknownSkinShowsNoPicture) {
  // Neither id belongs to a skin. Only the pictures of days three and seven may go missing, while
  // day five keeps its own.
  SetRemote("DailyRewardConfig", R"({"DailySkinDay3": 999, "DailySkinDay7": -4})");
  LaunchToHome();
  const auto popup = World::Current().FindFirst<DailyRewardPopup>();
  EXPECT_FALSE(popup->skinDay3->IsEnabled());
  EXPECT_TRUE(popup->skinDay5->IsEnabled());
  EXPECT_FALSE(popup->skinDay7->IsEnabled());

  BringOn(*popup->claimX2);
  // The broken-off video must leave the day unclaimed, which the index of 0 shows.
  Press({"claimX2", "closeAd"});
  EXPECT_EQ(Save().IndexOfDayDaily(), 0);
  WatchVideo("claimX2");
  // Tapped right after the double claim, while the popup may still be open. Paying again would
  // give 31 diamonds instead of 2 * 10 + 1 = 21.
  game->Tap("claim");
  UntilClosed("DailyRewardPopup");
  EXPECT_EQ(Save().Diamond(), 2 * 10 + kVideoBonus);
  EXPECT_EQ(Save().IndexOfDayDaily(), 1);
}

class Nursery : public MetaPlay {
 protected:
  static std::vector<Ref<ChildrenAI>> Children() {
    return ChildrenController::Instance()->character_point->GetAllInChildren<ChildrenAI>();
  }
};

TEST_F(Nursery, WinningSixModesRescuesAChildWhoArrivesOnce) {
  MakeVeteran([](GameData& save) {
    // Three children live there already, so the rescued one makes the 4 that are checked later.
    for (int skin : {1, 2, 3}) save.AddSkinChildren(skin);
    // All seven days are marked as claimed, so no calendar popup covers the home scene.
    save.SetIndexOfDayDaily(7);
    save.SetCurrentWinCount(1);  // Past the easy first play, whose nights are another test's.
  });
  LaunchToHome();
  for (int mode = 0; mode < 6; ++mode) {
    // The home scene needs a moment to count the node of the mode just won, so NumChildren equals
    // the number of wins so far.
    game->Wait(3);
    ASSERT_EQ(Save().NumChildren(), mode);
    game->StartMode(mode);
    ASSERT_EQ(Autoplay(*game), "win") << mode;
    // Runs again and again until the home scene is reached, tapping whichever way out is on offer.
    // The screens after a win differ from mode to mode, so a fixed list of taps would not do.
    const auto declineUntilHome = [&] {
      for (const char* wayOut : {"noThanksButton", "closeButton"}) {
        if (game->CanTap(wayOut)) game->Tap(wayOut);
      }
      return game->IsInScene("HomeScene");
    };
    ASSERT_TRUE(game->RunUntil(declineUntilHome, 60)) << mode;
  }
  game->UntilScreen("ChildrenPopup");
  Press({"btnClose"});
  game->UntilScene("ChildrenGamePlay");
  const ChildrenController& nursery = *ChildrenController::Instance();
  EXPECT_EQ(Children().size(), 4u);
  // The dance starts once the arrival is over, so both positions are compared with their end
  // points only after it.
  ASSERT_TRUE(game->RunUntil([&] { return nursery.mainAI->isDance; }));
  EXPECT_LT(Distance(nursery.child_AI->Position(), nursery.transPointEndChild->Position()), 0.3f);
  EXPECT_LT(Distance(nursery.mainAI->Position(), nursery.transPointEndMain->Position()), 0.3f);
  EXPECT_TRUE(game->RunUntil([&] { return nursery.child_AI->isMove; }));

  Press({"btnWarning", "btnClose", "btnSetting", "homeButton"});
  game->UntilScene("HomeScene");
  Press({"childrenModeButton"});
  game->UntilScene("ChildrenGamePlay");
  // The arrival belongs to the first visit alone. On the second, the child is one of the others.
  EXPECT_FALSE(ChildrenController::Instance()->child_AI);
  LaunchToHome();
  EXPECT_EQ(Save().ListSkinChildren().size(), 4u);
  // The six nodes were used up by the rescue, so that another child can be earned.
  EXPECT_TRUE(Save().ListNodeLevel().empty());
}

TEST_F(Nursery, AHundredChildrenKeepRoamingAndEveryFreePointCanBeReached) {
  MakeVeteran([](GameData& save) {
    // Three more than the nursery shows at once, so exactly 100 have to appear. The ids repeat
    // from 0 to 7.
    for (int i = 0; i < 103; ++i) save.AddSkinChildren(i % 8);
  });
  LaunchToHome();
  Press({"childrenModeButton"});
  game->UntilScene("ChildrenGamePlay");
  const ChildrenController& nursery = *ChildrenController::Instance();
  ASSERT_EQ(Children().size(), 100u);
  for (const Vec2 point : nursery.listPosGrid) {
    const auto path = nursery.grid->Nodes().FindPath(nursery.transPointEndChild->Position(), point, 0.45f);
    // A path that ends short of its goal is a failure too, hence the distance check on its last
    // point.
    EXPECT_TRUE(!path.empty() && Distance(path.back(), point) < 0.1f) << point.x << ", " << point.y;
  }

  // The crowd roams for a while first, since a child may get stuck only after some time.
  game->Wait(30);
  std::set<const ChildrenAI*> rested;
  const auto allArrive = [&] {
    for (const auto& child : Children()) {
      // Children rest at different moments, so each one seen standing still is remembered. Waiting
      // for all to rest in the same frame might take forever.
      if (!child->isMove) rested.insert(child.Get());
    }
    return rested.size() == 100;
  };
  EXPECT_TRUE(game->RunUntil(allArrive, 12)) << "somebody is stuck";
}

}  // namespace
