/*
 * Plays the maze mode: its intro, deaths and revives, the offer of more time, the monster's choice
 * of target and the computer runners. Open brings the game to the point where it waits for the tap
 * to play, and Start makes that tap. Changes to the monster, pet or clock are made around Start,
 * before the moment under test. Accept takes an offer by watching its video and returns once the
 * player can move again. The sweep at the end wins every layout.
 */
#include <filesystem>
#include <set>

#include "engine/anim/skeleton.h"
#include "engine/nav/nav_grid.h"
#include "engine/render/camera.h"
#include "game/characters/pets.h"
#include "game/characters/side/character_die_controller.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/data/game_data.h"
#include "game/night/hud/hud_slots.h"
#include "game/sidemodes/maze/boss_maze_escape_mode_base.h"
#include "game/sidemodes/maze/character_maze_escape_base.h"
#include "game/sidemodes/maze/maze_escape_level_controller.h"
#include "game/sidemodes/maze/maze_escape_menu.h"
#include "game/sidemodes/maze/maze_escape_mode_manager.h"
#include "support/play_test.h"

namespace {

constexpr int kMode = 6;
using BossState = BossMazeEscapeModeBase::BossState;

class Maze : public PlayTest {
 protected:
  void Open(const std::string& booster = {}) {
    // Without these settings a veteran's round could be eased or revived without end, and the
    // tests that expect a second failure to lose could not hold.
    SetRemote("GamePlayConfig", R"({"EasyOnFirstPlay": false, "InfinityRevive": false})");
    MakeVeteran();
    LaunchToHome();
    StartMode(kMode);
    game->UntilButton("closeButton");
    if (!booster.empty()) {
      // The name completes the button's: "Balloon" taps tryBalloon. The booster screen is closed
      // afterwards with or without a booster.
      game->TapWhenReady("try" + booster);
      game->WatchAd();
    }
    game->TapWhenReady("closeButton");
    game->UntilButton("tapToPlayEventTrigger");
  }
  void Start() { game->Tap("tapToPlayEventTrigger"); }
  void Accept(const std::string& button) {
    game->TapWhenReady(button, 70);
    game->WatchAd();
    // Keys pressed right after a revive would have no effect before this holds, so callers can go
    // on at once.
    ASSERT_TRUE(game->RunUntil([] { return Player().CanMove(); }));
  }

  // These helpers look everything up on each call and dereference it unchecked. They follow a
  // relaunch, but need the maze scene to be loaded.
  static MazeEscapeLevelController& Level() { return *MazeEscapeLevelController::Instance(); }
  static MazeEscapeModeManager& Mode() { return *GameManager::Instance().As<MazeEscapeModeManager>(); }
  static CharacterMazeEscapeBase& Player() { return *Level().characterControl; }
  static BossMazeEscapeModeBase& Monster() { return *World::Current().FindFirst<BossMazeEscapeModeBase>(); }
  static bool IsPlayerCrossedOut() { return MazeEscapeMenu::Instance()->listAvatarSlot[0]->xIconObj->IsActive(); }
};

TEST_F(Maze, TheFirstPlayShowsTheExitAndNothingMovesThePlayerBeforeTheTap) {
  MakeVeteran([](GameData& save) { save.GetLevelPlayInfoDataWithOrder(kMode).playCount = 0, save.SaveAllData(); });
  LaunchToHome();
  StartMode(kMode);
  const Vec2 start = Player().Position();
  // The key stays down through the whole intro and for a second after the tap prompt appears, and
  // the player must still stand at the start.
  game->Key("Up", true);
  game->UntilText("There's the way out!");
  EXPECT_TRUE(Camera::MainView().Contains(Level().maxRangeVictoryPos));
  EXPECT_FALSE(game->CanTap("tapToPlayEventTrigger"));
  game->UntilButton("tapToPlayEventTrigger");
  game->Wait(1);
  game->Key("Up", false);
  EXPECT_EQ(Player().Position(), start);
  EXPECT_EQ(Monster().currentState, BossState::Wait);

  EXPECT_EQ(Autoplay(*game), "win");
  // A first play gets this fixed layout rather than a random one.
  EXPECT_EQ(Level().GetObject().name, "LevelsMazeEscape/Level_1");
  EXPECT_EQ(Save().SkinSelectedID(), Player().skinId);
}

TEST_F(Maze, TooFewNamesAreRepeated) {
  // Two names are far from enough for the runners. Both must be used and no others, and no runner
  // may be left out for want of a name.
  SetRemote("DataConfig", R"({"ListNamePlayer": "Pip;Fig"})");
  Open();
  EXPECT_EQ(std::set(Level().listNamePlayer.begin(), Level().listNamePlayer.end()),
            (std::set<std::string>{"Fig", "Pip"}));
  EXPECT_EQ(Level().listCharacterAlive.size(), Level().listAllCharacter.size());
}

TEST_F(Maze, WhoeverStandsStillIsCaughtAndLoses) {
  Open();
  Start();
  // The long limit leaves the monster time to get round to a player who does nothing.
  game->UntilScreen("RevivePopup", 55);
  EXPECT_EQ(Mode().deadBossType, BossType::KorrinBird);
  game->TapWhenReady("btnNoThanks");
  game->UntilScreen("LosePopup");
}

TEST_F(Maze, AFallIsRevivedAtTheStartAndTheSecondLoses) {
  Open();
  const Vec2 start = Player().Position();
  Start();
  // With the monster gone, the fall is the only thing that can end the run, and Grobbel is the
  // value that stands for it in deadBossType.
  SendOff(Monster());
  game->Key("Up", true);
  game->UntilScreen("RevivePopup");
  game->Key("Up", false);
  EXPECT_EQ(Mode().deadBossType, BossType::Grobbel);
  EXPECT_TRUE(IsPlayerCrossedOut());
  Accept("btnRevive");
  game->Wait(1);
  EXPECT_EQ(Player().Position(), start);
  EXPECT_FALSE(IsPlayerCrossedOut());

  game->Key("Down", true);
  // The second fall goes straight to the losing screen, with no further revive offered.
  game->UntilScreen("LosePopup");
}

TEST_F(Maze, TizzaraLeavesACorpseAndAReviveTakesItAwayAndFetchesThePet) {
  Open();
  // The kind is changed before Start, so the monster acts as Tizzara from its first move.
  SetMonsterKind(Monster(), BossType::Tizzara);
  const Ref<PetController> pet = GivePet(Player(), 0);
  Start();
  ASSERT_TRUE(game->RunUntil([] { return Player().IsDead(); }, 55));
  const Ref<CharacterDieController> corpse = Player().characterDie;
  ASSERT_TRUE(corpse);
  EXPECT_EQ(corpse->Position(), Player().Position());
  // Sent away before the revive, or it could strike the player again while the corpse and pet are
  // being checked.
  SendOff(Monster());
  Accept("btnRevive");
  EXPECT_FALSE(corpse->IsRunning());
  EXPECT_EQ(pet->Position(), Player().Position());
}

TEST_F(Maze, ABalloonFloatsOutOfReachAndMoreTimeIsOfferedOnce) {
  Open("Balloon");
  Start();
  game->Key("Up", true);
  // A short run takes the player off the starting floor, where the balloon keeps them up and out
  // of reach until the clock runs out.
  game->Wait(1.6f);
  game->Key("Up", false);
  game->UntilScreen("MoreTimePopup", 60);
  EXPECT_FALSE(Player().isOnGround);
  EXPECT_EQ(Player().currentState, CharacterState::Scare);

  Accept("getAdsButton");
  EXPECT_EQ(Level().currentTimeCountdown, 20);
  // The extra time has to put the monster back to work, so neither the waiting state nor the
  // spotlight may remain.
  EXPECT_NE(Monster().currentState, BossState::Spotlight);
  EXPECT_NE(Monster().currentState, BossState::Wait);
  // When the 20 added seconds are used up there is no second offer, and the round is lost.
  game->UntilScreen("LosePopup");
}

TEST_F(Maze, TheMonsterDoesNotStrikeADistantRunnerInPlaceOfOneWhoGotAway) {
  Open();
  Start();
  ASSERT_TRUE(game->RunUntil([] { return Monster().currentState == BossState::Chase; }));
  // The target is kept in a variable, because the monster may pick another as soon as this one has
  // escaped.
  const auto escaped = Monster().characterTarget;
  for (const auto& runner : Level().listCharacterAliveCanTarget) Place(*runner, Level().posVictory->Position());
  // The monster is within reach of its target at the very moment the target escapes, while all
  // others stand far off at the exit. A distance measured to the old target must not count for the
  // next one.
  Place(*escaped, Monster().Position());
  LetEscape(escaped);
  // One frame is enough: a wrong strike would show at once.
  game->Step();
  EXPECT_EQ(Monster().currentState, BossState::Chase);
}

TEST_F(Maze, ComputerRunnersKeepToTheFloorAndFindTheExit) {
  Open();
  SendOff(Monster());
  Start();
  SetClock(Level(), 30);
  // From 30 down to 1 takes about 29 seconds, so a limit of 31 suffices. The clock is then
  // extended before it runs out, which gives slow runners time to arrive.
  ASSERT_TRUE(game->RunUntil([] { return Level().currentTimeCountdown == 1; }, 31));
  GiveReviveTime(Level(), 100);
  // The one left is the player, who was never moved. Runners who reached the exit are no longer
  // targets but still count as alive, as the next check shows.
  EXPECT_TRUE(game->RunUntil([] { return Level().listCharacterAliveCanTarget.size() == 1; }, 99));
  EXPECT_EQ(Level().listCharacterAlive.size(), Level().listAllCharacter.size());
}

using MazeSweep = Maze;

// The layout is drawn at random, so this goes through seeds until it has seen them all.
TEST_F(MazeSweep, EveryLayoutCanBeWonInTime) {
  std::set<std::string> won;
  for (int seed = 1; std::ssize(won) < MazeEscapeModeManager::kLevelCount; ++seed) {
    // Guards against an endless loop if some layout is never drawn.
    ASSERT_LT(seed, 60);
    options.seed = seed;
    game.reset();
    // Emptying the directory makes each seed start from new saves, so a round does not depend on
    // the ones before.
    for (const auto& file : std::filesystem::directory_iterator(dataDir.Path())) std::filesystem::remove_all(file);
    Open();
    const std::string layout = Level().GetObject().name;
    EXPECT_EQ(Autoplay(*game), "win") << layout << ", seed " << seed;
    // A win that needed the offer of more time would not be a win in time.
    EXPECT_FALSE(Mode().isShowMoretime) << layout;
    won.insert(layout);
  }
}

}  // namespace
