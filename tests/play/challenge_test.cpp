/*
 * Plays the challenge from the draw of three modes to its gift, as a veteran whose balance and
 * possessions are set before launch. Draw and CloseDraw work as a pair on the home screen, and
 * playing leads through one scene for each mode drawn. ShowLastStepWon skips the playing for tests
 * that care only about the reward. The results are read from the saved data, the shared run state
 * and the popups.
 */
#include <set>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/challenge/challenge_gifts.h"
#include "game/challenge/challenge_popup.h"
#include "game/core/data/game_data.h"
#include "game/core/run_state.h"
#include "support/play_test.h"

namespace {

constexpr int kRunMode = 4;
// The fee and prizes must match the default configuration, since most tests here compare balances
// without sending their own.
constexpr int kFee = 5;
constexpr int kCoinPrize = 500;
constexpr int kDiamondPrize = 20;

class Challenge : public PlayTest {
 protected:
  // The remote value and the save must both be in place before the launch. The edit runs after the
  // diamonds are set and may be left out.
  void GoHomeWith(int diamonds, const std::function<void(GameData&)>& edit = {}) {
    SetRemote("GamePlayConfig", R"({"EasyOnFirstPlay": false})");
    MakeVeteran([&](GameData& save) {
      save.SetDiamond(diamonds);
      if (edit) edit(save);
    });
    LaunchToHome();
  }

  // Opens the popup from the home screen and returns a copy of the modes, which stays valid after
  // the popup has closed. Close it with CloseDraw before drawing again.
  std::vector<int> Draw() {
    game->TapWhenReady("challengeModeButton");
    game->Wait(2);
    EXPECT_TRUE(game->Buttons().empty()) << "nothing can be pressed while the reels spin";
    game->UntilButton("playButton");
    return ChallengePopup::Instance()->listIdModePlay;
  }

  // Sits through the interstitial that may follow the tap.
  void TapAndWait(const std::string& button, const std::function<bool()>& done) {
    game->TapWhenReady(button);
    // Runs again while waiting, so an advertisement that turns up late is closed too.
    const auto pastAds = [&] {
      if (game->CanTap("closeAd")) game->WatchAd();
      return done();
    };
    ASSERT_TRUE(game->RunUntil(pastAds)) << button;
  }

  void CloseDraw() {
    TapAndWait("closeButton", [&] { return !game->IsShowing("ChallengePopup"); });
  }

  void TapToNextScene(const std::string& button) {
    // The reference turns empty when the old scene's canvas is destroyed. Comparing scene names
    // would miss a retry that loads the same scene again.
    const Ref<CanvasManager> old = CanvasManager::Instance();
    TapAndWait(button, [&] { return !old && game->IsInScene(game->Scene()); });
  }

  // Skips to the popup that follows the last step.
  void ShowLastStepWon() {
    ReachLastChallengeStep({0, 3, kRunMode});
    game->Step();
  }

  // Of the screen that shows one: others may be made ready, hidden.
  static GiftReceivedSlotController& GiftSlot() {
    for (const Ref<BaseUI>& screen : CanvasManager::Instance()->Showing()) {
      if (const auto panel = screen->GetObject().GetInChildren<ChallengeGiftPanel>()) {
        // The at() call throws if the panel has no second slot, rather than reading past the end.
        return *panel->listGiftReceivedSlotControl.at(1);
      }
    }
    throw std::logic_error("no gift is showing");
  }

  static void OwnEverySkin(GameData& save) {
    for (const int id : save.ListIdSkinLock()) save.UnlockSkin(id);
  }
};

TEST_F(Challenge, RunsFromTheDrawToItsGiftWithALostStepRetried) {
  GoHomeWith(kFee);
  std::vector<int> modes = Draw();
  // Draws cost nothing, so they are repeated until the run mode comes first; the way of losing
  // below needs its buttons.
  while (modes.front() != kRunMode) {
    CloseDraw();
    modes = Draw();
  }
  const int gift = Save().IdSkinGetChallenge();
  EXPECT_FALSE(Save().CheckSkinUnlock(gift));
  TapToNextScene("playButton");
  EXPECT_EQ(Save().Diamond(), 0);

  // Leaves the run step and declines the offer to go on, so that it counts as lost. The balance is
  // already 0, so the retry works without a second fee.
  game->TapWhenReady("closeButton");
  game->TapWhenReady("tapToPlayButton");
  game->TapWhenReady("btnNoThanks");
  TapToNextScene("retryButton");

  for (const int mode : modes) {
    SCOPED_TRACE(mode);
    // The retry must return to the same step, so the first mode is checked again here.
    ASSERT_EQ(Save().CurrentNight(), mode);
    ASSERT_EQ(Autoplay(*game), "win");
    ASSERT_TRUE(game->IsShowing("VictoryChallengePopup"));
    if (mode != modes.back()) TapToNextScene("nextButton");
  }
  game->UntilButton("claimRewardButton");
  EXPECT_EQ(Save().SkinSelectedID(), gift);
  // Read after the last step, so that only what the claim adds is measured.
  const int diamonds = Save().Diamond();
  game->Wait(1);
  game->Tap("claimRewardButton");
  // The second tap comes at once and must not pay again: the coins stay at 500 and the diamonds
  // rise by 20 just once.
  game->Tap("claimRewardButton");
  TapToNextScene("homeButton");
  EXPECT_EQ(game->Scene(), "HomeScene");
  EXPECT_EQ(Save().Coin(), kCoinPrize);
  EXPECT_EQ(Save().Diamond(), diamonds + kDiamondPrize);
  // Winning the run mode inside a challenge leaves its ordinary level at 0.
  EXPECT_EQ(Save().CurrentLevelRunMode(), 0);

  Draw();
  // The next draw must offer a skin that is still locked, not the one just won.
  EXPECT_FALSE(Save().CheckSkinUnlock(Save().IdSkinGetChallenge()));
}

TEST_F(Challenge, EachDrawIsFreeAndItsReelsShowThreeDifferentModesButNeverTheNightShift) {
  GoHomeWith(kFee);
  std::set<int> drawn;
  // Twelve draws show 36 modes, enough for each of the six allowed to turn up; mode 1 must be
  // missing.
  for (int i = 0; i < 12; ++i) {
    const std::vector<int> modes = Draw();
    ASSERT_EQ(std::set(modes.begin(), modes.end()).size(), 3u);
    drawn.insert(modes.begin(), modes.end());
    for (size_t step = 0; step < modes.size(); ++step) {
      const auto reel = ChallengePopup::Instance()->listChallengeModeSlotItemControl[step];
      // The picture that has come to rest at the reel's own position is the one the player sees.
      const auto inWindow = [&](Ref<Image> picture) { return Distance(picture->Position(), reel->Position()) < 0.01f; };
      const auto shown = std::ranges::find_if(reel->listItemDisplayModeImage, inWindow);
      ASSERT_NE(shown, reel->listItemDisplayModeImage.end());
      EXPECT_EQ((*shown)->sprite, Save().mapModeResourceData.GetInfoMapWithNight(modes[step])->modeImgChallenge);
    }
    CloseDraw();
  }
  EXPECT_EQ(drawn, (std::set{0, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Save().Diamond(), kFee);
}

TEST_F(Challenge, PlayChargesTheFeeOnceIfItCanBePaid) {
  // A fee of 5 takes 20 to 15 but is refused with 4. A fee of 0 or -9 is free, and the negative
  // one must not add diamonds.
  const struct {
    int fee, before, after;
    bool starts;
  } cases[] = {{5, 20, 15, true}, {5, 4, 4, false}, {0, 0, 0, true}, {-9, 3, 3, true}};
  for (const auto& [fee, before, after, starts] : cases) {
    SCOPED_TRACE(fee);
    SetRemote("ChallengeRemote", R"({"DiamondSpendChallenge": )" + std::to_string(fee) + "}");
    GoHomeWith(before);
    Draw();
    const Ref<ChallengePopup> popup = ChallengePopup::Instance();
    EXPECT_EQ(popup->diamondValueGroupObj->IsActive(), fee > 0);
    game->Tap("playButton");
    // Clicks the button object directly, whether or not it can still be tapped, so a second press
    // is sure to arrive. Charging twice would leave 10 instead of 15.
    if (starts) popup->playButton->Click();
    EXPECT_EQ(Save().Diamond(), after);
    EXPECT_EQ(RunState::Shared().isPlayChallenge, starts);
    EXPECT_EQ(game->IsShowing("NotEnoughCoinPopup"), !starts);
  }
}

TEST_F(Challenge, HomeBeforeTheBoxHasOpenedStillGrantsEverythingButOnlyOneGift) {
  // A skin and a pet are both set as gifts; the skin goes first and the pet stays locked.
  GoHomeWith(0, [](GameData& save) {
    save.SetIdSkinGetChallenge(13);
    save.SetIdPetGetChallenge(7);
  });
  ShowLastStepWon();
  TapToNextScene("homeButton");
  EXPECT_TRUE(Save().CheckSkinUnlock(13));
  EXPECT_FALSE(Save().CheckPetUnlock(7));
  EXPECT_EQ(Save().Coin(), kCoinPrize);
  EXPECT_EQ(Save().Diamond(), kDiamondPrize);
}

TEST_F(Challenge, WithEverySkinOwnedTheGiftIsAPetAndThenNothing) {
  GoHomeWith(0, OwnEverySkin);
  // The count is taken before the first round, and each round gives away one pet. The draw after
  // the loop therefore has nothing left to offer.
  for (size_t left = Save().ListIdPetDiamondLock().size(); left > 0; --left) {
    Draw();
    const int pet = Save().IdPetGetChallenge();
    EXPECT_EQ(GiftSlot().iconImage->sprite, Save().petResourceData.IconOf(pet));
    CloseDraw();
    ShowLastStepWon();
    game->UntilButton("claimRewardButton");
    game->Wait(1);
    game->Tap("claimRewardButton");
    EXPECT_EQ(Save().PetIdSelected(), pet);
    TapToNextScene("homeButton");
  }
  Draw();
  EXPECT_FALSE(GiftSlot().GetObject().IsActive());
}

TEST_F(Challenge, AnUnknownGiftShowsNoPicture) {
  GoHomeWith(0, [](GameData& save) {
    OwnEverySkin(save);
    // No pet has this id, so there is no icon to find and the image must be switched off.
    save.SetIdPetGetChallenge(999);
  });
  ShowLastStepWon();
  game->UntilButton("claimRewardButton");
  EXPECT_FALSE(GiftSlot().iconImage->IsEnabled());
}

}  // namespace
