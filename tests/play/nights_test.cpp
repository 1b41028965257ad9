/*
 * Plays whole nights the way a player meets them and checks what the screen, the save and the
 * reported events say afterwards. Enter or Begin leads into a night; then a bot plays it, or the
 * test stages the player and the heron, or sets the clock, to force one situation. The
 * parameterized suites take the night's number from GetParam, while the sweeps step options.seed
 * before each Enter and judge the results together. Tests about offers, boosters and the first
 * race each pin down one rule and its timing.
 */
#include <map>

#include "engine/render/light.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "game/characters/controls/single_joystick.h"
#include "game/night/door_object.h"
#include "game/night/room_control.h"
#include "playtest/bots/night_bot.h"
#include "support/night_test.h"

namespace {

using Nights = NightTest;

class EachNight : public NightTest, public testing::WithParamInterface<int> {
 protected:
  // Through whatever ad comes first.
  void ReturnHome() {
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(game->RunUntil([&] {
      if (game->CanTap("closeAd")) game->WatchAd();
      return game->IsInScene("HomeScene");
    }));
  }
};

// Adds nothing to EachNight but a suite name of its own, by which the long tests over many seeds
// can be chosen or left out.
class EachNightSweep : public EachNight {};

TEST_P(EachNight, IsPlayedFromItsCardToVictoryAndHome) {
  Enter(GetParam());
  const int coins = Save().Coin();
  ASSERT_EQ(Autoplay(*game), "win");
  EXPECT_GE(Game().currentCollectObject, Level().Target());
  ASSERT_EQ(Events("game_start").size(), 1u);
  EXPECT_EQ(Events("game_start")[0]["challenge_mode"], Json(Save().CurrentModeText()));
  EXPECT_EQ(Events("game_end").size(), 1u);

  game->TapWhenReady("noThanksButton");
  ReturnHome();
  // After this launch the coins and the victory are read as the save gives them to a new run, not
  // as the finished night left them.
  LaunchToHome();
  EXPECT_GT(Save().Coin(), coins);
  EXPECT_EQ(Save().GetLevelPlayInfoDataWithOrder(GetParam()).victoryCount, 1);
}

TEST_P(EachNight, GoesOnAfterAReviveAndMoreTimeAndIsThenLostAndLeft) {
  // The second catch below needs this to bring up RevivePopup again; with the setting off, a
  // second death leads straight to LosePopup.
  SetRemote("GamePlayConfig", R"({"InfinityRevive": true})");
  Begin(GetParam());
  Stage(Monster(), {2, 0});
  TakeOffer("RevivePopup");
  // With the heron still near, another catch could come before the clock has run out.
  SendOff(Monster());
  EXPECT_FALSE(Player().isDead);
  game->UntilScreen("MoreTimePopup", 70);
  TakeOffer("MoreTimePopup");
  EXPECT_FALSE(Game().isLose || Player().HasEnded());
  Stage(Monster(), {2, 0});
  game->UntilScreen("RevivePopup", 8);
  game->TapWhenReady("btnNoThanks");
  game->UntilScreen("LosePopup");
  // The order tells the whole night: caught, revived, out of time, caught again. Taking more time
  // and turning down the second revive add no state of their own.
  std::vector<Json> states;
  for (const Json& event : Events("game_playing")) states.push_back(event["state"]);
  // The night and the popup each report the revive.
  EXPECT_EQ(states, (std::vector<Json>{"dead", "revive", "revive", "lose_times_up", "dead"}));
  EXPECT_EQ(Events("game_end").size(), 1u);

  game->TapWhenReady("continueButton");
  ReturnHome();
  LaunchToHome();
  // Two offers were taken, but only the revive counts in reviveCount.
  const LevelPlayInfoData& record = Save().GetLevelPlayInfoDataWithOrder(GetParam());
  EXPECT_EQ(std::tuple(record.victoryCount, record.loseCount, record.reviveCount), std::tuple(0, 1, 1));
}

// Each seed plays twice, because the first night of a launch never draws layout 1.
TEST_P(EachNightSweep, IsMostlyWonOnEveryLayoutButNotWithoutBeingCaught) {
  struct Tally {
    int played = 0, won = 0;
  };
  std::map<std::string, Tally> layouts;
  int caught = 0;
  for (options.seed = 1; *options.seed <= 10; ++*options.seed) {
    Enter(GetParam());
    for (int round = 0; round < 2; ++round) {
      // Looked up before the night is played, because Replay may bring another layout, and the
      // result belongs to this one.
      Tally& tally = layouts[Level().GetObject().name];
      ++tally.played;
      tally.won += Autoplay(*game) == "win";
      Game().Replay();
      // Level() at the top of the next round must already be the new night's.
      game->UntilScreen("SkillPopup");
    }
    for (const Json& event : Events("game_playing")) caught += event["state"] == Json("dead");
  }
  // Ten seeds with two rounds each make 20 nights, and among them each layout has to turn up at
  // least once.
  EXPECT_EQ(layouts.size(), GetParam() == Night::kRace ? GameData::LevelRun.size() : GameData::LevelNormal.size());
  // More than half must be won: 5 of 10 fails, 6 of 10 passes.
  for (const auto& [name, tally] : layouts) EXPECT_GT(tally.won * 2, tally.played) << name;
  EXPECT_GT(caught, 0);
}

// With no revive and no more time, as for a player who watches no videos.
TEST_P(EachNightSweep, GivesASlowNewcomerAFairChanceWithoutOffers) {
  constexpr int kSeeds = 16;
  int won = 0;
  for (options.seed = 1; *options.seed <= kSeeds; ++*options.seed) {
    Enter(GetParam());
    // Being caught and running out of time are both reported as game_playing, so a win counts only
    // without either. This needs the events to start empty with each Enter, or one catch would
    // spoil the seeds after it.
    won += Autoplay(*game, *MakeNightBot(kNewcomer)) == "win" && Events("game_playing").empty();
  }
  EXPECT_GE(won, kSeeds / 4);
}

// The end is not included: the nights are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Nights, EachNight, testing::Range(0, 4));
INSTANTIATE_TEST_SUITE_P(Nights, EachNightSweep, testing::Range(0, 4));

// A newcomer's first night after the lesson, before any win.
class FirstNightSweep : public NightTest {
 protected:
  static constexpr int kWalkers = 32;
  static constexpr int kNewcomers = 48;

  void EnterFirstNight() {
    Enter(Night::kItems, [](GameData& save) { save.SetCurrentWinCount(0); });
    game->TapWhenReady("closeButton");
    // The walk is timed from here on, so the night must have started, not just be on the screen.
    ASSERT_TRUE(game->RunUntil([] { return Game().startGame; }));
  }

  // Seconds until the heron is after the player, who walks straight away from where it started.
  float HeronMeetsAWalkerAway() {
    const Vec2 away = (Player().Position() - Monster().Position()).Normalized();
    // Two keys are held on a slanting way and one on a nearly straight one: (0.9, 0.43) holds
    // Right and Up, (0.95, 0.31) only Right. The choice is made once, so the player doesn't turn
    // when the heron moves.
    const std::pair<const char*, bool> keys[] = {{"Right", away.x > kDiagonal},
                                                 {"Left", away.x < -kDiagonal},
                                                 {"Up", away.y > kDiagonal},
                                                 {"Down", away.y < -kDiagonal}};
    for (const auto& [key, held] : keys) game->Key(key, held);
    const double start = Time::Now();
    game->RunUntil([] { return Monster().targetPursue == Player().GetObject() || Player().isDead; }, kPatience);
    for (const auto& [key, held] : keys) game->Key(key, false);
    return static_cast<float>(Time::Now() - start);
  }

 private:
  // A key is held for each side that the way leans to by at least this much: eight ways.
  static constexpr float kDiagonal = 0.38f;
  // The longest wait in seconds. Running out of it is no failure: a walker who is never met
  // returns about 60, well over the 15 asked for.
  static constexpr float kPatience = 60;
};

TEST_F(FirstNightSweep, TheHeronLeavesAPlayerWhoWalksAwayAloneForFifteenSeconds) {
  std::vector<float> meetings;
  for (options.seed = 1; *options.seed <= kWalkers; ++*options.seed) {
    EnterFirstNight();
    meetings.push_back(HeronMeetsAWalkerAway());
  }
  // The shortest meeting decides, so a single seed below 15 seconds fails the test.
  EXPECT_GE(*std::ranges::min_element(meetings), 15) << testing::PrintToString(meetings);
}

// Without being caught, so without the revive that a first play gives unasked.
TEST_F(FirstNightSweep, TheSlowNewcomerWinsAThirdOfThem) {
  int won = 0;
  for (options.seed = 1; *options.seed <= kNewcomers; ++*options.seed) {
    EnterFirstNight();
    won += Autoplay(*game, *MakeNightBot(kNewcomer)) == "win" && Events("game_playing").empty();
  }
  // Multiplied rather than divided, so nothing is rounded away: 16 wins of 48 are enough, 15 are
  // not.
  EXPECT_GE(won * 3, kNewcomers) << won;
}

TEST_F(Nights, TheClockEndsOnItsSixtyFirstTickAndMoreTimeIsOfferedOnce) {
  Begin(Night::kItems);
  // Half a second after the sixtieth tick the clock shows zero, but the tick that ends the night
  // is still to come.
  game->Wait(60.5f);
  EXPECT_TRUE(game->HasText("00:00"));
  EXPECT_FALSE(Game().isLose);
  game->UntilText("TIME'S UP!!!", 2);
  EXPECT_TRUE(Player().isLose);

  TakeOffer("MoreTimePopup");
  EXPECT_TRUE(game->HasText("00:30"));
  const Vec2 before = Player().Position();
  game->Key("Right", true);
  game->Wait(0.3f);
  game->Key("Right", false);
  EXPECT_GT(Player().Position().x, before.x + 1);

  // The 30 seconds gained run out within these 40. Nothing is tapped meanwhile, so LosePopup has
  // to come without a second offer.
  game->UntilScreen("LosePopup", 40);
  EXPECT_EQ(Events("game_playing").back()["state"], Json("lose_times_up"));
}

TEST_F(Nights, ACaughtPlayerDropsTheChickAndIsRevivedAtTheStartWithFiveSafeSeconds) {
  Begin(Night::kItems);
  KeyLevel& chick = *Level().lstKey[0];
  Visit(Player(), chick);
  ASSERT_TRUE(Player().isCarry);
  Stage(Player(), {2, 0});
  Stage(Monster(), {-2, 0});
  ASSERT_TRUE(game->RunUntil([] { return Player().isDead; }, 3));
  EXPECT_TRUE(chick.IsRunning());
  EXPECT_EQ(chick.Position(), Player().Position());
  SendOff(chick);

  game->UntilScreen("RevivePopup");
  // Read before the revive, to show below that the clock goes on from here and isn't set back to
  // its start.
  const float clock = Hud().currentTimeCountdown;
  TakeOffer("RevivePopup");
  ASSERT_FALSE(Player().isDead);
  EXPECT_EQ(Player().Position(), Level().PlayerSpawnPoint());
  Stage(Monster(), {1, 0});
  game->Wait(4);
  EXPECT_FALSE(Player().isDead);
  EXPECT_NEAR(Hud().currentTimeCountdown, clock - 4, 1);
  // With the 4 seconds before, this makes 5.5, just past the five safe ones. The heron is staged
  // again, as it may have moved away.
  game->Wait(1.5f);
  Stage(Monster(), {1, 0});
  EXPECT_TRUE(game->RunUntil([] { return Player().isDead; }, 2));
}

TEST_F(Nights, WithoutUnlimitedRevivesTheSecondDeathLoses) {
  SetRemote("GamePlayConfig", R"({"InfinityRevive": false})");
  Begin(Night::kBlood);
  Player().DeadState(BossType::BrummockTobb, Takedown::Struck(ParametersCharacter::DeadPunch_param));
  TakeOffer("RevivePopup");
  // A direct call takes effect right after the revive, where a staged heron would have to wait out
  // the safe seconds.
  Player().DeadState(BossType::BrummockTobb, Takedown::Struck(ParametersCharacter::DeadPunch_param));
  game->UntilScreen("LosePopup", 3);
}

TEST_F(Nights, EachBoosterChangesTheNight) {
  Enter(Night::kItems);
  for (const char* booster : {"tryBoostSpeed", "tryShowMap", "tryMoreTime", "tryDropStraw"}) {
    game->TapWhenReady(booster);
    game->WatchAd();
  }
  Start();
  // The usual 60 seconds and 20 from tryMoreTime.
  EXPECT_TRUE(game->HasText("01:20"));
  EXPECT_EQ(Player().lightBody->innerRadius, 100);
  EXPECT_FALSE(game->CanTap("boosterShopButton"));

  // Half a tilt is full speed, and letting go stops within half a unit.
  const Vec2 stick = Driver::PixelOf(Hud().joystick->GetObject());
  const Vec2 start = Stage(Player(), {-3, 0}).Position();
  game->Down(stick + Vec2{40, 0});
  game->Wait(0.5f);
  game->Up();
  const float released = Player().Position().x;
  game->Wait(0.5f);
  // Over 4.3 units in half a second means an average above 8.6 units a second.
  EXPECT_GT(released - start.x, 4.3f);
  EXPECT_LT(Player().Position().x - released, 0.6f);

  const size_t actors = game->Actors().size();
  game->Tap("skillDrop");
  game->Wait(1);
  // One second after the first drop this tap adds no actor. Eight seconds later a tap works again,
  // and the first straw must still lie there for the count to reach two.
  game->Tap(Driver::PixelOf(*World::Current().Find("skillDrop")));
  EXPECT_EQ(game->Actors().size(), actors + 1);
  game->Wait(8);
  game->Tap("skillDrop");
  EXPECT_EQ(game->Actors().size(), actors + 2);
}

TEST_F(Nights, ABoosterTakesATapFromTheMomentItsButtonIsListedWhileItsRowGrowsIn) {
  Enter(Night::kItems);
  game->UntilButton("tryMoreTime");
  // Tap and not TapWhenReady, since the tap has to land at once.
  game->Tap("tryMoreTime");
  game->WatchAd();
  Start();
  EXPECT_TRUE(game->HasText("01:20"));
}

TEST_F(Nights, TimeBoughtJustAfterTheClockRanOutDoesNotTurnTheOfferIntoARevive) {
  Begin(Night::kItems);
  SetClock(Hud(), 0);
  ASSERT_TRUE(game->RunUntil([] { return Game().isLose; }, 2));
  // Comes between the loss and the answer to the offer, which must still be MoreTimePopup although
  // the clock has gained time.
  GiveBooster(SkillNameType::MoreTime);
  TakeOffer("MoreTimePopup");
  EXPECT_FALSE(Game().isLose || Player().HasEnded());
}

TEST_F(Nights, TheFirstRaceOpensWithATalkDuringWhichNothingCanHappenToThePlayer) {
  MakeVeteran([](GameData& save) {
    LevelPlayInfoData& race = save.GetLevelPlayInfoDataWithOrder(Night::kRace);
    // Makes the veteran's next race count as the first, which is the one with the talk.
    race.playCount = 0;
    save.SetLevelPlayInfoData(race);
  });
  LaunchToHome();
  game->StartMode(Night::kRace);
  game->UntilText("Four gates");
  EXPECT_TRUE(game->HasText("01:00"));
  // Held through part of the talk, so that the unchanged position below proves that input is
  // ignored, not just missing.
  game->Key("Up", true);
  game->UntilText("Watch the clocks");
  game->Key("Up", false);
  EXPECT_EQ(Player().Position(), Level().PlayerSpawnPoint());
  EXPECT_TRUE(Level().Room(0).doorRoom->IsShut());

  ASSERT_TRUE(game->RunUntil([] { return Game().startGame; }, 6));
  // 25 seconds more than the clock showed during the talk.
  EXPECT_TRUE(game->HasText("01:25"));
  for (const auto& runner : Level().listCharacter) EXPECT_FALSE(runner->isDead);
}

}  // namespace
