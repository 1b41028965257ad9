/*
 * Feeds the promotion code from a web site on the loopback address and checks what is shown,
 * tracked and opened. Game lists, pictures and spreadsheets arrive through real requests, so the
 * tests step the game until a condition holds and only then touch a button. Links end up in the
 * desktop state, and events in the list that ServicesTest keeps for the current launch.
 */
#include "content/services/services.h"
#include "engine/ui/canvas.h"
#include "game/services/promotion/moregame_manager.h"
#include "game/services/promotion/moregame_views.h"
#include "game/services/promotion/store_buttons.h"
#include "game/services/veltrix_settings.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/web.h"
#include "support/loopback_site.h"
#include "support/services_test.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class PromotionTest : public ServicesTest {
 protected:
  // Requests finish at their own pace, so waiting for a condition replaces a fixed number of
  // frames.
  testing::AssertionResult StepUntil(const std::function<bool()>& condition) {
    return site.StepUntil([this] { Step(); }, condition);
  }
  // Call it before Launch, which reads both files. Of the three games, Owned is featured but
  // already installed, Broken has an icon address that serves nothing, and Moth has all it needs,
  // so Moth is the one expected to appear.
  void Promote() {
    const MoregameInfors list{{
        {.GameName = "Owned", .IconLink = picture, .GameLink = "owned", .FullLink = picture, .Feature = true},
        {.GameName = "Broken", .IconLink = site.Address() + "/missing.png", .GameLink = "broken"},
        {.GameName = "Moth", .IconLink = picture, .GameLink = "moth", .FullLink = picture, .AdjustLink = "https://t/m"},
    }};
    SetRemote(Json().Set(list.kKey, ToJson(list)).Dump());
    Put("services.json", R"({"installedApps": ["owned"]})");
  }
  static MoregameManager& Manager() { return *MoregameManager::Instance(); }
  static Object& Show(const Template& build) {
    return Instantiate("canvas", [&](Object& root) {
      root.Add<Canvas>();
      build(root);
    });
  }

  LoopbackSite site;
  // Initialised from the site, so it must stay declared after it.
  const std::string picture = site.ServePicture("/picture.png");
};

TEST_F(PromotionTest, TheFeaturedGameShowsOnceARunButNotInTheFirst) {
  std::vector<bool> answers;
  const auto ask = [&] {
    Manager().ShowMoregameFull({Manager(), [&](bool shown) { answers.push_back(shown); }}, false);
  };
  Promote();
  Launch();
  ASSERT_TRUE(StepUntil([] { return Manager().HasFeatureImage(); }));
  ask();
  Step();
  EXPECT_FALSE(Tappable("downloadButton"));
  // The first launch shows nothing even with the picture ready, and the callback is not called
  // either.
  EXPECT_TRUE(answers.empty());

  Launch();
  ASSERT_TRUE(StepUntil([] { return Manager().HasFeatureImage(); }));
  ask();
  Step();
  // The close button comes later than the download button; the three seconds run below bring it
  // up.
  EXPECT_FALSE(Tappable("closeBtn"));
  Tap("downloadButton");
  // The AdjustLink is opened in preference to the store page.
  EXPECT_THAT(Desktop().openedLinks, ElementsAre("https://t/m"));
  RunFor(3);
  Tap("closeBtn");
  ask();
  Step();
  EXPECT_FALSE(Tappable("downloadButton"));
  // The second request of the same launch gets no answer, so a single true remains.
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(Events(), ElementsAre("Moregame_Impression GameName=Moth", "Moregame_Click GameName=Moth"));
}

TEST_F(PromotionTest, TheStripShowsTheIconsThatArrivedAndItemsOpenTheStore) {
  Promote();
  Launch();
  // The lookup needs nothing but the GameLink.
  ASSERT_TRUE(StepUntil([] { return bool(Manager().GetTextureWithMoreGameInfor({.GameLink = "moth"})); }));
  Object& canvas = Show([](Object& root) { AddPromotionStrip(root, {{0, -300}, {600, 0}}); });
  Step(2);
  // One slot for three games: Owned is installed and Broken has no icon.
  EXPECT_EQ(canvas.GetAllInChildren<MoregameScrollSlotController>().size(), 1u);
  Tap("slotButton");
  EXPECT_THAT(Events(), ElementsAre("Moregame_Icon_Impr GameName=Moth", "Moregame_Icon_Click GameName=Moth"));

  Object& shelf = canvas.AddChild("shelf");
  Manager().LoadMoreGameItem(shelf);
  EXPECT_EQ(shelf.Size(), (Vec2{270, 150}));
  for (const auto& item : shelf.GetAllInChildren<MoregameItemUi>()) item->OnClick();
  // Items open the store address with the GameLink appended, not the AdjustLink that the full
  // picture uses.
  EXPECT_THAT(Desktop().openedLinks, Contains(VeltrixSettings::LoadInstance().storeDetailsUrl + "moth"));
}

TEST_F(PromotionTest, HostedFilesAndTheSpreadsheetFeedTheirViews) {
  site.Serve("/stores.json", R"({"ShowIOS": true})");
  site.Serve("/games.json", R"({"featured": {"bundleID": "moth", "name": "Moth", "icon": ")" + picture + R"("}})");
  // Four lines follow the heading, but just two become rows. Moth is rows[0], so the heading is
  // skipped; its icon cell "icon" is read as "icon.png", and TRUE sets Feature. The line "Short"
  // checks that missing cells do no harm.
  site.Serve("/spreadsheet/ccc", "name,link\r\nMoth,moth,icon,TRUE,full\r\nShort\r\n,\r\nAfter,the end");
  Launch([this] { VeltrixSettings::LoadInstance().spreadsheetHost = site.Address(); });
  Object& canvas = Show([this](Object& root) {
    auto& stores = root.Add<OpenStore>();
    stores.url = site.Address() + "/stores.json";
    stores.androidButton = root.AddChild("android");
    stores.iosButton = root.AddChild("ios");
    auto& games = root.Add<MoreGameButton>();
    games.url = site.Address() + "/games.json";
    games.buttons[0] = kit::TextButton(root, "featured", {.label = "?"});
    games.names[0] = kit::LabelOf(*games.buttons[0]);
    games.icons[0] = root.AddChild("icon").Add<Image>();
  });
  Manager().LoadMoregameFromGoogleSheet(true);
  const auto& rows = Manager().AndroidMoregameInfors.Moregames;
  // Three separate requests are awaited together, since they may finish in any order.
  ASSERT_TRUE(StepUntil([&] {
    return !rows.empty() && canvas.Find("ios")->IsActive() && canvas.Get<MoreGameButton>()->icons[0]->sprite;
  }));
  EXPECT_FALSE(canvas.Find("android")->IsActive());
  Tap("featured");
  EXPECT_THAT(Desktop().openedLinks, ElementsAre("market://details?id=moth"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].IconLink, "icon.png");
  EXPECT_TRUE(rows[0].Feature);
}

TEST_F(PromotionTest, OnlyModestWebDownloadsSucceedAndOnlyWebAndStoreLinksOpen) {
  Launch();
  // A redirect to a web address is followed, but one to a local file fails just as a direct file
  // address does. The huge body is a single byte over the limit.
  const std::pair<std::string, bool> downloads[] = {
      {site.Redirect("/moved", picture), true},
      {site.Address() + "/missing", false},
      {site.Serve("/huge", std::string(Web::kMostBytes + 1, 'x')), false},
      {site.Redirect("/to-file", "file://" + folder / "device-id"), false},
      {"file://" + folder / "device-id", false}};
  for (const auto& [address, succeeds] : downloads) {
    std::optional<bool> result;
    Platform::Current().web->Fetch(address, {Manager(), [&](const Download& done) { result = done.Succeeded(); }});
    // The result must still be unset right after the call, because callers rely on the answer
    // coming in a later step.
    EXPECT_FALSE(result) << "answered inside the request";
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, succeeds) << address;
  }

  // Just the last link opens: the scheme is matched without regard to case, and the characters $(
  // ) reach the device unchanged instead of being interpreted. The link with a space is dropped.
  for (const char* link : {"file:///etc/passwd", "--help", "javascript:1", "https://a/b c", "", "HTTPS://a/$(b)"}) {
    Platform::Current().device->OpenLink(link);
  }
  EXPECT_THAT(Desktop().openedLinks, ElementsAre("HTTPS://a/$(b)"));
}

}  // namespace
