/*
 * Plays the lessons that precede the first three nights, and the way from there into the real
 * night. StartLesson sets a night's play count to zero, which makes its start lead to
 * TutorialScene. Autoplay reports "lesson" when that scene is completed and "win" for a night, so
 * a first play needs two calls with a wait for GamePlayMenu between them. Other tests disturb a
 * lesson with random input or held keys, or play the second night until each of its layouts was
 * won.
 */
#include <set>

#include "game/core/data/game_data.h"
#include "game/core/run_state.h"
#include "game/night/hiders/character_control.h"
#include "game/night/lesson/tutorial_scene_manager.h"
#include "game/night/level_controller.h"
#include "game/night/nights.h"
#include "playtest/autoplay.h"
#include "support/play_test.h"

namespace {

class Lessons : public PlayTest {
 protected:
  void StartLesson(int night) {
    MakeVeteran([night](GameData& save) {
      // The record is edited in place and then handed back through the setter, before the launch
      // reads the save.
      LevelPlayInfoData& record = save.GetLevelPlayInfoDataWithOrder(night);
      record.playCount = 0;
      save.SetLevelPlayInfoData(record);
    });
    LaunchToHome();
    game->StartMode(night);
    ASSERT_EQ(game->Scene(), "TutorialScene");
  }

  // Usable only while the lesson's scene is loaded, since the instance is dereferenced unchecked.
  static CharacterControl& Player() { return *TutorialSceneManager::Instance()->characterControl; }
};

TEST_F(Lessons, ANewPlayerGoesFromTheStoryToAFirstVictoryAndHome) {
  Launch();
  game->UntilScene("CutScene");
  game->UntilScene("HomeScene");
  game->TapWhenReady("okButton");
  game->UntilScene("TutorialScene");
  ASSERT_EQ(Autoplay(*game), "lesson");
  game->UntilScene("GamePlayMenu");
  ASSERT_EQ(Autoplay(*game), "win");
  game->TapWhenReady("noThanksButton");
  game->UntilScene("HomeScene");
  // There is no relaunch on the way, so the log spans the whole path, and a step logged twice
  // fails just like a missing one.
  for (const char* step : {"spl_loaded_f", "story_start_f", "story_com_f", "profile_start_f", "profile_com_f",
                           "tut_start_f", "tut_com_f", "lv_start_f", "lv_com_f"}) {
    EXPECT_EQ(Events(step).size(), 1u) << step;
  }
}

TEST_F(Lessons, ASkippedStoryIsNotCountedAsSeen) {
  Launch();
  game->UntilScene("CutScene");
  game->Tap("skipButton");
  game->UntilScene("HomeScene", 5);
  // Leaves time for a late story_com_f, in case the skipped story were still running on unseen.
  game->Wait(25);
  EXPECT_EQ(Events("story_start_f").size(), 1u);
  EXPECT_TRUE(Events("story_com_f").empty());
}

TEST_F(Lessons, EachHasItsCatchAndLeadsIntoItsNight) {
  for (const int night : {Night::kItems, Night::kTasks, Night::kBlood}) {
    SCOPED_TRACE(night);
    StartLesson(night);
    bool caught = false;
    // Looks after every frame, because the capture happens inside Autoplay and is over when that
    // returns. The scene can end during the call, hence the validity check before Player().
    game->afterFrame = [&] { caught |= TutorialSceneManager::IsInstanceValid() && Player().isDead; };
    ASSERT_EQ(Autoplay(*game, 90), "lesson");
    // The hook refers to this round's local variable, so it has to be removed before the round
    // ends.
    game->afterFrame = {};
    EXPECT_TRUE(caught);
    game->UntilScene("GamePlayMenu");
    EXPECT_EQ(Night::Current(), night);
  }
}

TEST_F(Lessons, NoFumblingKeepsOneFromEnding) {
  for (int seed = 0; seed < 6; ++seed) {
    options.seed = seed;
    // Seeds 0 to 5 cover the nights 0, 1 and 2 twice each.
    StartLesson(seed % 3);
    Monkey(*game, 30);
    // The random input may have left the game without focus, and it may also have ended the
    // lesson, hence the scene check that follows.
    game->SetFocus(true);
    if (game->Scene() == "TutorialScene") EXPECT_EQ(Autoplay(*game, 90), "lesson") << "seed " << seed;
  }
}

TEST_F(Lessons, AHeldKeyMovesNobodyWhileTheStickIsAway) {
  StartLesson(Night::kTasks);
  const Vec2 start = Player().Position();
  game->Key("Right", true);
  game->Wait(10);
  EXPECT_EQ(Player().Position(), start);
  game->UntilButton("missionButton");
  const Vec2 atStation = Player().Position();
  // The key is swapped for the opposite one at the station, so the player is tested against a
  // fresh press as well as one held since the start.
  game->Key("Right", false);
  game->Key("Left", true);
  game->Wait(3);
  EXPECT_LT(Distance(Player().Position(), atStation), 0.2f);
  game->Key("Left", false);
  game->PressKey("Space");
  game->UntilScene("GamePlayMenu");
}

TEST_F(Lessons, TheNightShiftCanBeWonOnEveryLayout) {
  constexpr size_t kLayouts = 4;
  std::set<std::string> won;
  // The seed picks the layout, so layouts can repeat. The limit ends the search, and the count
  // after the loop tells whether one was missed.
  for (int seed = 1; won.size() < kLayouts && seed < 30; ++seed) {
    const TempDir freshSaves;
    options.dataDir = freshSaves.Path();
    options.seed = seed;
    MakeVeteran();
    LaunchToHome();
    RunState::Shared().previousMapMode2 = 0;  // Or the first layout would never be drawn.
    game->StartMode(Night::kTasks);
    const std::string layout = LevelController::Instance()->GetObject().name;
    ASSERT_EQ(Autoplay(*game), "win") << layout << ", seed " << seed;
    won.insert(layout);
    // The game keeps its saves in freshSaves, which is deleted at the end of this round, so it has
    // to be closed first.
    game.reset();
  }
  EXPECT_EQ(won.size(), kLayouts);
}

}  // namespace
