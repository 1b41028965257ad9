/*
 * Drives the tracking manager through launches under controlled conditions and compares what
 * arrived, in order, with the expected event names and parameters. Events() holds what the current
 * launch sent, while analytics.jsonl also shows entries bound for another sink and the exact type
 * of each value. Anything that must hold from start-up, such as remote values or a replaced cloud,
 * is set before or inside Launch.
 */
#include "engine/base/files.h"
#include "game/services/analytics/game_flow_tracking.h"
#include "game/services/analytics/screen_analytics.h"
#include "game/services/analytics/tracking_manager.h"
#include "platform/cloud.h"
#include "platform/platform.h"
#include "support/services_test.h"

using namespace AnalyticID;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class AnalyticsTest : public ServicesTest {
 protected:
  static TrackingManager& Tracking() { return *TrackingManager::Instance(); }
};

TEST_F(AnalyticsTest, EventsReachTheirSinkWithTheirNamesAndTypes) {
  SetRemote(R"({"api_infor": {"IsEnableDebug": false}})");
  Launch();
  Tracking().TrackEvent("Lv Start 1");
  // With parameters the name keeps its space, whereas "Lv Start 1" above, sent without them, loses
  // its spaces. An enum value arrives as its name.
  Tracking().TrackEvent("two words", {{"share", 2.5f}, {"count", 7}, {GamePlayParam::state, AdsType::rewarded}});
  Tracking().TrackSpent(ItemResourceType::Diamond, 30, LocationTracking::pet_shop, {{"pet", 7}});
  // This event goes to the attribution sink, so Events() does not list it and the file is searched
  // instead. There the integer 7 becomes the text "7", while the analytics sink keeps it a number.
  Tracking().TrackLimitedEvent("Night Shift_start", {{"count", 7}});
  EXPECT_THAT(Events(), ElementsAre("LvStart1", "two words share=2.5 count=7 state=rewarded",
                                    "game_economy currency=Diamond value=30 state=spend location=pet_shop pet=7"));
  const std::string file = ReadFile(folder / "analytics.jsonl").value();
  EXPECT_THAT(file, HasSubstr(R"("value":"30","state":"spend","location":"pet_shop","pet":7})"));
  EXPECT_THAT(file, HasSubstr(R"({"sink":"attribution","event":"NightShift_start","params":{"count":"7"}})"));

  Launch();
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(AnalyticsTest, BeforeTheStartUpCheckOnlyEventsWithParametersAreKept) {
  struct SlowCloud : Cloud {
    // Holds the answer back, so that the test decides when the start-up check ends.
    void Check(Callback<CloudStatus> onAnswer) override { answer = onAnswer; }
    void ListenForPush(Callback<const std::string&>, Callback<const std::string&>) override {}
    Callback<CloudStatus> answer;
  };
  // Either answer releases the kept event, so a missing cloud does not lose it.
  for (CloudStatus status : {CloudStatus::Available, CloudStatus::Missing}) {
    auto* cloud = new SlowCloud;
    // The platform takes ownership here; the plain pointer stays only to reach the stored
    // callback.
    Launch([cloud] { Platform::Current().cloud.reset(cloud); });
    Tracking().TrackLevelFirstPlay(1);
    Tracking().TrackGamePlay(GamePlayEvent::game_start, 2);
    EXPECT_THAT(Events(), IsEmpty());
    cloud->answer(status);
    EXPECT_THAT(Events(), ElementsAre("game_start level=2"));
  }
}

TEST_F(AnalyticsTest, AChangeOfFocusNamesTheScreenOrTheAdJustShown) {
  Launch();
  Object& screen = Instantiate("spin", [](Object& root) { root.Add<ScreenAnalytics>(ScreenID::spin); });
  Tracking().ShowAdsEvent(TrackingManager::FullScreenAdKind::Interstitial);
  RunFor(1);
  Engine::Current().SetFocus(false);
  RunFor(2);
  Engine::Current().SetFocus(true);
  // With the screen inactive, the next loss of focus reports spl instead of spin.
  screen.SetActive(false);
  Engine::Current().SetFocus(false);
  EXPECT_THAT(Events(), ElementsAre("game_screen screen=spin button=open", "app_ignore screen=inter",
                                    "app_back screen=spin", "app_ignore screen=spl"));
}

TEST_F(AnalyticsTest, FunnelStepsAreSentOnceAndOnlyForNewUsers) {
  const auto launchAndSend = [this](FlowStep step) {
    Launch();
    GameFlowTracking::TrackingFlow(step);
    return Events();
  };
  EXPECT_THAT(launchAndSend(FlowStep::tut_com_f), ElementsAre("tut_com_f"));
  EXPECT_THAT(launchAndSend(FlowStep::tut_com_f), IsEmpty());
  Data().SetCoin(100);
  EXPECT_THAT(launchAndSend(FlowStep::lv_com_f), ElementsAre("lv_com_f"));
  // This step has not been sent before, so its absence comes from the changed version and not from
  // the once-only rule.
  version = "1.1.0";
  EXPECT_THAT(launchAndSend(FlowStep::lose_show_f), IsEmpty());
}

}  // namespace
