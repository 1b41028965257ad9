#include "playtest/commands.h"
#include "support/play_test.h"

namespace {

using Playtest = PlayTest;

TEST_F(Playtest, RefusesWhatAFingerCouldNotDoAndWhatItCannotRead) {
  MakeVeteran();
  LaunchToHome();
  for (const char* line : {"tap settingButton", "until button closeBtn", "until text \"Vibration\" 1"}) {
    EXPECT_EQ(RunCommand(*game, line).Dump(), R"({"ok":true})") << line;
  }
  for (const char* line : {"tap modeCard0", "tap resumeButton", "until screen LosePopup 1", "wait", "wait soon", "jump",
                           "key Nope down", "date 2026-13-01", "down 1 1 99", "autoplay", "shot /no/such/folder.png"}) {
    EXPECT_FALSE(RunCommand(*game, line)["ok"].AsBool()) << line;
  }
}

TEST_F(Playtest, TheSameSeedAndTouchesGiveTheSameRunWithOrWithoutDrawing) {
  const auto play = [](uint64_t seed, bool draws) {
    const TempDir folder;
    Driver driver({.dataDir = folder.Path(), .seed = seed, .date = DateTime::From(2026, 3, 14)});
    std::string states;
    for (int i = 0; i < 8; ++i) {
      Monkey(driver, 10);
      if (draws) driver.Shot(folder / "shot.png");
      states += RunCommand(driver, "state").Dump();
    }
    return states;
  };
  const std::string first = play(3, false);
  EXPECT_EQ(first, play(3, true));
  EXPECT_NE(first, play(4, false));
}

}  // namespace
