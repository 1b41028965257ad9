/*
 * Plays the run mode layout by layout, with and without boosters, and tries out its controls,
 * hazards, monsters and countdown. Enter() starts from an empty data directory and stops where the
 * layout waits for its tap; Start() or the bot in PlayUpTo() takes it from there, and the test
 * then acts or lets the runner fail. The map scrolls towards the runner, so progress is read from
 * the map's position and not from the runner's. The sweeps at the end put long series of layouts
 * through the same steps.
 */
#include <filesystem>

#include "engine/base/rng.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/data/game_data.h"
#include "game/sidemodes/run/character_magnet_controller.h"
#include "game/sidemodes/run/chaser.h"
#include "game/sidemodes/run/obstacles.h"
#include "game/sidemodes/run/projectiles.h"
#include "game/sidemodes/run/run_mode_game_manager.h"
#include "game/sidemodes/run/run_mode_level.h"
#include "game/sidemodes/run/runner.h"
#include "playtest/bots/run_bot.h"
#include "support/play_test.h"

namespace {

constexpr int kRunMode = 4;
// Layouts are numbered from 1, so this is also the number of the last one.
constexpr int kLayouts = GameData::TotalLevelRunMode - 1;
using Action = CharacterRunModeBase::CharacterActionType;

class RunMode : public PlayTest {
 protected:
  // From a fresh save until the layout waits for its tap, with these boosters from the shop.
  void Enter(int layout, const std::vector<std::string>& boosters = {}) {
    // The running game has to go before its data directory is deleted and made anew.
    game.reset();
    std::filesystem::remove_all(dataDir.Path());
    std::filesystem::create_directory(dataDir.Path());
    SetRemote("GamePlayConfig", R"({"EasyOnFirstPlay": false})");
    // The save names the last layout won, so layout 1 needs a 0 here.
    MakeVeteran([=](GameData& save) { save.SetCurrentLevelRunMode(layout - 1); });
    LaunchToHome();
    StartMode(kRunMode);
    game->UntilButton("closeButton");
    // The shop must still be open for this; the close button tapped afterwards ends the choice.
    for (const std::string& booster : boosters) {
      game->TapWhenReady("try" + booster);
      game->WatchAd();
    }
    game->TapWhenReady("closeButton");
    game->UntilButton("tapToPlayButton");
  }

  void Start() {
    game->Tap("tapToPlayButton");
    ASSERT_TRUE(game->RunUntil([] { return Manager().IsPlaying(); }));
  }

  // Lets the bot play until the first object of that name is this far ahead.
  void PlayUpTo(const std::string& name, float distance) {
    // The map carries its objects along, so the distance shrinks as it scrolls. The bot also gets
    // past the tap to play, so callers can leave out Start().
    const Ref<Object> hazard = Level().mapMoveTrans->Find(name);
    const std::unique_ptr<Bot> bot = MakeRunBot();
    ASSERT_TRUE(game->RunUntil([&] {
      bot->Play(*game);
      return hazard->Position().x - Runner().Position().x < distance;
    }));
    // Lets go of whatever the bot was pressing, or its last gesture would carry on into the test.
    game->Up();
  }

  // Also serves to show survival: a false result means that the whole time went by without a
  // death.
  bool Dies(float seconds = 10) {
    return game->RunUntil([] { return Runner().isDead; }, seconds);
  }

  void TakeRevive() {
    // Waits for the button, so this can be called while the runner is still alive and on the way
    // to dying.
    game->TapWhenReady("btnRevive");
    game->WatchAd();
  }

  // The bot takes revives, which would hide a layout that can't be beaten.
  void ExpectCleanWin() {
    EXPECT_EQ(Autoplay(*game, 90), "win");
    EXPECT_EQ(Save().GetLevelPlayInfoDataWithOrder(kRunMode).reviveCount, 0);
  }

  static RunModeGameManager& Manager() { return *RunModeGameManager::Instance(); }
  static RunModeLevelController& Level() { return *RunModeLevelController::Instance(); }
  static CharacterRunModeBase& Runner() { return *Level().playerRunModeControl; }
  // The map moves towards negative x, so the sign is turned to make progress grow.
  static float Scrolled() { return -Level().mapMoveTrans->Position().x; }
};

TEST_F(RunMode, TheFirstPlayIsTalkedThroughAndItsVictoryPaysWhatWasPickedUp) {
  MakeVeteran([](GameData& save) {
    LevelPlayInfoData& played = save.GetLevelPlayInfoDataWithOrder(kRunMode);
    // A play count of 0 is what brings on the explanation, which takes the place of both the shop
    // and the tap to play.
    played.playCount = 0;
    save.SetLevelPlayInfoData(played);
  });
  LaunchToHome();
  StartMode(kRunMode);
  game->UntilText("JUMP over");
  game->UntilText("SLIDE under");
  EXPECT_FALSE(game->CanTap("tapToPlayButton"));
  EXPECT_FALSE(game->IsShowing("ShopBoosterRunModePopup"));

  ExpectCleanWin();
  const int picked = Manager().CoinCollect();
  EXPECT_GT(picked, 0);
  game->TapWhenReady("noThanksButton");
  game->UntilScene("HomeScene");
  // The prize for the win plus the coins picked up on the way.
  EXPECT_EQ(Save().Coin(), 100 + picked);
  EXPECT_EQ(Save().CurrentLevelRunMode(), 1);
}

TEST_F(RunMode, DoingNothingEndsInOneReviveAndThenTheLoss) {
  SetRemote("GamePlayConfig", R"({"InfinityRevive": false})");
  Enter(1);
  Start();
  TakeRevive();
  const float diedAt = Scrolled();
  for (const char* count : {"3", "2", "1", "READY"}) {
    // Each word has two seconds to follow the one before, and the controls must stay away all the
    // while.
    game->UntilText(count, 2);
    EXPECT_FALSE(game->CanTap("jumpButton"));
  }
  // Exact equality, since the level must not creep forward at all during the countdown.
  EXPECT_EQ(Scrolled(), diedAt);
  game->UntilScreen("LosePopup");
  EXPECT_GT(Scrolled(), diedAt + 10) << "the crate that stopped the first life is gone";
  EXPECT_EQ(Save().CurrentLevelRunMode(), 0);
}

TEST_F(RunMode, KeysJumpDropSlideAndVault) {
  Enter(1);
  game->PressKey("Space");
  game->RunUntil([] { return Manager().IsPlaying(); });
  // Lets the start take effect first, so that the next key counts as a jump.
  game->Step();
  game->PressKey("Up");
  game->Wait(0.3f);
  EXPECT_GT(Runner().Position().y, 2);
  game->PressKey("Down");
  game->Wait(0.25f);
  EXPECT_TRUE(Runner().isGround) << "a plain jump would still be in the air";
  game->Wait(0.15f);
  // The two keys follow each other at once: a jump must not break off a slide that has just begun.
  game->PressKey("Down");
  game->PressKey("Up");
  EXPECT_EQ(Runner().currentAction, Action::Sliding);

  ASSERT_TRUE(game->RunUntil([] { return Runner().isFacingWall; }));
  const float blockedAt = Scrolled();
  const float monsterAt = Level().bossRunModeControl->Position().x;
  // While the runner is held up at the wall the map stands still but the monster gains on him, by
  // 2 units in this half second.
  game->Wait(0.5f);
  EXPECT_EQ(Scrolled(), blockedAt);
  EXPECT_NEAR(Level().bossRunModeControl->Position().x, monsterAt + 2, 0.1f);
  game->PressKey("Space");
  // The same key that jumps on open ground vaults when a wall is in front.
  EXPECT_EQ(Runner().currentAction, Action::Parkuring);
  game->Wait(1.2f);
  EXPECT_EQ(Runner().currentAction, Action::Moving);
  EXPECT_GT(Scrolled(), blockedAt + 8);
}

TEST_F(RunMode, EveryMonsterCatchesARunnerThatStandsStill) {
  for (const BossType type : ValuesOf<BossType>()) {
    if (type == BossType::None) continue;
    SCOPED_TRACE(NameOf(type));
    Enter(1);
    // The monster has to be exchanged before the chase starts.
    ChaseWith(type);
    Start();
    ASSERT_TRUE(Dies());
    EXPECT_EQ(Manager().runModeDeadType, Level().bossRunModeControl->bossRunDeadType);
    // Only the types up to Cubbetwick, in the enum's order, are reported by name; a later one is
    // reported as None.
    EXPECT_EQ(Manager().bossPlayerDieType, type <= BossType::Cubbetwick ? type : BossType::None);
  }
}

TEST_F(RunMode, EveryHazardStopsARunnerThatIgnoresItAndAReviveGetsPast) {
  // Pairs each hazard with a layout that contains it; PlayUpTo() finds it there by this name.
  const std::pair<int, const char*> firstMeetings[] = {
      {1, "hurdle"},     {1, "trellis"},       {2, "shears"},       {3, "planter"},
      {4, "bomber"},     {7, "axe"},           {9, "pumpkinThrow"}, {11, "beamFence"},
      {13, "lowRocket"}, {15, "sweepingBeam"}, {17, "highRocket"},  {20, "boomerangThrow"}};
  for (const auto& [layout, hazard] : firstMeetings) {
    SCOPED_TRACE(hazard);
    Enter(layout);
    PlayUpTo(hazard, 5.5f);
    const Ref<Object> met = Level().mapMoveTrans->Find(hazard);
    ASSERT_TRUE(Dies(4));
    // The hazard is still close at the moment of death, so it and not something further on was the
    // cause.
    EXPECT_NEAR(met->Position().x, Runner().Position().x, 3.5f);
    // The autoplayer accepts the revive and must then get past the same spot to the finish.
    EXPECT_EQ(Autoplay(*game, 90), "win");
  }
}

TEST_F(RunMode, AVentBurnsOnlyWhileItsFlameIsUp) {
  Enter(5);
  const Ref<FlameSewerModeRunController> vent = World::Current().FindFirst<FlameSewerModeRunController>();
  const auto burns = [&] { return vent->colliderDamage->IsEnabled(); };
  // Up, down and up again shows that the flame alternates. The third wait also ends just as a
  // flame begins, so the vent burns as soon as it is moved onto the runner.
  EXPECT_TRUE(game->RunUntil(burns, 2));
  EXPECT_TRUE(game->RunUntil(std::not_fn(burns), 2));
  ASSERT_TRUE(game->RunUntil(burns, 2));
  Place(*vent, Runner().Position());
  ASSERT_TRUE(Dies(0.1f));
  EXPECT_EQ(Manager().runModeDeadType, RunModeDeadType::Flame);
  TakeRevive();
  game->UntilText("READY");
  // Two seconds were enough to see a flame before, so none in that time means that the vent has
  // gone quiet after the revive.
  EXPECT_FALSE(game->RunUntil(burns, 2));
}

TEST_F(RunMode, AShieldTakesAWholeTouchOfABeam) {
  Enter(15, {"Shield"});
  PlayUpTo("sweepingBeam", 5);
  EXPECT_TRUE(Runner().isShieldActivated);
  // Long enough for the beam to pass over completely. The shield is used up by the first contact,
  // and the rest of the same touch must not kill.
  EXPECT_FALSE(Dies(1.2f));
  EXPECT_FALSE(Runner().isShieldActivated);
}

TEST_F(RunMode, AMonsterThatAShieldThrewOffComesAgain) {
  Enter(1, {"Shield"});
  ChaseWith(BossType::Grobbel);
  Start();
  // Nothing is pressed; the shield goes when the monster reaches the runner.
  ASSERT_TRUE(game->RunUntil([] { return !Runner().isShieldActivated; }));
  EXPECT_FALSE(Dies(1));
  // Thrown off does not mean beaten: after the second of peace it must catch the runner within the
  // usual ten.
  EXPECT_TRUE(Dies());
}

TEST_F(RunMode, AStunDuringTheCountdownDoesNotHoldTheLevel) {
  Enter(1);
  Start();
  TakeRevive();
  game->UntilText("READY");
  // Strikes at the last word of the countdown, when the controls are about to return; they must
  // come back all the same.
  Stun(Runner());
  game->UntilButton("jumpButton");
  EXPECT_TRUE(Manager().IsCanCheck());
}

TEST_F(RunMode, NothingHurtsAfterTheFinish) {
  Enter(1);
  PlayUpTo("winColliderTrans", 2);
  // Crosses the line in mid-air. Losing control marks the finish, and from then on no kind of harm
  // may bring up the revive.
  game->PressKey("Up");
  ASSERT_TRUE(game->RunUntil([] { return !Runner().canControl; }, 1));
  HarmEveryWay(Runner());
  game->UntilScreen("VictoryPopup");
  EXPECT_FALSE(game->IsShowing("RevivePopup"));
}

TEST_F(RunMode, TheSpeedBoosterOutrunsTheMonsterAndTheMagnetTakesCoinsOverhead) {
  Enter(1);
  // A first pass without the magnet gives the number of coins that the bot gets by touch alone,
  // for comparison.
  PlayUpTo("winColliderTrans", 1);
  const int byTouch = Manager().CoinCollect();

  Enter(1, {"BoostSpeed", "Magnet"});
  Start();
  game->Wait(1);
  EXPECT_NEAR(Scrolled(), 10, 0.4f);
  // The speed booster lets the monster fall back as far as 5 units behind its starting place.
  EXPECT_FLOAT_EQ(Level().bossRunModeControl->minPosXMove, Level().bossStartPosMove->Position().x - 5);
  PlayUpTo("winColliderTrans", 1);
  EXPECT_EQ(Manager().CoinCollect(), byTouch + 15) << "the arc of three that the bot runs under";
}

TEST_F(RunMode, TheMagnetShowsItsRingOnlyWhileCoinsComeIn) {
  Enter(1, {"Magnet"});
  const CharacterMagnetController& magnet = *World::Current().FindFirst<CharacterMagnetController>();
  // The ring fades in and out, so it counts as shown only above a certain opacity.
  const auto ringShows = [&] { return magnet.rangeDisplayMagnet->color.a > 0.2f; };
  EXPECT_FALSE(ringShows());
  Start();
  EXPECT_TRUE(game->RunUntil(ringShows, 1));
  EndMagnet(Runner());
  // Leaves time for the fade to finish.
  game->Wait(2);
  EXPECT_FALSE(ringShows());
  EXPECT_FALSE(magnet.isEffectMagnetRunning);
}

TEST_F(RunMode, AThrowerThatIsABoomerangSpinsOutAndBackAndPutsItselfAway) {
  Enter(9);
  const Ref<Object> thrown = Level().mapMoveTrans->Find("thrower")->Find("pumpkin");
  auto& thrower = *thrown->Get<BoomerangRunModeController>();
  // Turns an ordinary thrown pumpkin into a boomerang before its parent is brought on, which sets
  // it flying.
  MakeBoomerang(thrower);
  const float start = thrown->Position().x;
  BringOn(*thrown->Parent());
  // After 2 s it is at full range, after 3.9 s on the nearer half of its way back, and by 4.2 s it
  // has been put away. Position and rotation must then be as at the start.
  game->Wait(2);
  EXPECT_NEAR(thrown->Position().x, start - thrower.rangeFly, 0.1f);
  EXPECT_NE(thrown->LocalRotation(), 0);
  game->Wait(1.9f);
  EXPECT_GT(thrown->Position().x, start - thrower.rangeFly / 2);
  game->Wait(0.3f);
  EXPECT_FALSE(thrown->Parent()->IsActive());
  EXPECT_FLOAT_EQ(thrown->Position().x, start);
  EXPECT_EQ(thrown->LocalRotation(), 0);
}

TEST_F(RunMode, TheSettingsPauseTheChase) {
  Enter(1);
  Start();
  game->Tap("settingButton");
  const float pausedAt = Scrolled();
  game->Wait(5);
  // Even five seconds of waiting must not move the map by the smallest amount; afterwards the run
  // must still be winnable unhurt.
  EXPECT_EQ(Scrolled(), pausedAt);
  game->TapWhenReady("resumeButton");
  ExpectCleanWin();
}

TEST(RunModeLayouts, ASavedLevelAlwaysNamesOneThatExists) {
  // A saved n leads to layout n + 1 within 1 to 29: 28 gives 29, and 29 or more stays at 29.
  // INT32_MAX is there because adding one to it would overflow.
  for (const auto& [saved, layout] : {std::pair{-7, 1}, {0, 1}, {28, 29}, {29, 29}, {30, 29}, {INT32_MAX, 29}}) {
    EXPECT_EQ(RunModeLevelManager::LayoutOfLevel(saved), layout) << saved;
  }
}

class RunModeSweep : public RunMode {
 protected:
  void WinEveryLayout(const std::vector<std::string>& boosters = {}) {
    for (int layout = 1; layout <= kLayouts; ++layout) {
      SCOPED_TRACE(layout);
      // Set before Enter() launches the game, so that a layout that fails can be played again with
      // the same chances.
      options.seed = layout;
      Enter(layout, boosters);
      ExpectCleanWin();
    }
  }
};

TEST_F(RunModeSweep, EveryLayoutCanBeWonUnhurt) { WinEveryLayout(); }

TEST_F(RunModeSweep, AlsoAtBoostedSpeed) { WinEveryLayout({"BoostSpeed"}); }

// Mashing costs lives, and the runner is to reach the finish in the end.
TEST_F(RunModeSweep, MashingTheKeysNeverLeavesTheRunnerStuck) {
  SetRemote("GamePlayConfig", R"({"InfinityRevive": true})");
  Rng fingers;
  for (int layout = 1; layout <= kLayouts; layout += 2) {
    SCOPED_TRACE(layout);
    options.seed = layout;
    Enter(layout, {"Shield"});
    Start();
    std::string result = "timeout";
    // Each round presses one key and then plays on for a moment; "timeout" only means that the run
    // isn't over yet. The bound keeps a stuck runner from looping for ever.
    for (int press = 0; press < 4000 && result == "timeout"; ++press) {
      game->PressKey(fingers.Value() < 0.6f ? "Up" : "Down");
      result = Autoplay(*game, fingers.Range(0.02f, 0.3f));
      // Lower than this, the runner would have sunk through the ground.
      ASSERT_GT(Runner().Position().y, -0.2f);
    }
    EXPECT_EQ(result, "win");
  }
}

// Missiles come from the screen's edge, so its shape changes their timing.
TEST_F(RunModeSweep, AlsoOnTheWidestScreen) {
  // Each layout launches the game anew, so this one setting holds for the whole sweep.
  options.width = 2000;
  WinEveryLayout();
}

}  // namespace
