#include <fstream>

#include "content/services/services.h"
#include "engine/audio/audio.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/ads/api.h"
#include "game/services/ads/app_open_ad_manager.h"
#include "game/services/ads/canvas_detech_banner.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/platform.h"
#include "support/services_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Ads = DesktopState::Ads;

namespace {

// Loads, as "ID after SECONDS since the one before".
struct LoadLog {
  void Note(const std::string& id) {
    // The exchange hands back the previous time while storing the present one. Loads at 0, 1 and 3
    // seconds read as after 0, after 1 and after 2.
    loads.push_back(fmt::format("{} after {}", id, std::lround(Time::Now() - std::exchange(last, Time::Now()))));
  }
  std::vector<std::string> loads;
  double last = 0;
};

// The impressions and clicks that reached either kind of sink, in the order sent, as "SINK EVENT".
std::vector<std::string> AdCounts(const std::string& dataFolder) {
  std::vector<std::string> counts;
  std::ifstream file(dataFolder + "/analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    const Json event = Json::Parse(line);
    const std::string name = event["event"].AsString();
    for (const char* format : {"Inter_", "Reward_", "Ads_"}) {
      // The capital letters matter: names such as ads or app_open_ads are left out, and so is
      // AppOpen_Impression.
      if (name.starts_with(format)) counts.push_back(event["sink"].AsString() + " " + name);
    }
  }
  return counts;
}

struct WatchedMobileAds : HouseMobileAds {
  void Load(AdFormat format, const std::string& unitId, Callback<const AdLoadResult&> onResult) override {
    // Noted before the load is passed on, so attempts that fail are counted as well.
    logs[format].Note(unitId);
    HouseMobileAds::Load(format, unitId, onResult);
  }
  std::unique_ptr<BannerAd> LoadBanner(const std::string& unitId, ScreenEdge edge, BannerEvents events) override {
    // Counts attempts, whether or not a banner comes of them.
    ++bannerLoads;
    return HouseMobileAds::LoadBanner(unitId, edge, events);
  }
  std::map<AdFormat, LoadLog> logs;
  int bannerLoads = 0;
};

struct WatchedMediation : HouseMediation {
  void LoadInterstitial() override {
    log.Note("load");
    HouseMediation::LoadInterstitial();
  }
  LoadLog log;
};

class AdsTest : public ServicesTest {
 protected:
  // Can be called repeatedly in one test. Each call launches again, installs new networks and
  // empties the answers, so pointers and logs from an earlier call are out of date.
  void Start(Ads ads = Ads::Fill, std::vector<std::string> appOpenIds = {}) {
    SetRemote(R"({"api_infor": {"IsUseBanner": true, "IsUseInterstitial": true, "InterstitialInterval": 20},
                  "GameRemote": {"BonusDiamondRewardAds": 2}, "AdRewardConfig": {"coinAdsAmount": 1500}})");
    Launch([&] {
      Desktop().ads = ads;
      // The platform owns the object; the plain pointer is kept only to read its log and lasts
      // until the next replacement.
      Platform::Current().mobileAds.reset(mobileAds = new WatchedMobileAds);
      Platform::Current().adMediation.reset(mediation = new WatchedMediation);
      VeltrixSettings& settings = VeltrixSettings::LoadInstance();
      // Three ids for each format, so that a test can follow the order in which they are tried.
      settings.admobInterstitialID = settings.admobRewardVideoID = {"a", "b", "c"};
      settings.admobAppOpenID = {{.adsIds = appOpenIds}};
    });
    answers.clear();
  }

  static API& Api() { return *API::Instance(); }
  // The mobile ads manager takes the place of mediation for the requests that go through the
  // current manager.
  static void UseMobileAdsForEverything() { Api().adsManager = Api().admobManager; }
  Callback<bool> Answer() {
    return {Api(), [this](bool flag) { answers.push_back(flag); }};
  }
  // Waits out the loading overlay, and closes the ad if one comes.
  bool AdShows(float watchFor = 0) {
    // The wait is spent whether or not an ad appears, so tests that add up seconds have to count
    // it.
    RunFor(1.1f);
    if (!Tappable("closeAd")) return false;
    // A showing ad stops game time and silences the sound. Only the sound is checked after
    // closing, because the time scale goes back to whatever it was before, which the caller knows.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    RunFor(watchFor);
    Tap("closeAd");
    EXPECT_EQ(Audio::ListenerVolume(), 1);
    return true;
  }
  static Object& AddCanvas() {
    return Instantiate("canvas", [](Object& root) { root.Add<Canvas>(); });
  }
  void ComeBack() {
    // Losing and regaining focus is what the app sees when the player leaves and returns.
    Engine::Current().SetFocus(false);
    Engine::Current().SetFocus(true);
  }

  std::vector<bool> answers;
  WatchedMobileAds* mobileAds = nullptr;
  WatchedMediation* mediation = nullptr;
};

TEST_F(AdsTest, AVideoEarnsItsRewardOnlyIfItIsWatched) {
  for (bool mobile : {false, true}) {
    Start();
    if (mobile) UseMobileAdsForEverything();
    // Closing after 2 seconds earns nothing and after 3 it does, hence the answers false and then
    // true.
    for (float seconds : {2.f, 3.f}) {
      Api().ShowReward(Answer(), LocationTracking::spin_ads);
      ASSERT_TRUE(AdShows(seconds));
      RunFor(0.6f);
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Events(), IsSupersetOf({"ads type=rewarded state=request location=spin_ads", "Reward_Impression",
                                        "ads type=rewarded state=completed location=spin_ads"}));
    EXPECT_THAT(Events(), Contains(mobile ? "ad_revenue_sdk level=1 ad_platform=admod ad_format=rewardads currency=USD "
                                            "value=0.0"
                                          : "ad_impression ad_platform=ironsource ad_source=house "
                                            "ad_format=rewarded_video currency=USD value=0.0"));
    EXPECT_THAT(Events("attribution"), Contains("Ads_Impression"));
  }
}

TEST_F(AdsTest, ImpressionsAndClicksReachTheTwoKindsOfSinkInTheirOwnOrders) {
  Start();
  Api().ShowQuickFull(Answer());
  RunFor(1.1f);
  // The tap comes while the ad is up, so the click is logged between the two impressions.
  Tap("adPicture");
  ASSERT_TRUE(AdShows());
  Api().ShowReward(Answer());
  ASSERT_TRUE(AdShows(3));
  // The order differs by event: an interstitial's impression goes to analytics first, while its
  // click and a video's impression go to attribution first.
  EXPECT_THAT(AdCounts(folder.Path()),
              ElementsAre("analytics Inter_Impression", "analytics Ads_Impression", "attribution Inter_Impression",
                          "attribution Ads_Impression", "attribution Inter_Click", "attribution Ads_Click",
                          "analytics Inter_Click", "analytics Ads_Click", "attribution Reward_Impression",
                          "attribution Ads_Impression", "analytics Reward_Impression", "analytics Ads_Impression"));
}

TEST_F(AdsTest, TheShopButtonPaysOnceAndNothingCanBeTappedUntilTheAnswer) {
  Start();
  Instantiate(
      "shop", [](Object& root) { AddAdRewardButton(root, AdRewardButton::ItemType::AdsCoin, {}); }, AddCanvas());
  Step();
  // 1500 coins from the remote values set in Start, shortened for display.
  EXPECT_EQ(World::Current().FindFirst<AdRewardButton>()->txtAmountCoin->text, "+1.5K");
  Tap("coinAdsButton");
  ASSERT_TRUE(AdShows(3));
  // The reward comes some frames after the ad closes. Until then the button must stay blocked, or
  // a second tap could ask for another video. The limit of 60 frames ends the loop if no coins
  // arrive.
  for (int frame = 0; frame < 60 && Data().Coin() == 0; ++frame) {
    EXPECT_FALSE(Tappable("coinAdsButton"));
    Step();
  }
  EXPECT_TRUE(Tappable("coinAdsButton"));
  EXPECT_EQ(std::pair(Data().Coin(), Data().Diamond()), std::pair(1500, 2));
  const auto events = Events();
  // The bonus diamonds are booked before the coins.
  EXPECT_THAT(std::vector(events.end() - 2, events.end()),
              ElementsAre("game_economy currency=Diamond value=2 state=earn location=bonus_diamond_ads_shop",
                          "game_economy currency=Coin value=1500 state=earn location=coin_ads_shop"));
}

TEST_F(AdsTest, AVideoThatCannotBeShownAnswersFalseAndFreesTheInput) {
  // Round 0 uses mediation, 1 the mobile ads manager and 2 no manager at all. Even then the caller
  // must get its answer, and the input blocker must be gone.
  for (int manager = 0; manager < 3; ++manager) {
    for (Ads ads : {Ads::NoFill, Ads::FailToShow}) {
      Start(ads);
      if (manager == 1) UseMobileAdsForEverything();
      if (manager == 2) Api().adsManager = nullptr;
      Api().ShowReward(Answer());
      EXPECT_FALSE(AdShows());
      EXPECT_THAT(answers, ElementsAre(false)) << manager;
      EXPECT_FALSE(Api().inputBlocker->IsActive());
    }
  }
}

TEST_F(AdsTest, MediatedInterstitialsArePacedInGameTimeAndQuickOnesAreNot) {
  Start();
  // The comma runs the request first and returns only whether an ad appeared.
  const auto paced = [this] { return Api().ShowFull(Answer()), AdShows(); };
  RunFor(15);
  EXPECT_FALSE(paced());
  RunFor(5);
  EXPECT_TRUE(paced());
  RunFor(10);
  Api().ShowQuickFull(Answer());
  // Game time stands still during these 30 seconds, so they don't bring the next paced ad nearer.
  EXPECT_TRUE(AdShows(30));
  EXPECT_FALSE(paced());
  RunFor(9);
  // About 21 game seconds after the last paced ad, but only about 10 after the quick one. It
  // shows, so a quick ad doesn't restart the interval.
  EXPECT_TRUE(paced());
  RunFor(30);
  // The 30 seconds before this have cleared the interval, so only the lost connection can be the
  // reason for the refusal.
  Desktop().online = false;
  EXPECT_FALSE(paced());
  EXPECT_THAT(answers, ElementsAre(false, true, true, false, true, false));
}

TEST_F(AdsTest, TheMobileAdsManagerShowsItsFirstAtOnceAndReloadsOnlyWhenAsked) {
  Start();
  const auto paced = [this] { return Api().ShowFullAdmod(Answer()), AdShows(); };
  EXPECT_TRUE(paced());
  RunFor(25);
  // The interval of 20 is over, but nothing is loaded. This refused request starts the load that
  // the next one shows.
  EXPECT_FALSE(paced());
  EXPECT_TRUE(paced());
  EXPECT_FALSE(paced());
  EXPECT_FALSE(paced()) << "loaded again, but within the interval";
  EXPECT_THAT(answers, ElementsAre(true, false, true, false, false));
}

TEST_F(AdsTest, AnInterstitialRestoresTheTimeScaleBeforeItsCallback) {
  Start();
  Time::SetScale(0);
  // If the old scale were put back after the callback, its 1 would be overwritten with 0 and the
  // game would stay paused.
  Api().ShowQuickFull({Api(), [](bool) { Time::SetScale(1); }});
  ASSERT_TRUE(AdShows());
  EXPECT_EQ(Time::Scale(), 1);

  Time::SetScale(0.5f);
  Step(2);
  Api().ShowQuickFull({});
  ASSERT_TRUE(AdShows());
  // The scale from before the ad comes back, not simply 1.
  EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(AdsTest, AnInterstitialThatFailsToShowStillLetsTheCallerGoOn) {
  Start(Ads::FailToShow);
  Api().ShowQuickFull(Answer());
  EXPECT_FALSE(AdShows());
  Api().ShowFullAdmod(Answer());
  EXPECT_FALSE(AdShows());
  // The quick request answers true although no ad was seen, while the mobile ads one answers
  // false.
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(AdsTest, FailedLoadsWalkTheIdsAndBackOff) {
  Start(Ads::NoFill);
  // Just long enough for eight interstitial rounds: the waits add up to 190 seconds, and the two
  // one-second gaps in each round add 16, making 206.
  RunFor(210);
  const auto expected = [](std::vector<int> waits) {
    std::vector<std::string> loads;
    // A round tries a, b and c a second apart, and only then does the longer wait follow, doubling
    // up to a limit.
    for (int wait : waits) loads.insert(loads.end(), {fmt::format("a after {}", wait), "b after 1", "c after 1"});
    return loads;
  };
  EXPECT_EQ(mobileAds->logs[AdFormat::Interstitial].loads, expected({0, 2, 4, 8, 16, 32, 64, 64}));
  std::vector<std::string>& videos = mobileAds->logs[AdFormat::Rewarded].loads;
  // The wait for videos stops growing at 16, so they get more rounds in the same time. Only the
  // first six, of three loads each, are compared.
  videos.resize(18);
  EXPECT_EQ(videos, expected({0, 2, 4, 8, 16, 16}));
  mediation->log.loads.resize(6);
  EXPECT_THAT(mediation->log.loads, ElementsAre("load after 0", "load after 2", "load after 4", "load after 8",
                                                "load after 16", "load after 16"));

  Desktop().ads = Ads::Fill;
  // Slightly more than the longest wait of 64, so each loader has tried again by then.
  RunFor(65);
  EXPECT_TRUE(Api().adsManager->IsInterAdReady());
  EXPECT_TRUE(Api().admobManager->IsInterAdReady());
  EXPECT_TRUE(Api().admobManager->IsRewardAdReady());
}

TEST_F(AdsTest, TheBannerComesAndGoesAndEachSpacerFollowsByItself) {
  for (bool mobile : {false, true}) {
    Start();
    if (mobile) UseMobileAdsForEverything();
    Object& canvas = AddCanvas();
    // Makes a new bar on each call. One stays, one is switched off at once, and the last is
    // created while the banner is already up and must find its place by itself.
    const auto spacer = [&]() -> Object& { return Instantiate("bar", KeepClearOfBanner, canvas); };
    Object& kept = spacer();
    spacer().SetActive(false);
    for (int round = 0; round < 2; ++round) {
      Api().HideBanner();
      Step(2);
      EXPECT_FALSE(Tappable("bannerAd"));
      EXPECT_EQ(kept.LocalPosition().y, 0);
      Api().ShowBanner();
      Step(2);
      EXPECT_TRUE(Tappable("bannerAd"));
      EXPECT_EQ(kept.LocalPosition().y, kBannerHeight);
      EXPECT_EQ(spacer().LocalPosition().y, kBannerHeight);
    }
  }
}

TEST_F(AdsTest, HidingTheBannerEndsItsRetries) {
  Start(Ads::NoFill);
  UseMobileAdsForEverything();
  Api().ShowBanner();
  Step(5);
  const int loads = mobileAds->bannerLoads;
  EXPECT_GT(loads, 1);
  Api().HideBanner();
  // As many steps as gave several loads before, so a retry still running would raise the count.
  Step(5);
  EXPECT_EQ(mobileAds->bannerLoads, loads);
}

TEST_F(AdsTest, AnAppOpenAdShowsAtTheStartAndOnComingBack) {
  Start(Ads::Fill, {"open"});
  EXPECT_TRUE(AdShows());
  EXPECT_THAT(Events(), IsSupersetOf({"AppOpen_Impression", "app_open_ads", "app_open_ads_d0"}));
  // The first return comes about six seconds after the ad closed and is too early; the second,
  // about twelve seconds after, shows one.
  RunFor(5);
  ComeBack();
  EXPECT_FALSE(AdShows());
  RunFor(5);
  ComeBack();
  EXPECT_TRUE(AdShows());
  EXPECT_THAT(Events(), Contains("app_open_resume_d0"));
  EXPECT_EQ(Time::Scale(), 1);

  // Long enough for another ad to be due, so it is the failure to show that is tested and not the
  // pacing.
  RunFor(11);
  Desktop().ads = Ads::FailToShow;
  Time::SetScale(0);
  ComeBack();
  EXPECT_FALSE(AdShows());
  EXPECT_EQ(Time::Scale(), 0) << "the ad never paused the game, so it must not resume it";
}

TEST_F(AdsTest, AnAppOpenAdDoesNotBringBackAPauseThatEndedBehindIt) {
  Start(Ads::Fill, {"open"});
  EXPECT_TRUE(AdShows());
  RunFor(11);
  Time::SetScale(0);
  ComeBack();
  RunFor(1);
  // The game resumes while the ad is still open, so closing it must not restore the 0 it found.
  // The ad is closed by hand because AdShows expects a scale of 0.
  Time::SetScale(1);
  Tap("closeAd");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, AnAppOpenAdThatLoadsLateWaitsForTheNextReturn) {
  Start(Ads::NoFill, {"x", "y"});
  RunFor(6);
  // Ads can be had from now on, but one that arrives late must not break into the game. It is kept
  // until the player comes back.
  Desktop().ads = Ads::Fill;
  EXPECT_FALSE(AdShows());
  ComeBack();
  EXPECT_TRUE(AdShows());
}

TEST_F(AdsTest, TheCohortDayCountsLaunchDaysAcrossNewYear) {
  Put("preferences.json", R"({"CurrentPlayDay": 2389, "CurrentCohortDay": 3})");
  // Two launches on one day count once, and the gap of five days over New Year adds one day, not
  // five: 3 becomes 4, stays 4, then becomes 5.
  const std::pair<DateTime, int> launches[] = {
      {DateTime::From(2026, 12, 31), 4}, {DateTime::From(2026, 12, 31, 20), 4}, {DateTime::From(2027, 1, 5), 5}};
  for (const auto& [when, cohortDay] : launches) {
    date = when;
    Launch();
    EXPECT_EQ(AppOpenAdManager::CurrentCohortDay(), cohortDay);
  }
}

}  // namespace

TEST_F(AdsTest, TheFacadeAsksForSixtyFramesASecond) {
  Start();
  EXPECT_EQ(Engine::Current().TargetFrameRate(), 60);
}
