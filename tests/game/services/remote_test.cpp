/*
 * Puts remote values in place, launches, and checks which records and list entries the game ends
 * up using. A record from the service either replaces the whole default or is refused, and lookups
 * by index then have their own fallback for lists that are too short. The last test reads the
 * defaults file itself, checking it against the records and the game's content.
 */
#include <set>

#include "engine/assets/assets.h"
#include "game/core/data/content_tables.h"
#include "game/core/run_state.h"
#include "game/services/ads/api.h"
#include "game/services/remote/firebase_remote.h"
#include "platform/platform.h"
#include "support/services_test.h"

using testing::ElementsAre;

namespace {

class RemoteTest : public ServicesTest {
 protected:
  static FirebaseRemote& Remote() { return *FirebaseRemote::Instance(); }
  // Reads the expected number from the defaults file, so retuning the game does not break these
  // tests.
  static int DefaultOf(const char* key, const char* field) {
    return Assets::ReadJson("config/remote_defaults.json")[key][field].AsInt();
  }
};

TEST_F(RemoteTest, ARecordIsReplacedWholeOrNotAtAll) {
  // Each record fails or passes in its own way: text that is not JSON, one field of the wrong
  // type, empty text, JSON wrapped in text with line breaks, and plain objects. "lots" spoils all
  // of ChallengeRemote, so its valid CoinReward of 1 is refused too.
  SetRemote(R"({"GameRemote": "{not json", "ChallengeRemote": {"CoinReward": 1, "DiamondReward": "lots"},
                "BoosterNormalConfig": "", "AdRewardConfig": "{\r\n\"coinAdsAmount\": 77}",
                "api_infor": {"IsUseBanner": true}, "WinPopup": {"IsNewWinPopup": true}})");
  Launch();
  EXPECT_EQ(Remote().GetGameRemote().CoinGetInReward, DefaultOf("GameRemote", "CoinGetInReward"));
  EXPECT_EQ(Remote().GetChallengeRemote().CoinReward, DefaultOf("ChallengeRemote", "CoinReward"));
  EXPECT_EQ(Remote().GetBoosterNormalConfig().MoreTimeBooster, DefaultOf("BoosterNormalConfig", "MoreTimeBooster"));
  EXPECT_EQ(Remote().GetAdRewardConfig().coinAdsAmount, 77);
  // An accepted record is not merged with the defaults: the field it leaves out reads 0.
  EXPECT_EQ(Remote().GetAdRewardConfig().diamondAdsAmount, 0);
  EXPECT_TRUE(Remote().GetWinPopup().IsNewWinPopup);
  EXPECT_TRUE(API::Instance()->Infor().IsUseBanner);
  EXPECT_EQ(API::Instance()->Infor().InterstitialInterval, 60);
}

TEST_F(RemoteTest, TheDefaultsServeOfflineAndWhenTheServiceNeverAnswers) {
  // Ignores its callbacks, so the fetch stays open for the whole launch.
  struct Silent : RemoteConfigService {
    void Fetch(Callback<const FetchReport&>) override {}
    void Activate() override {}
    void SetDefaults(RemoteValues, Callback<>) override {}
    std::string Text(const std::string&) const override { return {}; }
  };
  SetRemote(R"({"ChallengeRemote": {"CoinReward": 1}})");
  Launch([] { Desktop().online = false; });
  // Being offline counts as completed, whereas a silent service leaves the flag false; the
  // defaults serve in both cases.
  EXPECT_TRUE(Remote().IsFirebaseGetDataCompleted);
  EXPECT_EQ(Remote().GetChallengeRemote().CoinReward, DefaultOf("ChallengeRemote", "CoinReward"));

  Launch([] { Platform::Current().remoteConfig = std::make_unique<Silent>(); });
  EXPECT_FALSE(Remote().IsFirebaseGetDataCompleted);
  EXPECT_EQ(Remote().GetChallengeRemote().CoinReward, DefaultOf("ChallengeRemote", "CoinReward"));
}

TEST_F(RemoteTest, ShortListsFallBackToTheDefaults) {
  Launch();
  // Copies of the default records, kept for comparison after the second launch has replaced them.
  const GameRemote game = Remote().GetGameRemote();
  const PetConfig pets = Remote().GetPetConfig();
  SetRemote(R"({"GameRemote": {"CoinWinMode": [7]}, "SkinConfig": {"ListPirceRandom": [1, 2]}, "PetConfig": {}})");
  Launch();
  // With [7] sent, index 0 gives 7 and index 6 falls through to the default list. Index 99 is in
  // neither, so FindEntry gives nullopt; a negative index gives 0.
  EXPECT_EQ(Remote().Entry(&GameRemote::CoinWinMode, 0), 7);
  EXPECT_EQ(Remote().Entry(&GameRemote::CoinWinMode, 6), game.CoinWinMode[6]);
  EXPECT_EQ(Remote().FindEntry(&GameRemote::CoinWinMode, 99), std::nullopt);
  EXPECT_EQ(Remote().Entry(&GameRemote::CoinWinMode, -1), 0);
  // Prices stop at the last one instead: index 5 of [1, 2] gives 2. An empty list uses the last
  // default price.
  EXPECT_EQ(Remote().FindPrice(&SkinConfig::ListPirceRandom, 5), 2);
  EXPECT_EQ(Remote().FindPrice(&PetConfig::ListDiamondUnlock, 99), pets.ListDiamondUnlock.back());
}

TEST_F(RemoteTest, AnOrderThatDoesNotListEachModeOnceGivesWay) {
  // The orders are empty, one short, with 0 twice, shifted so that 0 is missing, and one too long.
  // Only the order is put back; the name sent in the same record is kept.
  for (const std::string order : {"[]", "[1,0,2,3,4,5]", "[0,0,2,3,4,5,6]", "[1,2,3,4,5,6,7]", "[1,0,2,3,4,5,6,7]"}) {
    SetRemote(R"({"DataConfig": {"ListNamePlayer": "A", "OderOfMode": )" + order + "}}");
    Launch();
    EXPECT_THAT(Remote().GetDataConfig().OderOfMode, ElementsAre(0, 1, 2, 3, 4, 5, 6)) << order;
    EXPECT_EQ(Remote().GetDataConfig().ListNamePlayer, "A");
  }
}

TEST_F(RemoteTest, TheDefaultsSpellEveryFieldAndCoverTheWholeGame) {
  Launch();
  // What the game hands to the service is made from its records, so a misspelt or missing field shows here.
  const Json file = Assets::ReadJson("config/remote_defaults.json");
  // Adding a record to the file means raising this count.
  EXPECT_EQ(file.Keys().size(), 21u);
  for (const std::string& key : file.Keys()) {
    EXPECT_EQ(Json::Parse(Platform::Current().remoteConfig->Text(key)).Keys(), file[key].Keys()) << key;
  }

  // These lists are indexed by mode and need one entry for each.
  for (size_t size :
       {Remote().GetGameRemote().CoinWinMode.size(), Remote().GetGamePlayConfig().BossScale.size(),
        Remote().GetGamePlayConfig().NightTargetObjects.size(), Remote().GetSelectModeConfig().DiamondPlayMode.size(),
        Remote().GetSelectModeConfig().DiamondUnlockNight.size()}) {
    EXPECT_EQ(size, kPlayedModeCount);
  }
  constexpr size_t kRacers = 15;
  EXPECT_EQ(Remote().GetModeRunTopDown().ListTypeReward.size(), kRacers);
  EXPECT_EQ(Remote().GetModeRunTopDown().ListValueReward.size(), kRacers);
  for (int skin : Remote().GetSkinConfig().ListTotalSkin) {
    EXPECT_GT(Remote().Entry(&SkinConfig::SkinProgress, skin), 0) << skin;
    EXPECT_TRUE(ContentTables::Get().skinResourceData.IconOf(skin)) << skin;
  }
  for (const PetResourceInfo& pet : ContentTables::Get().petResourceData.listPetResource) {
    EXPECT_GT(Remote().Entry(&PetConfig::ListProgressUnlock, pet.id), 0) << pet.id;
  }
  Data().LoadAsset();
  // The set drops repeats, so 40 different names are needed, not 40 entries.
  EXPECT_GE(
      std::set(RunState::Shared().ListNamePlayerRandom.begin(), RunState::Shared().ListNamePlayerRandom.end()).size(),
      40u);
}

}  // namespace
