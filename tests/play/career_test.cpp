// One player, by touch alone, from an empty data folder through all that the game has.

#include "game/core/data/game_data.h"
#include "game/core/run_state.h"
#include "support/play_test.h"
#include "support/way_home.h"

namespace {

constexpr int kModeCount = 7;
// Autoplay may lose, so each mode gets attempts 0 to 4 before the test gives up.
constexpr int kMostAttempts = 5;

class Career : public PlayTest {
 protected:
  // The coins are read before the relaunch and compared before going on, which proves that they
  // came back from the saved data. The new seed keeps the next day from repeating the same random
  // choices.
  void ComeBackTomorrow() {
    const int coins = Save().Coin();
    options.date = options.date->AddDays(1);
    options.seed = *options.seed + 1;
    LaunchToHome();
    EXPECT_EQ(Save().Coin(), coins);
    GoHome(*game);
  }

  // Through the lesson, if it is one, and the night that follows it.
  void PlayLevel() {
    // Any other outcome means that the night itself was played, so nothing follows.
    if (Autoplay(*game) != "lesson") return;
    ++lessons;
    game->UntilScene("GamePlayMenu");
    Autoplay(*game);
  }

  void WinMode(int mode) {
    // A mode already won is passed over without playing. The assertions leave just this function,
    // so the caller wraps it in ASSERT_NO_FATAL_FAILURE to stop the test.
    for (int attempt = 0; Save().GetLevelPlayInfoDataWithOrder(mode).victoryCount == 0; ++attempt) {
      ASSERT_LT(attempt, kMostAttempts) << "mode " << mode;
      ASSERT_TRUE(EnterMode(*game, mode));
      PlayLevel();
      GoHome(*game);
    }
  }

  void Press(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
      game->TapWhenReady(button);
      game->Wait(1);
    }
  }

  void EarnDiamonds() {
    Press({"diamondButton", "diamondAdsButton"});
    game->WatchAd();
    GoHome(*game);
  }

  void WinChallenge() {
    Press({"challengeModeButton", "playButton"});
    // Fails here if the challenge did not start; the message gives the balance, since the start
    // has a price.
    ASSERT_TRUE(RunState::Shared().isPlayChallenge) << Save().Diamond() << " diamonds";
    // The victory popup also appears between steps, but with a next button. The challenge is over
    // when the popup shows without one.
    for (int attempt = 0; !game->IsShowing("VictoryChallengePopup") || game->CanTap("nextButton"); ++attempt) {
      // Three steps with up to five attempts each give 15 rounds.
      ASSERT_LT(attempt, 3 * kMostAttempts);
      if (game->CanTap("nextButton")) game->Tap("nextButton");
      game->Wait(4);
      // A lost step is retried at the price of an advertisement.
      if (Autoplay(*game) == "lose") {
        game->TapWhenReady("retryButton");
        game->WatchAd();
      }
      game->Wait(5);
    }
    Press({"claimRewardButton"});
  }

  int lessons = 0;
};

TEST_F(Career, FromTheStoryToARescuedChildAndAChallengeWon) {
  Launch();
  game->UntilScene("CutScene");
  game->TapWhenReady("inputField", 40);  // The offered name is selected: what is typed replaces it.
  game->Type("Pip");
  game->PressKey("Return");
  game->UntilScene("TutorialScene");
  PlayLevel();
  GoHome(*game);

  for (int mode = 0; mode < kModeCount; ++mode) {
    ASSERT_NO_FATAL_FAILURE(WinMode(mode));
    // After modes 1, 3 and 5, so three returns and the first day make the four days expected
    // below.
    if (mode % 2 == 1) ComeBackTomorrow();
  }
  EXPECT_EQ(lessons, 3);
  EXPECT_EQ(Save().IndexOfDayDaily(), 4) << "one reward on each of the four days";

  ASSERT_FALSE(Save().ListSkinChildren().empty()) << "six first wins rescue a child";
  Press({"childrenModeButton"});
  game->UntilScene("ChildrenGamePlay");
  GoHome(*game);

  const size_t skinsBefore = Save().Data.ListSkinUnlockedID.size();
  Press({"skinShopButton", "tab2", "randomButton"});
  GoHome(*game);
  // Exactly one more: the random purchase must not hand out a skin already owned.
  EXPECT_EQ(Save().Data.ListSkinUnlockedID.size(), skinsBefore + 1);
  EarnDiamonds();
  Press({"petShopButton", "tab1", "petDiamondButton"});
  GoHome(*game);
  EXPECT_GE(Save().PetIdSelected(), 0);
  Press({"spinButton", "spinButton"});
  GoHome(*game);
  EXPECT_FALSE(Save().TimeSpin().empty());

  EarnDiamonds();  // The pet took what the challenge costs.
  const int coinsBefore = Save().Coin();
  ASSERT_NO_FATAL_FAILURE(WinChallenge());
  GoHome(*game);
  EXPECT_GT(Save().Coin(), coinsBefore);
  EXPECT_FALSE(RunState::Shared().isPlayChallenge);

  ComeBackTomorrow();
  EXPECT_EQ(Save().PlayerName(), "Pip");
}

}  // namespace
