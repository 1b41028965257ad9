/*
 * Plays the red-light mode from the home screen to its outcome. The fixture writes remote settings
 * and a save that picks the layout, launches the game and stops either in the booster shop or just
 * after it. From there the tests steer with joystick or keys, or force a catch, a time-out or a
 * rocket through support helpers, and read the outcome from the live level, player and doll.
 * Remote settings and the save have to be in place before the launch. A parameterised sweep at the
 * end lets the autoplayer win the layouts one by one.
 */
#include "engine/physics/collider.h"
#include "game/characters/controls/single_joystick.h"
#include "game/core/data/game_data.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/sidemodes/rgl/boss_slow_merla_controller.h"
#include "game/sidemodes/rgl/character_rgl_controller.h"
#include "game/sidemodes/rgl/rgl_hazards.h"
#include "game/sidemodes/rgl/rgl_level_controller.h"
#include "game/sidemodes/rgl/rgl_menu.h"
#include "game/sidemodes/rgl/rgl_mode_manager.h"
#include "game/sidemodes/run/laser_controller.h"
#include "support/play_test.h"

namespace {

constexpr int kMode = 5;

class RedLight : public PlayTest {
 protected:
  // As someone who has won all the layouts before this one.
  void OpenShop(int layout) {
    SetRemote("GamePlayConfig", R"({"EasyOnFirstPlay": false, "InfinityRevive": false})");
    MakeVeteran([&](GameData& save) {
      // The save holds the last layout won and the mode plays the one after it, so Open(0) stores
      // -1 to get Level_0.
      save.SetCurrentLevelRLGL(layout - 1);
      LevelPlayInfoData& played = save.GetLevelPlayInfoDataWithOrder(kMode);
      played.victoryCount = layout;
      save.SetLevelPlayInfoData(played);
    });
    LaunchToHome();
    StartMode(kMode);
    game->UntilButton("closeButton");
  }
  void CloseShop() {
    game->TapWhenReady("closeButton");
    // The popup takes time to leave; until the menu is uncovered, a push on the joystick could be
    // lost.
    ASSERT_TRUE(game->RunUntil([] { return !RglMenu::Instance()->IsCovered(); }));
  }
  void Open(int layout) {
    OpenShop(layout);
    CloseShop();
  }
  void TakeBooster(const std::string& name) {
    // Works only while the shop is open, so it belongs between OpenShop() and CloseShop().
    game->TapWhenReady("try" + name);
    game->WatchAd();
  }
  // The stick stays tilted until game->Up(), which lets a test hold a direction through a whole
  // watch.
  void Push(Vec2 direction) { game->Tilt(RglMenu::Instance()->joystick->GetObject(), direction); }
  // Gets the round going without leaving the player in motion; the extra step lets the game take
  // in the release.
  void Nudge() {
    Push({1, 0});
    game->Wait(0.1f);
    game->Up();
    game->Step();
  }
  void AwaitWatch() {
    ASSERT_TRUE(game->RunUntil([] { return Level().IsPatroling(); }));
  }
  void AwaitDeath() {
    // Ninety seconds outlast the 60 of layout 0, even with the 20 that the time booster adds, so a
    // death by the clock is also seen.
    ASSERT_TRUE(game->RunUntil([] { return Player().IsDead(); }, 90));
    // Lets go of the stick, or the player would go on moving after a revive.
    game->Up();
  }
  void AcceptRevive() {
    game->TapWhenReady("btnRevive");
    game->WatchAd();
    ASSERT_TRUE(game->RunUntil([] { return !Player().IsDead(); }));
  }
  void RemoveBots() {
    // Loops over a copy, because a catch may take the runner out of the live list.
    for (const auto& runner : std::vector(Level().listAllCharacterAlive)) {
      if (runner->isBot) Catch(*runner, false);
    }
  }

  // Looked up afresh at each call, since a test may launch the game several times and must not
  // hold on to an earlier launch's objects.
  static RglLevelController& Level() { return *RglLevelController::Instance(); }
  static CharacterRglController& Player() { return *Level().characterControl; }
  static BossSlowMerlaController& Doll() { return *Level().bossSlowMerlaController; }
  static std::string LoadedLayout() { return World::Current().FindFirst<LevelGenerate>()->linkLevel; }
};

TEST_F(RedLight, TheFirstPlayIsExplainedAndAWinLeadsToTheNextLayout) {
  MakeVeteran([](GameData& save) { save.GetLevelPlayInfoDataWithOrder(kMode).playCount = 0, save.SaveAllData(); });
  LaunchToHome();
  StartMode(kMode);
  game->UntilText("Slow Merla");
  game->PressKey("Right");
  // During the explanation neither the shop nor the doll has come on, although a key was pressed.
  EXPECT_FALSE(game->IsShowing("ShopBoosterRglModePopup"));
  EXPECT_EQ(Doll().currentState, BossSlowMerlaState::None);
  game->UntilText("DRAG TO MOVE");

  EXPECT_EQ(Autoplay(*game), "win");
  EXPECT_EQ(Save().CurrentLevelRLGL(), 0);
  EXPECT_EQ(Save().SkinSelectedID(), Player().skinId);
  EXPECT_GE(Player().skinId, 28);
  EXPECT_GT(GameManager::Instance().As<RglModeManager>()->DiamondCollect(), 0);
}

TEST_F(RedLight, TheLayoutsRepeatFromTheTwentiethAndADamagedLevelStartsOver) {
  // Stores 60, which the mode brings back to 19, one below the layout 20 that it loads.
  Open(61);
  EXPECT_EQ(LoadedLayout(), "LevelRLGL/Level_20");
  EXPECT_EQ(Save().CurrentLevelRLGL(), 19);
  // Stores -41, which names no layout, so play begins again at 0.
  Open(-40);
  EXPECT_EQ(LoadedLayout(), "LevelRLGL/Level_0");
}

TEST_F(RedLight, TheTurnIsAnnouncedAndWhoeverStandsStillLosesOnlyToTheClock) {
  Open(0);
  game->Key("Right", true);
  game->Wait(0.1f);
  game->Key("Right", false);
  for (const char* word : {"GO!", "WATCH OUT!", "FREEZE!"}) {
    game->UntilText(word);
    // All three words belong to the warning; the watch must not have begun when even the last of
    // them appears.
    EXPECT_FALSE(Level().IsPatroling()) << word;
  }
  AwaitDeath();
  EXPECT_TRUE(game->HasText("TIME UP"));
  game->UntilScreen("LosePopup");
  // Running out of time leads straight to the loss, with no revive counted.
  EXPECT_EQ(GameManager::Instance()->currentCountShowRevive, 0);
}

TEST_F(RedLight, WhoeverMovesInAWatchIsShotAndGetsOneRevive) {
  Open(0);
  // Without rivals, the player's death brings the number alive to zero.
  RemoveBots();
  Push({1, 0});
  AwaitDeath();
  EXPECT_TRUE(game->HasText("ALIVE: 0"));
  // With nobody left she stops singing, and the revive has to start her again.
  ASSERT_TRUE(game->RunUntil([] { return Doll().HasCycleEnded(); }, 3));
  AcceptRevive();
  EXPECT_TRUE(Player().isUndead);
  // The stick was released at the death, so a revived player who stands still must outlast
  // whatever watches fall in these six seconds.
  game->Wait(6);
  EXPECT_FALSE(Player().IsDead());

  Push({0, 1});
  AwaitDeath();
  // Tells a death by shooting from one by the clock, which AwaitDeath() would accept as well.
  EXPECT_FALSE(Level().isTimeUp);
  game->UntilScreen("LosePopup");
}

TEST_F(RedLight, ACaughtPlayerWhomAHazardTakesFirstIsNotShotOnReviving) {
  // The hazard strikes either in the same step in which the doll sees the player or one step
  // later, when she has had time to act on it. In both cases the death must cancel her pending
  // shot.
  for (const bool isAimedAt : {false, true}) {
    SCOPED_TRACE(isAimedAt);
    Open(0);
    RemoveBots();
    Nudge();
    AwaitWatch();
    SeeMoving(Player());
    if (isAimedAt) game->Step();
    Catch(Player(), false);
    Revive();
    EXPECT_FALSE(game->RunUntil([] { return Player().IsDead(); }, 1));
  }
}

TEST_F(RedLight, TheDollShootsTwoAtATimeAndARestartEndsHerWatch) {
  Open(0);
  Nudge();
  // A copy, so that the indices below keep naming the same runners after some have died.
  const auto runners = Level().listAllCharacterAlive;
  for (const auto& runner : runners) MakeUndead(*runner);
  AwaitWatch();
  for (int i : {1, 2, 3}) SeeMoving(runners[i]);
  ASSERT_TRUE(game->RunUntil([&] { return runners[1]->IsDead(); }));
  // Checked in the very step in which the first one fell, so the two shots land together while the
  // third runner still waits.
  EXPECT_TRUE(runners[2]->IsDead());
  EXPECT_FALSE(runners[3]->IsDead());
  // The laser is still at work here, which gives the restart something to stop.
  EXPECT_TRUE(Doll().listLaserControl[1]->canUpdateLaser);

  RestartDoll();
  EXPECT_FALSE(Level().IsPatroling());
  EXPECT_FALSE(Doll().listLaserControl[1]->canUpdateLaser);
}

TEST_F(RedLight, AShieldLastsUntilTimeIsUpEvenIfTimeIsBoughtThen) {
  OpenShop(0);
  TakeBooster("ShieldRGL");
  TakeBooster("MoreTime");
  CloseShop();
  EXPECT_EQ(Level().currentTimeCountdown, Level().levelInfo.timeMaxPlay + 20);
  // Held to the end of the clock, through every watch, so only the shield can keep the player
  // alive.
  Push({0, 1});
  ASSERT_TRUE(game->RunUntil([] { return Level().isTimeUp || Player().IsDead(); }, 90));
  EXPECT_FALSE(Player().IsDead());
  // The bought time sets the clock going again but not the shield, and the stick is still held, so
  // the next watch kills.
  GiveBooster(SkillNameType::MoreTime);
  EXPECT_TRUE(game->RunUntil([] { return Player().IsDead(); }, 5));
}

TEST_F(RedLight, AReviveAfterTimeRanOutGivesItsBonusOnce) {
  Open(0);
  Nudge();
  Catch(Player(), false);
  RunOutOfTime(Level());
  Revive();
  GiveReviveTime(Level(), 15);
  // The clock stood at zero, so the first gift must give exactly 15 and the second 15 + 15 = 30.
  EXPECT_EQ(Level().currentTimeCountdown, 15);
  GiveReviveTime(Level(), 15);
  EXPECT_EQ(Level().currentTimeCountdown, 30);
}

TEST_F(RedLight, EveryHazardKillsAndTheSingleUseOnesAreSpent) {
  // The empty type_identity argument lets the lambda deduce the hazard's type. Each call opens a
  // layout that has this hazard, puts the player in the middle of the first one's collider and
  // waits for the death.
  const auto check = [&]<class Hazard>(int layout, std::type_identity<Hazard>, bool isSpent) {
    SCOPED_TRACE(layout);
    Open(layout);
    const Ref<Collider> zone = Level().objTraps->GetInChildren<Hazard>()->template Get<Collider>();
    Place(Player(), zone->Bounds().Center());
    EXPECT_TRUE(game->RunUntil([] { return Player().IsDead(); }, 5));
    // A spent hazard no longer has a live collider, while the others stay ready for the next
    // runner.
    EXPECT_EQ(zone->IsLive(), !isSpent);
  };
  check(1, std::type_identity<BananaController>(), true);
  check(4, std::type_identity<BearTrapController>(), true);
  check(7, std::type_identity<BombController>(), true);
  check(10, std::type_identity<MoreSpikeController>(), false);
  check(14, std::type_identity<SawController>(), false);
  check(19, std::type_identity<LazerController>(), false);
  check(23, std::type_identity<KnifeTrapController>(), false);
  check(28, std::type_identity<LaserRGLController>(), false);
}

TEST_F(RedLight, ARocketHarmsOnlyWhoStandsOnItsMarker) {
  Open(0);
  // Returns once the rocket has run its course, so the caller can tell at once whether it did
  // harm.
  const auto drop = [&](Vec2 at) {
    const Ref<BasePooling> rocket = DropRocket(at);
    EXPECT_TRUE(game->RunUntil([&] { return !rocket->IsRunning(); }, 4));
  };
  // One unit beside the marker must be enough to escape the blast.
  drop(Player().Position() - Vec2{0, 1});
  EXPECT_FALSE(Player().IsDead());
  drop(Player().Position());
  EXPECT_TRUE(Player().IsDead());
}

TEST_F(RedLight, RivalsFindTheGapsBetweenHazardsAndLeaveTheDiamonds) {
  Open(35);
  // With the rockets off and the doll held, only the standing hazards can stop the rivals.
  NoRockets();
  // Copied before anyone finishes or dies, so the count below covers all who started.
  const auto runners = Level().listAllCharacterAlive;
  Nudge();
  HoldDoll();
  game->Wait(40);
  EXPECT_GE(std::ranges::count_if(runners, [](const auto& runner) { return runner->isVictory; }), 6);
  EXPECT_EQ(GameManager::Instance().As<RglModeManager>()->DiamondCollect(), 0);
}

TEST_F(RedLight, NoRemoteBonusWrapsOrShortensTheClock) {
  // Layout 0 has 60 seconds. Adding INT32_MAX would overflow an int, so the clock must stop at
  // that maximum; a negative bonus must leave the 60 as they are.
  for (const auto& [bonus, clock] : {std::pair{INT32_MAX, INT32_MAX}, {INT32_MIN, 60}}) {
    SetRemote("BoosterNormalConfig", R"({"MoreTimeBooster": )" + std::to_string(bonus) + "}");
    OpenShop(0);
    TakeBooster("MoreTime");
    CloseShop();
    EXPECT_EQ(Level().currentTimeCountdown, clock);
  }
}

class RedLightSweep : public RedLight, public testing::WithParamInterface<int> {};

// Unharmed, unless there are rockets, which the bot does not dodge.
TEST_P(RedLightSweep, TheLayoutCanBeWonInTime) {
  Open(GetParam());
  AllowRevives(5);
  EXPECT_EQ(LoadedLayout(), "LevelRLGL/Level_" + std::to_string(GetParam()));
  EXPECT_EQ(Autoplay(*game), "win");
  // Revives are allowed for the sake of rocket layouts; elsewhere, needing even one counts as a
  // failure.
  if (!Level().isRocket) EXPECT_EQ(GameManager::Instance()->currentCountShowRevive, 0);
}

// Range leaves out its end, so the layouts run from 0 to TotalLevelRLGL - 1.
INSTANTIATE_TEST_SUITE_P(, RedLightSweep, testing::Range(0, GameData::TotalLevelRLGL));

}  // namespace
