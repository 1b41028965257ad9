/*
 * Checks the text commands that RunCommand carries out on a running game and the JSON it answers
 * with: which lines are refused, what "state" reports about toasts, actors, camera and time, and
 * whether equal seeds give equal runs.
 */
#include "engine/render/camera.h"
#include "game/core/data/game_data.h"
#include "playtest/commands.h"
#include "support/play_test.h"

namespace {

using Playtest = PlayTest;

TEST_F(Playtest, RefusesWhatAFingerCouldNotDoAndWhatItCannotRead) {
  MakeVeteran();
  LaunchToHome();
  // Each line builds on the one before: the tap opens the settings, where the button and the text
  // are then found. Nothing closes them, so the refused lines below run with the settings still
  // open.
  for (const char* line : {"tap settingButton", "until button closeBtn", "until text \"Vibration\" 1"}) {
    EXPECT_EQ(RunCommand(*game, line).Dump(), R"({"ok":true})") << line;
  }
  // Some of these can't be read, such as month 13; others read well but can't be done, such as
  // waiting one second for a LosePopup that doesn't come.
  for (const char* line : {"tap modeCard0", "tap resumeButton", "until screen LosePopup 1", "wait", "wait soon", "jump",
                           "key Nope down", "date 2026-13-01", "down 1 1 99", "autoplay", "shot /no/such/folder.png"}) {
    EXPECT_FALSE(RunCommand(*game, line)["ok"].AsBool()) << line;
  }
}

TEST_F(Playtest, StateShowsTheToastWhileItShows) {
  MakeVeteran([](GameData& save) { save.SetCountGamePlay(2); });  // whom the daily gift awaits
  LaunchToHome();
  ASSERT_TRUE(RunCommand(*game, "until button claim")["ok"].AsBool());
  // Empty before the claim, so the toast seen later must come from it.
  EXPECT_EQ(RunCommand(*game, "state")["toasts"].Dump(), "[]");
  RunCommand(*game, "tap claim");
  RunCommand(*game, "wait 0.5");
  EXPECT_EQ(RunCommand(*game, "state")["toasts"].Dump(), R"(["SUCCESS REWARD"])");
  RunCommand(*game, "wait 3");
  EXPECT_EQ(RunCommand(*game, "state")["toasts"].Dump(), "[]");
}

// The nursery's walkers carry no tag, and the scene's first frame comes a curtain's opening before a player sees it.
TEST_F(Playtest, TheNurseryShowsItsWalkersAndItsFirstFrameComesBeforeTheCurtainOpens) {
  MakeVeteran([](GameData& save) {
    for (int skin : {1, 2, 3}) save.AddSkinChildren(skin);
  });
  LaunchToHome();
  ASSERT_TRUE(RunCommand(*game, "tap childrenModeButton")["ok"].AsBool());
  ASSERT_TRUE(RunCommand(*game, "until loaded ChildrenGamePlay")["ok"].AsBool());
  // Taken between loading and opening; its time is the start of the span measured below.
  const Json loaded = RunCommand(*game, "state");
  EXPECT_FALSE(game->IsInScene("ChildrenGamePlay"));
  ASSERT_TRUE(RunCommand(*game, "until scene ChildrenGamePlay")["ok"].AsBool());
  const Json open = RunCommand(*game, "state");
  EXPECT_GT(open["time"].AsFloat() - loaded["time"].AsFloat(), 0.2f);

  int walkers = 0;
  for (const Json& actor : open["actors"].Items()) walkers += actor["tag"].AsString() == "Untagged";
  EXPECT_EQ(walkers, 4);  // the three children and the player's own
  const Vec2 camera{open["camera"]["x"].AsFloat(), open["camera"]["y"].AsFloat()};
  // No command runs after the second state, so the live camera must still be where that state put
  // it.
  EXPECT_LT(Distance(camera, Camera::Main()->GetObject().Position()), 0.01f);
}

TEST_F(Playtest, TheSameSeedAndTouchesGiveTheSameRunWithOrWithoutDrawing) {
  const auto play = [](uint64_t seed, bool draws) {
    // Each run has a new folder, so no save carries over. Declared before the driver, it is
    // destroyed after it.
    const TempDir folder;
    Driver driver({.dataDir = folder.Path(), .seed = seed, .date = DateTime::From(2026, 3, 14)});
    std::string states;
    for (int i = 0; i < 8; ++i) {
      Monkey(driver, 10);
      // Drawn before the state is read, so that a change caused by drawing would show in the text.
      if (draws) driver.Shot(folder / "shot.png");
      states += RunCommand(driver, "state").Dump();
    }
    return states;
  };
  const std::string first = play(3, false);
  EXPECT_EQ(first, play(3, true));
  // Without a differing seed, states that never change would pass the check above too.
  EXPECT_NE(first, play(4, false));
}

}  // namespace
