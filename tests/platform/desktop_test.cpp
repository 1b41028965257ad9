/*
 * Checks the desktop versions of the platform services through the files they read and write in
 * the data folder: settings, preferences, events and notifications. Files are put in place before
 * Launch, since they take effect at start-up, while Desktop() changes the state of a running
 * launch. Answers from these services arrive in a later step, never inside the request.
 */
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "game/services/ads/api.h"
#include "platform/ads.h"
#include "platform/cloud.h"
#include "platform/desktop/desktop_cloud.h"
#include "platform/platform.h"
#include "platform/web.h"
#include "support/services_test.h"

namespace {

using DesktopTest = ServicesTest;

TEST_F(DesktopTest, DamagedFilesGiveTheDefaults) {
  // A cut-off text, a list where an object belongs, and an object with bad values. In the last,
  // "online": false is valid by itself, yet rewards still load, so one bad value discards the
  // whole file.
  for (const char* damage : {"{", "[]", R"({"online": false, "ads": "some", "CurrentCohortDay": "x"})"}) {
    for (const char* file : {"services.json", "preferences.json", "remote-config.json"}) Put(file, damage);
    Launch();
    EXPECT_TRUE(API::Instance()->IsRewardLoaded()) << damage;
    // The launch has written the file again, with 0 in place of the unreadable value.
    EXPECT_EQ(Json::Parse(ReadFile(folder / "preferences.json").value())["CurrentCohortDay"], Json(0)) << damage;
  }
}

TEST_F(DesktopTest, ServicesFileSetsHowTheStandInsBehave) {
  Put("services.json", R"({"online": false, "ads": "fail-to-show", "installedApps": ["moth"]})");
  Launch();
  EXPECT_TRUE(API::Instance()->HasTurnOffInternet());
  EXPECT_EQ(Desktop().ads, DesktopState::Ads::FailToShow);
  EXPECT_TRUE(API::Instance()->IsAppInstalled("moth"));
  EXPECT_FALSE(API::Instance()->IsAppInstalled("bee"));
}

TEST_F(DesktopTest, NoStandInAnswersInsideTheRequestNotEvenToRefuse) {
  for (const bool online : {true, false}) {
    Launch();
    Desktop().online = online;
    int answers = 0;
    const Ref<Object> owner = Instantiate("asker", {});
    // Takes any arguments, so one counter serves four callbacks of different types.
    const auto count = [&answers](auto&&...) { ++answers; };
    const Platform& platform = Platform::Current();
    platform.cloud->Check({owner, count});
    platform.remoteConfig->Fetch({owner, count});
    platform.mobileAds->Load(AdFormat::Rewarded, "unit", {owner, count});
    // Even an address that cannot be fetched is answered later, like the rest.
    platform.web->Fetch("not an address", {owner, count});
    EXPECT_EQ(answers, 0);
    Engine::Current().Step(0.02f);
    // One step delivers all four answers, online or offline.
    EXPECT_EQ(answers, 4);
  }
}

// A kill between a temporary's making and its rename leaves it behind; the next launch clears it before any write.
TEST_F(DesktopTest, NoTemporaryOfAnEndedLaunchSurvivesTheNext) {
  for (const char* stray : {"a.dat.tmp", "a.dat.999999999.tmp", "preferences.json.999999999.tmp"}) Put(stray, "half");
  Launch();
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_NE(file.path().extension(), ".tmp") << file.path();
  }
}

TEST_F(DesktopTest, ALongLaunchKeepsItsLastEventsInTwoFilesAtMost) {
  constexpr int kEvents = 100;
  // Each event takes over a fortieth of a file, so 100 events need more than two and a half files
  // and the oldest must go.
  const std::string padding(EventFile::kLargestFile / 40, 'x');
  Put("analytics.1.jsonl", "an earlier launch's");
  EventFile events(folder / "analytics.jsonl");
  // Opening the log removes the older file of an earlier launch, which would otherwise be read as
  // part of this one.
  EXPECT_FALSE(std::filesystem::exists(folder / "analytics.1.jsonl"));
  for (int i = 0; i < kEvents; ++i) events.Append("analytics", "event" + std::to_string(i), Json().Set("pad", padding));

  int lines = 0;
  for (const char* file : {"analytics.1.jsonl", "analytics.jsonl"}) {
    const std::string text = ReadFile(folder / file).value();
    EXPECT_LE(text.size(), EventFile::kLargestFile);
    lines += static_cast<int>(std::ranges::count(text, '\n'));
  }
  EXPECT_LT(lines, kEvents);
  // The newest event must be in the current file, not the older one.
  EXPECT_EQ(Json::Parse(Split(Trim(*ReadFile(folder / "analytics.jsonl")), '\n').back())["event"],
            Json("event" + std::to_string(kEvents - 1)));
}

TEST_F(DesktopTest, AFolderThatCannotBeMadeIsRefused) {
  Put("file", "");
  Launch();
  // "file" is an ordinary file, so no folder can be made beneath it.
  EXPECT_THROW(InstallDesktopPlatform({folder / "file/saves"}), std::runtime_error);
}

TEST_F(DesktopTest, EachLaunchReplacesTheWeekOfNotifications) {
  const auto launchAndList = [this] {
    Launch();
    // Gives the launch time to schedule and write its notifications.
    RunFor(3);
    return Json::Parse(ReadFile(folder / "notifications.json").value())["scheduled"].Items();
  };
  const std::vector<Json> first = launchAndList();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back()["fireTime"].AsString(), "2026-03-21 19:30:00");
  date = date.AddDays(1);
  const std::vector<Json> second = launchAndList();
  // The same count with the last time one day later shows that the list was replaced, not added
  // to.
  ASSERT_EQ(second.size(), first.size());
  EXPECT_EQ(second.back()["fireTime"].AsString(), "2026-03-22 19:30:00");
}

}  // namespace
