/*
 * Builds the daily reward popup: a grid of day cards, a tall card for the last day, the claim
 * buttons and a hidden panel that presents a won skin. Each card is made in layers, with AddCard
 * first, then the prize, then AddClaimMarks, because later children are drawn over earlier ones.
 * The helpers store what they make in the popup's arrays under the day's index from 0, and the
 * popup's own code works on those references afterwards.
 */
#include "content/cast/cast.h"
#include "content/effects/effects.h"
#include "content/meta/currency_bar.h"
#include "content/meta/meta.h"
#include "content/meta/showcase.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween_animation.h"
#include "game/core/screens/ui_parts.h"
#include "game/meta/daily/daily_reward_popup.h"
#include "game/services/analytics/screen_analytics.h"

namespace {

constexpr Vec2 kDaySize{280, 262};
constexpr Vec2 kDayStep{298, 278};
constexpr Vec2 kFirstDayAt{-510, 158};
// As tall as two rows of day cards and the gap between them: 262 + 278 = 540.
constexpr Vec2 kLastDaySize{390, kDaySize.y + kDayStep.y};
// Centred between the two rows, which lie at y = 158 and y = -120, so at y = 19.
constexpr Vec2 kLastDayAt{446, kFirstDayAt.y - kDayStep.y / 2};
constexpr Vec2 kPrizeAt{0, -2};
constexpr Vec2 kClaimAt{0, -334};
constexpr int kLastDay = DailyRewardPopup::kDays - 1;

struct DayLook {
  const char* icon;
  float iconSize;
  kit::Rgb color;
};
constexpr kit::Rgb kSkinDayColor = 0xe2c4f5;
constexpr kit::Rgb kDiamondDayColor = 0xb5e0f5;
// Indexed by day from 0. The last day has no entry, since AddLastDay draws its own prizes.
constexpr DayLook kDayLooks[] = {{"diamond", 120, kDiamondDayColor}, {"coin", 116, kit::kSand},
                                 {"coins", 160, kSkinDayColor},      {"coins", 160, kit::kSand},
                                 {"coins", 160, kSkinDayColor},      {"diamonds", 170, kDiamondDayColor}};

// The card with its heading, and the light of the day that can be claimed.
Object& AddCard(Object& body, DailyRewardPopup& popup, int day, const kit::Place& place, kit::Rgb color) {
  // Object names count days from 1 while the arrays count from 0, so index 0 makes "day1".
  Object& card = kit::Cell(body, "day" + std::to_string(day + 1), place, color).GetObject();
  // Made before the heading and the prize, so that its ground and shine stay behind them.
  popup.canGets[day] = kit::Cover(card, "canGet");
  kit::Cell(*popup.canGets[day], "ground", {.size = place.size}, 0xffe58a);
  kit::Shine(*popup.canGets[day], kPrizeAt, place.size.x, kit::kWhite);
  AddPulse(kit::Outline(*popup.canGets[day], "outline").GetObject(), 1.03f, 1);
  const kit::Rgb heading = day == kLastDay ? kit::kRed : kit::kPurple;
  Object& pill =
      kit::Picture(card, "heading", {"ui/kit/pill", {heading}}, {{0, -40}, {180, 58}, kit::kTop}).GetObject();
  popup.dayTxts[day] = kit::Label(pill, "dayTxt", {.fontSize = 38});
  return card;
}

// Must come last on a card, so that the shades cover the prize. The black image and the loose
// check start hidden. That check is a child of the card and not of "claimed", so it can be shown
// without that plate.
void AddClaimMarks(Object& card, DailyRewardPopup& popup, int day) {
  const kit::Place whole{.size = card.Size() - Vec2{6, 6}};
  const Color shade = Color::Hex(kit::kInk, 0.5f);
  popup.claimeds[day] = kit::Plate(card, "claimed", whole, shade).GetObject();
  kit::Icon(*popup.claimeds[day], "check", {}, 150);
  popup.blackImages[day] = kit::Plate(card, "blackImage", whole, shade);
  popup.blackImages[day]->SetActive(false);
  popup.iconChecks[day] = kit::Icon(card, "check", {}, 150);
  popup.iconChecks[day]->SetActive(false);
  popup.getRewardEff[day] = effects::StarBurst(card, "getRewardEff");
}

// The coins give way to a skin, which is a mystery gift until the rules say which.
void AddSkinPrize(Object& card, Object& coinIcon, Ref<Image>& skin, Ref<Object>& coins) {
  // The coin icon that the card already has is kept but hidden, and the gift takes its place. Both
  // references point into the popup, which can later swap the two.
  coins = coinIcon;
  coins->SetActive(false);
  skin = kit::Icon(card, "gift", kPrizeAt + Vec2{0, -4}, 124);
  AddSway(skin->GetObject(), 5, 2);
}

void AddDay(Object& body, DailyRewardPopup& popup, int day) {
  const DayLook& look = kDayLooks[day];
  // Integer division picks the row and rounds toward zero, so days 0 to 2 stay in row 0. Day 4
  // gets column 1 and row -1, which is (-212, -120).
  const Vec2 at = kFirstDayAt + kDayStep * Vec2{static_cast<float>(day % 3), static_cast<float>(-day / 3)};
  Object& card = AddCard(body, popup, day, {at, kDaySize}, look.color);
  Object& icon = kit::Icon(card, look.icon, kPrizeAt, look.iconSize).GetObject();
  // Indexes 2 and 4 are the third and fifth days, hence the field names.
  if (day == 2) AddSkinPrize(card, icon, popup.skinDay3, popup.coinDay3);
  if (day == 4) AddSkinPrize(card, icon, popup.skinDay5, popup.coinDay5);
  popup.valueReward[day] = kit::Label(card, "valueReward", {"SKIN", {0, -92}, {240, 60}, kit::kCenter, 52});
  AddClaimMarks(card, popup, day);
}

void AddLastDay(Object& body, DailyRewardPopup& popup) {
  Object& card = AddCard(body, popup, kLastDay, {kLastDayAt, kLastDaySize}, 0xffcf6b);
  kit::Shine(card, {0, 60}, 380, kit::kWhite);
  popup.skinDay7 = kit::Icon(card, "gift", {0, 44}, 232);
  AddSway(popup.skinDay7->GetObject(), 5, 2.4f);
  // Coins, diamonds and both amounts share one group, so they can be shown or hidden together,
  // apart from the gift.
  popup.coinDay7 = kit::Group(card, "coinDay7", {{0, -160}});
  Object& currency = *popup.coinDay7;
  kit::Icon(currency, "coins", {-88, 22}, 140);
  kit::Icon(currency, "diamonds", {88, 22}, 140);
  popup.valueReward[kLastDay] = kit::Label(currency, "valueReward", {"", {-88, -62}, {170, 60}, kit::kCenter, 52});
  popup.valueDiamondDay7 = kit::Label(currency, "valueDiamondDay7", {"", {88, -62}, {170, 60}, kit::kCenter, 52});
  effects::Sparkles(card, "sparkles", kLastDaySize * 0.8f, Color{});
  AddClaimMarks(card, popup, kLastDay);
}

void AddSkinPanel(Object& root, DailyRewardPopup& popup) {
  // The layer comes hidden, and its content springs up when the layer is shown.
  popup.rewardSkinPopup = AddPresentationLayer(root, "rewardSkinPopup");
  Object& content = kit::Cover(*popup.rewardSkinPopup, "content");
  AddPopIn(content);
  popup.charReward = AddModel(AddPresentation(content, "NEW SKIN!", kit::kRed), "charReward", 1.15f);
  popup.claimSkinBtn = kit::TextButton(content, "claimSkinBtn", {.label = "WEAR IT", .at = kPresentationButtonAt});
}

}  // namespace

void BuildDailyRewardPopup(Object& root) {
  const auto frame = kit::Popup(root, {.title = "DAILY REWARD", .size = {1420, 760}});
  auto& popup = root.Add<DailyRewardPopup>();
  root.Add<ScreenAnalytics>(AnalyticID::ScreenID::daily_reward);
  popup.popupAnimator = frame.animator;
  // Moves the whole body, so the positions given below are relative to this shift.
  frame.body.SetLocalPosition({0, -14});
  for (int day = 0; day < kLastDay; ++day) AddDay(frame.body, popup, day);
  AddLastDay(frame.body, popup);

  popup.claim =
      kit::TextButton(frame.body, "claim", {.label = "CLAIM", .icon = "gift", .at = kClaimAt, .size = {420, 130}});
  AddPulse(popup.claim->GetObject(), 1.05f, 1.2f);
  popup.claimX2 = kit::VideoButton(frame.body, "claimX2", {.label = "CLAIM x2", .at = kClaimAt + Vec2{440, 0}});
  popup.noThanks = kit::LinkButton(frame.body, "noThanks", {.label = "No thanks", .at = kClaimAt + Vec2{-440, 30}});
  // This popup is given no close button, so the Android back button is tied to this link.
  popup.noThanks->GetObject().Add<AndroidBackButton>();
  AddSkinPanel(root, popup);
  // Added after the skin panel, so that the counters stay visible above it.
  AddCurrencyBar(root, {.tappable = false});
}
