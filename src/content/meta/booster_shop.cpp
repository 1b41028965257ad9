/*
 * Holds the table of boosters and builds the shops that offer them. The table serves two readers:
 * FillBoosters copies it into the skill data, and AddCard takes a card's name, icon and promise
 * from it. RegisterBoosterShops pairs each popup name with an analytics screen and a list of
 * types, and AddShop stores these in a builder in the CanvasPrefTable. BuildShop runs when that
 * builder is called with a root, and makes one card for each type in the list.
 */
#include "content/meta/booster_shop.h"

#include <algorithm>

#include "content/cast/cast.h"
#include "content/kit/kit.h"
#include "content/services/services.h"
#include "game/core/data/content_tables.h"
#include "game/core/screens/ui_parts.h"
#include "game/meta/boosters/shop_booster_popup.h"
#include "game/services/analytics/screen_analytics.h"

namespace {

using AnalyticID::ScreenID;

struct Booster {
  SkillNameType type;
  const char* name;
  const char* icon;
  const char* promise;
};

// Rows are looked up by type, so their order matters only to FillBoosters, which appends them as
// they stand. Keep one row for each type, because a lookup stops at the first match.
constexpr Booster kBoosters[] = {
    {SkillNameType::BoostSpeed, "Quick Boots", "booster_speed", "Run faster"},
    {SkillNameType::ShowMap, "Garden Map", "booster_map", "Light up the night"},
    {SkillNameType::MoreTime, "More Time", "booster_time", "A longer clock"},
    {SkillNameType::Shield, "Shield", "booster_shield", "Shrug off one knock"},
    {SkillNameType::Magnet, "Magnet", "booster_magnet", "Coins come to you"},
    {SkillNameType::DropStraw, "Straw Twin", "booster_straw", "Drop a decoy"},
    {SkillNameType::Smallest, "Tiny", "booster_smallest", "Slip past traps"},
    {SkillNameType::ShieldRGL, "Leaf Shield", "booster_shield_rgl", "Safe till time is up"},
    {SkillNameType::Balloon, "Balloon", "booster_balloon", "Float over the pits"},
};

constexpr Vec2 kCardSize{330, 480};
constexpr float kCardGap = 20;

BoosterItemShopController& AddCard(Object& row, SkillNameType type) {
  // A type must have its row in kBoosters before a shop may list it, since the found row is used
  // straight away.
  const Booster& booster = *std::ranges::find(kBoosters, type, &Booster::type);
  Object& card = kit::Cell(row, "booster", {.size = kCardSize}).GetObject();
  card.springsOpen = true;  // One by one, after the popup.
  auto& item = card.Add<BoosterItemShopController>();
  // Made with the name and icon that it shows, so that they are drawn ahead with the popup.
  item.titleText =
      kit::Label(card, "titleText", {.text = booster.name, .at = {0, 192}, .size = {300, 60}, .fontSize = 48});
  kit::Shine(card, {0, 10}, 270, kit::kWhite);
  item.skillIconImage = kit::Picture(card, "skillIconImage", kit::IconSprite(booster.icon), {{0, 10}, {176, 176}});
  AddBob(item.skillIconImage->GetObject(), {0, 8}, 2);
  item.valueItemText =
      kit::Label(card, "valueItemText", {.at = {-92, -58}, .size = {130, 60}, .fontSize = 50, .color = kit::kLime});
  kit::Paragraph(card, "promise", {.text = booster.promise, .at = {0, 136}, .size = {296, 44}, .fontSize = 34});
  // Made before the button, which stands in nearly the same spot and has to cover it.
  kit::Icon(card, "check", {0, -168}, 96);  // Under the button, for when that has gone.
  item.tryButton = kit::VideoButton(card, "try" + NameOf(type), {.label = "GET", .at = {0, -170}, .size = {270, 108}});
  AddBonusLabel(*item.tryButton);

  // Set on each card whatever its type, so a new booster needs nothing here.
  item.plushkoBoostSpeedSprite = cast::MonsterIcon(BossType::Plushko);
  item.spindraBoostSpeedSprite = cast::MonsterIcon(BossType::Spindrella);
  item.cubbetBoostSpeedSprite = cast::MonsterIcon(BossType::Cubbetwick);
  item.pimboStrawSkill = item.monsterStrawSkill = kit::IconSprite("booster_straw");
  return item;
}

void BuildShop(Object& root, ScreenID screen, const std::vector<SkillNameType>& boosters) {
  // Four cards give 4 * 350 + 110 = 1510. The cards and the three gaps between them take 1380,
  // which leaves a margin of 65 at either side. Three cards give 1160 and the same margin.
  const Vec2 size{boosters.size() * (kCardSize.x + kCardGap) + 110, 780};
  const auto frame = kit::Popup(root, {.title = "BOOSTERS", .size = size, .color = kit::kBlue});
  auto& shop = root.Add<ShopBoosterPopup>();
  root.Add<ScreenAnalytics>(screen);
  shop.popupAnimator = frame.animator;
  shop.listSkillInfo = boosters;
  Object& row = kit::Row(frame.body, "boosters", {{0, 50}}, kCardGap);
  // Cards are added in the order of listSkillInfo, so an index means the same booster in both
  // lists.
  for (SkillNameType type : boosters) shop.listItem.push_back(AddCard(row, type));

  kit::Paragraph(frame.body, "hint",
                 {.text = "For this level only", .at = {0, -268}, .size = {330, 60}, .fontSize = 38});
  shop.closeButton = kit::TextButton(frame.body, "closeButton", {"PLAY", "play", {0, -274}, {400, 124}});
  // PLAY is also the way out of the shop, so this text button is given the close tag by hand, and
  // the back key presses it.
  shop.closeButton->GetObject().tag = kit::kCloseButtonTag;
  shop.closeButton->GetObject().Add<AndroidBackButton>();
}

void AddShop(eUIName name, ScreenID screen, std::vector<SkillNameType> boosters) {
  // The builder outlives this call, so it keeps its own copies of the screen and the list.
  PerRun<CanvasPrefTable>().Add(name, eUIType::Popup, [=](Object& root) { BuildShop(root, screen, boosters); });
}

}  // namespace

// Appends without clearing, so a second call on the same data would list the boosters twice. The
// first field is the type's number, which ties the id to the enum's values and not to the row.
void FillBoosters(SkillInfoData& boosters) {
  for (const Booster& booster : kBoosters) {
    boosters.listSkillInfo.push_back(
        {static_cast<int>(booster.type), booster.type, booster.name, kit::IconSprite(booster.icon)});
  }
}

void RegisterBoosterShops() {
  using enum SkillNameType;
  AddShop(eUIName::SkillPopup, ScreenID::booster, {BoostSpeed, ShowMap, MoreTime, DropStraw});
  AddShop(eUIName::ShopBoosterRunModePopup, ScreenID::boosterRunMode, {BoostSpeed, Shield, Magnet});
  AddShop(eUIName::ShopBoosterRglModePopup, ScreenID::booster, {BoostSpeed, MoreTime, Smallest, ShieldRGL});
  AddShop(eUIName::ShopBoosterMazeEscapeModePopup, ScreenID::booster_maze, {BoostSpeed, MoreTime, Balloon});
}
