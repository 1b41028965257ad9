// Saves and remote records come from outside. Whatever they hold, the game starts and every mode can be entered.

#include <filesystem>
#include <map>

#include "app/build_info.h"
#include "engine/base/files.h"
#include "game/core/data/game_data.h"
#include "support/play_test.h"
#include "support/way_home.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

constexpr int kModeCount = 7;

// The same shape, with `leaf` of every value that is not a list or a record, and lists of at most that length.
Json Rewritten(const Json& value, const std::function<Json(const Json&)>& leaf, size_t longestList = SIZE_MAX) {
  // Leaves go through the callback, while lists and records are rebuilt item by item through
  // recursion. Keys() and Items() of a record run in parallel, so index i names the key of item i.
  const bool isRecord = value.GetKind() == Json::Kind::Object;
  if (!value.IsArray() && !isRecord) return leaf(value);
  Json result = value.IsArray() ? Json::Array() : Json::Object();
  for (size_t i = 0; i < value.Items().size(); ++i) {
    const Json item = Rewritten(value.Items()[i], leaf, longestList);
    if (isRecord) result.Set(value.Keys()[i], item);
    // Only lists are cut. With longestList 1, [3, 4] becomes [3], but a record with two keys keeps
    // both, and a list inside it is cut in turn.
    if (value.IsArray() && i < longestList) result.Append(item);
  }
  return result;
}

Json WithNumbers(const Json& value, int number) {
  // Strings and other leaves pass through unchanged: with -5, [1, "x"] becomes [-5, "x"].
  return Rewritten(value, [=](const Json& leaf) { return leaf.IsNumber() ? Json(number) : leaf; });
}

class Damage : public PlayTest {
 protected:
  // Far enough on that most saved lists hold something.
  void MakeAdvancedPlayer() {
    MakeVeteran([](GameData& save) {
      save.SetCoin(900);
      save.SetDiamond(40);
      save.SetCurrentWinCount(4);
      save.UnlockSkin(3);
      save.UnlockPet(2);
      save.SetPetIdSelected(2);
      save.SetSkinAdsProgressData({5, 1});
      save.SetPetAdsProgressData({4, 1});
      save.AddSkinChildren(1);
      save.AddNodeLevel(0);
      save.SetNumChildren(1);
    });
  }

  void VisitEverything() {
    GoHome(*game);
    for (const char* button : {"skinShopButton", "petShopButton", "spinButton", "challengeModeButton", "coinButton"}) {
      game->TapWhenReady(button);
      game->Wait(1);
      GoHome(*game);
    }
    for (int mode = 0; mode < kModeCount; ++mode) {
      // A failed assertion returns from this function alone: the remaining modes are skipped, but
      // the caller's loop still goes on to its next damage.
      ASSERT_TRUE(EnterMode(*game, mode)) << "mode " << mode;
      // The result is ignored, because the mode has to be entered and left again, not won.
      Autoplay(*game, 6);
      GoHome(*game);
    }
  }

  Files ReadSaves() const {
    Files files;
    for (const auto& file : fs::directory_iterator(dataDir.Path())) {
      // The filter keeps remote-config.json, which RemoteDamageSweep writes into the same
      // directory, out of the comparisons.
      if (file.path().extension() == ".dat") files[file.path()] = *ReadFile(file.path());
    }
    return files;
  }
};

std::vector<eData> SavedKeys() {
  std::vector<eData> keys = ValuesOf<eData>();
  // Each remaining key becomes a test that looks its file up in the saved ones, so None must not
  // be among them.
  std::erase(keys, eData::None);
  return keys;
}

class SaveDamageSweep : public Damage, public testing::WithParamInterface<eData> {};

TEST_P(SaveDamageSweep, CostsOnlyThatKey) {
  MakeAdvancedPlayer();
  Launch();
  game->Wait(4);
  const Files sound = ReadSaves();
  const std::string path = SaveUtility::PathOf(GetParam());
  // at() throws for a key without a file, so the advanced player's first launch has to leave a
  // file for every key in the sweep.
  const Json stored = Json::Parse(SaveUtility::ByteToString(sound.at(path)));
  // The garbage has a zero byte in second place. Without the explicit length of 11 the string
  // would end after one byte.
  std::map<std::string, std::string> damages = {{"cut short", sound.at(path).substr(0, sound.at(path).size() / 2)},
                                                {"garbage", std::string("\xff\0\x7f garbage", 11)}};
  for (int number : {INT32_MAX, INT32_MIN}) {
    const Json extreme = WithNumbers(stored, number);
    // A value that holds no numbers comes out of WithNumbers unchanged, and writing it would test
    // nothing.
    if (extreme != stored) damages[std::to_string(number)] = SaveUtility::ToByte(extreme.Dump());
  }

  for (const auto& [damage, bytes] : damages) {
    SCOPED_TRACE(damage);
    // The running game goes first, so that nothing it still writes can land on top of the files
    // prepared next.
    game.reset();
    // All files are put back, not just the damaged one, because VisitEverything played on with
    // them in the round before.
    for (const auto& [file, content] : sound) WriteFile(file, file == path ? bytes : content);
    Launch();
    game->Wait(4);
    Files after = ReadSaves();
    // The damaged key may have been reset, so its entry is replaced by the sound one. Any other
    // file that changed, appeared or vanished still makes the maps differ.
    after[path] = sound.at(path);
    EXPECT_TRUE(after == sound);
    VisitEverything();
  }
}

INSTANTIATE_TEST_SUITE_P(, SaveDamageSweep, testing::ValuesIn(SavedKeys()),
                         [](const auto& test) { return NameOf(test.param); });

const Json& RemoteDefaults() {
  // Parsed on the first call and then kept, so the references handed to the tests stay valid.
  static const Json kDefaults = Json::Parse(*ReadFile(std::string(kSourceAssetsDir) + "/config/remote_defaults.json"));
  return kDefaults;
}

class RemoteDamageSweep : public Damage, public testing::WithParamInterface<std::string> {};

TEST_P(RemoteDamageSweep, LeavesTheGamePlayable) {
  const Json& record = RemoteDefaults()[GetParam()];
  // Each entry replaces the whole record. "mistyped" swaps text for 7 and every other leaf for
  // "seven"; "short" keeps the values but cuts lists to one item, so [0, 9, 9] becomes [0].
  const std::map<std::string, Json> damages = {
      {"empty", Json::Object()},
      {"no text", ""},
      {"mistyped", Rewritten(record, [](const Json& leaf) { return leaf.IsString() ? Json(7) : Json("seven"); })},
      {"short", Rewritten(record, std::identity(), 1)},
      {"negative", WithNumbers(record, -5)},
      {"huge", WithNumbers(record, INT32_MAX)}};
  MakeAdvancedPlayer();
  Launch();
  game->Wait(4);
  const Files sound = ReadSaves();

  for (const auto& [damage, value] : damages) {
    SCOPED_TRACE(damage);
    game.reset();
    for (const auto& [file, content] : sound) WriteFile(file, content);
    // The file holds the damaged record alone, so the other records are absent from it.
    WriteFile(dataDir / "remote-config.json", Json().Set(GetParam(), value).Dump());
    Launch();
    game->Wait(4);
    // No key is exempt here, unlike in the save sweep: a bad remote record must not alter anything
    // stored. The check comes before VisitEverything, which changes the saves itself.
    EXPECT_TRUE(ReadSaves() == sound);
    VisitEverything();
  }
}

INSTANTIATE_TEST_SUITE_P(, RemoteDamageSweep, testing::ValuesIn(RemoteDefaults().Keys()),
                         [](const auto& test) { return test.param; });

}  // namespace
