/*
 * Covers two waits that a player's action ends: ads held back until consent is given, and a game
 * stopped by lost connection until a retry succeeds.
 */
#include "content/kit/kit.h"
#include "engine/scene/time.h"
#include "game/core/screens/base_ui.h"
#include "game/services/ads/api.h"
#include "support/services_test.h"

namespace {

using ConsentTest = ServicesTest;

// Made ahead of the managers, so that it starts before they do.
class RequireConsent : public Component {
 public:
  // The flag has to be up before the managers start and read it.
  void OnStart() override { API::Instance()->ApiInforAndroid.UseGDPR = true; }
};

TEST_F(ConsentTest, RequiredConsentStartsTheAdsOnlyIfItComesWithinFiveSeconds) {
  // Consent at 4 seconds lets the ads load during the next 10; at 6 seconds they are still not
  // loaded at 16.
  for (float answerAfter : {4.f, 6.f}) {
    Launch([] { Instantiate("settings", [](Object& root) { root.Add<RequireConsent>(); }); });
    RunFor(answerAfter);
    EXPECT_FALSE(API::Instance()->IsRewardLoaded());
    Data().SetGDPRShowed(true);
    RunFor(10);
    EXPECT_EQ(API::Instance()->IsRewardLoaded(), answerAfter < 5);
    // Consent is saved data, so it is withdrawn for the next round.
    Data().SetGDPRShowed(false);
  }
}

TEST_F(ConsentTest, ARetryResumesTheGameUnderSettingsThatNeverPausedIt) {
  Launch([] {
    PerRun<CanvasPrefTable>() = {};
    // A bare BaseUI stands in for the settings screen.
    PerRun<CanvasPrefTable>().Add(eUIName::SettingPopup, eUIType::Popup, [](Object& root) { root.Add<BaseUI>(); });
  });
  Instantiate("scene", [](Object& scene) { kit::SceneCanvas(scene); });
  CanvasManager::Instance()->Push(eUIName::SettingPopup);
  Desktop().online = false;
  Engine::Current().SetFocus(false);
  Engine::Current().SetFocus(true);
  RunFor(1);
  EXPECT_EQ(Time::Scale(), 0);
  Desktop().online = true;
  Tap("retryButton");
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
