/*
 * Launches the game on a temporary folder and checks what GameData keeps there and what it makes
 * of files that are damaged, unreadable, too large or not files at all. A test usually launches,
 * changes data, perhaps tampers with a file, launches again as a restart would, and then compares
 * the values in memory with the files on disk. Those two can differ on purpose: a save that can't
 * be read or written must not stop play, nor cost the player the old file. The last tests cover
 * limits and the lists that depend on remote settings.
 */
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "engine/base/files.h"
#include "support/services_test.h"

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

class GameDataTest : public ServicesTest {
 protected:
  // Returns the plain JSON behind a key's file. A file that can't be read makes value() throw,
  // which fails the test.
  static std::string Stored(eData key) { return SaveUtility::ByteToString(ReadFile(SaveUtility::PathOf(key)).value()); }
  int CountFiles(const std::string& ending) {
    return std::ranges::count(fs::directory_iterator(folder.Path()), ending,
                              [](const auto& file) { return file.path().extension().string(); });
  }
};

TEST_F(GameDataTest, NamesAndBytesMatchAFileWorkedOutByHand) {
  // With the key "AB", "Coin" mixes to the bytes 2 45 40 44, and {"value":250} to the text below.
  Put("device-id", "AB\n");
  // The line break that ends the device-id file isn't part of the key, or neither this name nor
  // these bytes would match.
  Put("2454044.dat", ":`7#-7$`{ptr<");
  Launch();
  EXPECT_EQ(Data().Coin(), 250);
  // CoinFake starts out equal to the stored balance.
  EXPECT_EQ(Data().CoinFake, 250);
  Data().SetCoin(7);
  EXPECT_EQ(ReadFile(folder / "2454044.dat"), ":`7#-7$`{u<");
}

TEST_F(GameDataTest, AFirstLaunchWritesEveryKeyAndARelaunchReadsThem) {
  Launch();
  // Each key gets a file at the first launch, even when nothing but its default is in it.
  EXPECT_EQ(CountFiles(".dat"), 69);
  EXPECT_EQ(Stored(eData::PlayerName), R"({"value":"Player #4587"})");
  EXPECT_EQ(Stored(eData::ListPetUnlocked), R"({"value":[-1]})");
  EXPECT_EQ(Stored(eData::ListNodeLevel), R"({"value":[]})");
  EXPECT_EQ(Stored(eData::StartAngleSpin), R"({"value":22.5})");

  Data().SetPlayerName("Žofie 🌱");
  Data().UnlockSkillBattle(SkillNameType::DropStraw);
  // Asking for an unknown level adds a record for it and saves it at once, as the file shows
  // without any setter being called.
  LevelPlayInfoData& first = Data().GetLevelPlayInfoData(3);
  EXPECT_EQ(Stored(eData::ListLevelPlayInfoData),
            R"({"value":[{"levelUnlocked":false,"levelId":3,"playCount":0,"victoryCount":0,"loseCount":0,)"
            R"("deadCount":0,"reviveCount":0,"skipCount":0,"score":0}]})");
  // The list grows by 36 records while first is still in use, so the reference must survive
  // growth. Storage that moves its elements, such as a plain vector, would leave it dangling.
  for (int id = 4; id < 40; ++id) Data().GetLevelPlayInfoData(id);
  first.victoryCount = 2;
  Data().SetLevelPlayInfoData(first);
  Data().SetSkinAdsProgressData({5, 1});
  // The same id again replaces the entry instead of adding a second one; only the progress of 2 is
  // stored.
  Data().SetSkinAdsProgressData({5, 2});

  Launch();
  EXPECT_EQ(Data().PlayerName(), "Žofie 🌱");
  EXPECT_EQ(Stored(eData::ListSkillBattleUnlocked), R"({"value":[6]})");
  EXPECT_EQ(Data().GetLevelPlayInfoData(3).victoryCount, 2);
  EXPECT_EQ(Stored(eData::ListSkinAdsProgressData), R"({"value":[{"id":5,"currentProgress":2}]})");

  Data().ClearData();
  Launch();
  EXPECT_EQ(Data().PlayerName(), "Player #4587");
}

// Each damage is kept beside the earlier ones, for the first set aside may have been the one good copy.
TEST_F(GameDataTest, ADamagedFileIsSetAsideAndCostsNothingElse) {
  Launch();
  Data().AddSkinChildren(3);
  // Empty, not JSON, no value, a value of the wrong type, and a list with one bad element. The
  // last is refused as a whole: skin 4 isn't rescued from it.
  const std::vector<std::string> damages = {"", "garbage", "{}", R"({"value":"many"})", R"({"value":[4,"x"]})"};
  const fs::path path = SaveUtility::PathOf(eData::ListSkinUnlockedID);
  for (const std::string& damage : damages) {
    Put(path.filename(), SaveUtility::ToByte(damage));
    Launch();
    EXPECT_EQ(Stored(eData::ListSkinUnlockedID), R"({"value":[0]})") << damage;
    EXPECT_FALSE(Data().CheckSkinUnlock(4));
    EXPECT_THAT(Data().ListSkinChildren(), ElementsAre(3));
  }
  // The names count up: the first copy ends in ".damaged", the second in ".1.damaged", the fifth
  // in ".4.damaged". Each must hold the damaged bytes unchanged.
  const fs::path stem = fs::path(path).replace_extension();
  for (size_t copy = 0; copy < damages.size(); ++copy) {
    const std::string aside = stem.string() + (copy ? "." + std::to_string(copy) : "") + ".damaged";
    EXPECT_EQ(ReadFile(aside), SaveUtility::ToByte(damages[copy])) << aside;
  }
}

// As with too few file handles, or a save that belongs to another user: every save and the preferences are there,
// and none can be opened.
FileRead BusyMachine(const std::string& path, size_t largest) {
  if (path.ends_with(".dat") || path.ends_with("preferences.json")) {
    return {.outcome = FileRead::Outcome::Unreadable, .problem = "Too many open files"};
  }
  return ReadBounded(path, largest);
}

TEST_F(GameDataTest, ASaveThatCantBeReadNowIsLeftAsItIsForTheNextLaunch) {
  Launch();
  Data().SetCoin(5000);
  Data().SetDiamond(300);
  // Takes a snapshot of the folder by path. The notifications and the .jsonl files are left out,
  // so changes to them don't count.
  const auto kept = [this] {
    std::map<std::string, std::optional<std::string>> files;
    for (const auto& file : fs::directory_iterator(folder.Path())) {
      if (file.path().filename() != "notifications.json" && file.path().extension() != ".jsonl") {
        files[file.path()] = ReadFile(file.path());
      }
    }
    return files;
  };
  const auto before = kept();

  UseDataFileReader(BusyMachine);
  Launch();
  // The reader is put back once the launch has read through it, so that the next launch can open
  // the saves again.
  UseDataFileReader(ReadBounded);
  EXPECT_EQ(Data().Coin(), 0);
  // With the saves unreadable, play starts from 0. The 50 coins earned now must not reach the
  // disk, where they would replace the 5000.
  Data().AddCurrency(ItemResourceType::Coin, 50);
  RunFor(3);
  // at() throws for a path that wasn't there before, so a file newly set aside fails the test too.
  for (const auto& [file, bytes] : kept()) EXPECT_EQ(bytes, before.at(file)) << file;

  Launch();
  EXPECT_EQ(Data().Coin(), 5000);
  EXPECT_EQ(Data().Diamond(), 300);
}

// None of them is read: a pipe would block for ever, and a huge file would take all memory at every launch.
TEST_F(GameDataTest, ASaveTooLargeOrNotAFileIsSetAsideUnread) {
  Launch();
  const std::string path = SaveUtility::PathOf(eData::Coin);
  // The first case grows the file to 100 MiB, and the others put a pipe and a directory in its
  // place. The directory ends up as ".1.damaged" because the pipe already holds ".damaged".
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {".too-large", [&] { fs::resize_file(path, size_t{100} << 20); }},
      {".damaged", [&] { fs::remove(path), mkfifo(path.c_str(), 0644); }},
      {".1.damaged", [&] { fs::remove(path), fs::create_directory(path); }}};
  for (const auto& [aside, make] : cases) {
    Launch();
    // Each round first stores 5000, so the 0 afterwards can only come from the file having been
    // replaced by a default.
    Data().SetCoin(5000);
    make();
    Launch();
    EXPECT_EQ(Data().Coin(), 0) << aside;
    EXPECT_EQ(Stored(eData::Coin), R"({"value":0})") << aside;
    EXPECT_TRUE(fs::exists(fs::path(path).replace_extension(aside))) << aside;
  }
}

TEST_F(GameDataTest, AFailedWriteLeavesTheOldFile) {
  Launch();
  Data().SetDiamond(5);
  // A directory under the temporary name makes the write fail before the real file is touched.
  // Memory goes on with 9 while the disk keeps 5.
  fs::create_directory(TemporaryOf(SaveUtility::PathOf(eData::Diamond)));
  Data().SetDiamond(9);
  EXPECT_EQ(Data().Diamond(), 9);
  EXPECT_EQ(Stored(eData::Diamond), R"({"value":5})");
}

TEST_F(GameDataTest, LevelsAreClampedAndBalancesAreNot) {
  Launch();
  Data().SetCurrentLevel(7);
  // Level 7 is cut to 4, and the highest unlocked level becomes the one after it. Going back to
  // level 1 locks nothing again.
  EXPECT_EQ(std::pair(Data().CurrentLevel(), Data().LevelUnlocked()), std::pair(4, 5));
  Data().SetCurrentLevel(1);
  EXPECT_EQ(std::pair(Data().CurrentLevel(), Data().LevelUnlocked()), std::pair(1, 5));

  Data().SetCoin(5);
  Data().AddCurrency(ItemResourceType::Coin, -10);
  // SetCoin leaves CoinFake at 0 and AddCurrency moves both, so 5 - 10 gives -5 while 0 - 10 gives
  // -10. A balance may go below zero.
  EXPECT_EQ(std::pair(Data().Coin(), Data().CoinFake), std::pair(-5, -10));
  Data().SetCurrency(ItemResourceType::Diamond, 3);
  Data().AddCurrency(ItemResourceType::Diamond, INT32_MAX);
  // 3 + INT32_MAX doesn't fit in an int; the sum stops at the largest value instead of wrapping to
  // a negative one.
  EXPECT_EQ(Data().Diamond(), INT32_MAX);
}

TEST_F(GameDataTest, StatisticsGoByCardPositionAndLockedListsByTheRemoteOrder) {
  // Set before the launch that is to use these values.
  SetRemote(R"({"DataConfig": {"ListNamePlayer": "A;B;;C", "OderOfMode": [6, 5, 4, 3, 2, 1, 0]},
                "SkinConfig": {"ListTotalSkin": [3, 0, 2, 1]}})");
  Launch();
  // Positions count from 0, so position 1 of the order is level 5. A position past the end gives a
  // record with levelId -1.
  EXPECT_EQ(Data().GetLevelPlayInfoDataWithOrder(1).levelId, 5);
  EXPECT_EQ(Data().GetLevelPlayInfoDataWithOrder(9).levelId, -1);
  Data().UnlockSkin(2);
  // Skin 0 is unlocked from the start and 2 was just unlocked; the remaining ones keep the remote
  // order, 3 before 1.
  EXPECT_THAT(Data().ListIdSkinLock(), ElementsAre(3, 1));
  Data().LoadAsset();
  EXPECT_THAT(Data().ListNamePlayerRandom, ElementsAre("A", "B", "", "C"));
}

TEST_F(GameDataTest, StoredCardsKeepTheirPrizeAndSkillsStopAtTheirHighestLevel) {
  Launch();
  Data().SetPresonalItemData({.id = 1, .rewardValue = 50});
  // For a stored id the flip is taken over but the prize isn't, so the 999 is dropped.
  Data().SetPresonalItemData({.id = 1, .rewardValue = 999, .isFlip = true});
  EXPECT_EQ(Data().GetPersonalItemData(1)->rewardValue, 50);
  EXPECT_TRUE(Data().GetPersonalItemData(1)->isFlip);

  Data().skillInfoData.listSkillInfo = {{.id = 8, .skillName = SkillNameType::Magnet, .levelMax = 2}};
  Data().SetSkillData({8, 1});
  // Starts at level 1 with a highest level of 2, so the second and third upgrades change nothing.
  for (int i = 0; i < 3; ++i) Data().UpgradeSkill(SkillNameType::Magnet);
  EXPECT_EQ(Stored(eData::ListSkillData), R"({"value":[{"id":8,"level":2}]})");
}

}  // namespace
