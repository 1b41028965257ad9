#include <filesystem>

#include "game/core/data/game_data.h"
#include "support/play_test.h"

namespace {

constexpr int kModes = 7;
constexpr int kModesWithLessons = 3;
constexpr int kSeeds = 10;

enum class Past { FirstPlay, PlayedBefore, WonBefore };

// Someone who starts a mode and then leaves it alone, on the mode's very first play, on a later one before their first
// win, and after it.
class IdleSweep : public PlayTest, public testing::WithParamInterface<std::tuple<int, Past>> {
 protected:
  std::string PlayIdleOnce(int mode, Past past) {
    game.reset();
    std::filesystem::remove_all(dataDir.Path());
    std::filesystem::create_directory(dataDir.Path());
    MakeVeteran([&](GameData& save) {
      if (past == Past::WonBefore) save.SetCurrentWinCount(1);
      if (past != Past::FirstPlay) return;
      LevelPlayInfoData& record = save.GetLevelPlayInfoDataWithOrder(mode);
      record.playCount = 0;
      save.SetLevelPlayInfoData(record);
    });
    LaunchToHome();
    StartMode(mode);
    return PlayIdle(*game);
  }
};

TEST_P(IdleSweep, NeverWins) {
  const auto [mode, past] = GetParam();
  for (options.seed = 1; *options.seed <= kSeeds; ++*options.seed) {
    const std::string result = PlayIdleOnce(mode, past);
    EXPECT_NE(result, "win") << "seed " << *options.seed;
  }
}

// Someone who declines every revive and more-time offer as well loses every mode, past each offer.
using DecliningIdle = PlayTest;

TEST_F(DecliningIdle, LosesEveryMode) {
  MakeVeteran();
  for (int mode = 0; mode < kModes; ++mode) {
    LaunchToHome();
    StartMode(mode);
    EXPECT_EQ(PlayIdleDecliningOffers(*game), "lose") << "mode " << mode;
  }
}

// The first play of each of the first three nights is its lesson.
std::vector<std::tuple<int, Past>> Cases() {
  std::vector<std::tuple<int, Past>> cases;
  for (int mode = 0; mode < kModes; ++mode) {
    for (Past past : {Past::FirstPlay, Past::PlayedBefore, Past::WonBefore}) {
      if (past != Past::FirstPlay || mode >= kModesWithLessons) cases.emplace_back(mode, past);
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(, IdleSweep, testing::ValuesIn(Cases()));

}  // namespace
