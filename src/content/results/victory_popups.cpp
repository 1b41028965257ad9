/*
 * Builds the two popups for a won level: the usual victory with its multiplier arrow, and the
 * ranked one with its list of places. Both put the dancing hero on the left and a panel on the
 * right, through the same helpers, and store what they make in the controller's fields. The usual
 * one also holds a separate screen for the first win, hidden beside the main content. The layout
 * rests on the constants at the top, several of which depend on each other.
 */
#include "content/cast/player_figure.h"
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/meta/currency_bar.h"
#include "content/results/results.h"
#include "content/services/services.h"
#include "game/core/screens/ui_parts.h"
#include "game/results/win_mode_run_top_down_popup.h"
#include "game/results/win_popup_controller.h"
#include "game/services/analytics/screen_analytics.h"

namespace {

// The hero's place. The name, the cheer and the rank lines are set as offsets from it, so they
// follow when it changes.
constexpr Vec2 kHeroAt{-540, -110};
constexpr Vec2 kPanelAt{350, -52};
// Around the place above, the panel reaches from -140 to 840 across, clear of the hero at -540.
constexpr Vec2 kPanelSize{980, 800};
// The claim buttons spring in from twice their size; they grow from their top edge, down over the empty foot of the
// panel, and so never cover the arrow or the words above it.
constexpr Vec2 kClaimAt{0, -144};
// The middle of the top edge, as a fraction of the button's size.
constexpr Vec2 kClaimTop{0.5f, 1};
// On the cream of the panel's foot, under where the claim button settles.
constexpr float kNoThanksY = -310;
// From its top edge at -144 the button reaches down to -274. The no-thanks link, 66 high around
// -310, begins at -277, so a taller button would run into it.
constexpr Vec2 kClaimSize{560, 130};
// The distance from one slot to the next. The cells are drawn 4 wider, so that neighbours overlap
// and leave no gap.
constexpr float kSlotWidth = 152;
constexpr float kArrowSize = 72;
// Read by the slot's index, so there must be at least as many colours as multipliers.
constexpr kit::Rgb kSlotColors[] = {kit::kBlue, kit::kPurple, kit::kRed, kit::kPurple, kit::kBlue};

// Everything is placed relative to the given point, where the figure stands. The glow comes first,
// so that it lies behind the stump and the hero.
void AddHero(Object& parent, Vec2 at) {
  kit::Shine(parent, at + Vec2{0, 230}, 900);
  kit::Picture(parent, "stump", "home/hall/stump", {at + Vec2{0, -40}, {520, 235}});
  cast::PlayerFigure(parent, "hero", {at, 1.35f, {}, "dance_2"});
  effects::Sparkles(parent, "sparkles", {600, 520}).GetObject().SetLocalPosition(at + Vec2{0, 260});
}

Object& AddPanel(Object& parent, Ref<Text>* title, const char* text) {
  Object& panel = kit::Panel(parent, "panel", {kPanelAt, kPanelSize}).GetObject();
  Text& heading = kit::Ribbon(panel, "titleText", {text, {0, -20}, {720, 146}, kit::kTop, 0, kit::kGreen});
  // A caller whose title never changes passes null and gives the words instead. The usual victory
  // passes its field, since its title depends on who won.
  if (title) *title = heading;
  return panel;
}

// The way out once it shows, also by the back key.
Button& AddNoThanks(Object& panel) {
  Button& button =
      kit::LinkButton(panel, "noThanksButton", {.label = "No thanks", .at = {0, kNoThanksY}, .size = {380, 66}});
  button.GetObject().Add<AndroidBackButton>();
  return button;
}

// A video button with a currency's icon at its right end.
Button& AddClaim(Object& panel, const char* name, const char* label, Vec2 at, Ref<Image>* icon = nullptr) {
  Button& button = kit::VideoButton(panel, name, {.label = label, .at = at, .size = kClaimSize});
  // With the pivot on the top edge, the position given by the caller is that of the top edge and
  // not of the middle.
  button.GetObject().pivot = kClaimTop;
  Object& text = kit::LabelOf(button).GetObject();
  // Makes room for the currency: its icon is 80 wide around x 208, so it takes up 168 to 248 of a
  // button that ends at 280. The label is then put back on the middle line, at the height it had.
  text.sizeDelta.x -= 90;
  text.SetLocalPosition({0, text.LocalPosition().y});
  Image& currency = kit::Icon(kit::Face(button), "coin", {kClaimSize.x / 2 - 72, 10}, 80);
  if (icon) *icon = currency;
  return button;
}

// The arrow sweeps between the first and the last boundary. These stand half an arrow inside the bar's ends, so that
// the arrow turns round under the end cells rather than past them.
void AddMultiplier(Object& panel, WinPopupController& popup) {
  Object& bar = kit::Group(panel, "multiplier", {{0, -26}});
  const int slots = WinPopupController::kMultipliers.size();
  // The left edge of slot i, counted from the bar's middle. With five slots, edge(0) is -380 and
  // edge(5) is 380.
  const auto edge = [&](int i) { return (i - slots / 2.f) * kSlotWidth; };
  // There is one boundary more than there are slots, hence the <=. The list must have room for it.
  for (int i = 0; i <= slots; ++i) popup.listLimitPosXSlotSlider[i] = edge(i);
  // Only the outer two move, from -380 and 380 to -344 and 344 with five slots. For the middle of
  // the arrow the end slots are thus 116 wide, while the inner ones keep their 152.
  popup.listLimitPosXSlotSlider.front() += kArrowSize / 2;
  popup.listLimitPosXSlotSlider.back() -= kArrowSize / 2;
  for (int i = 0; i < slots; ++i) {
    const int factor = WinPopupController::kMultipliers[i];
    const Vec2 at{edge(i) + kSlotWidth / 2, 0};
    // A higher factor gets a taller cell: 96 for x2, 114 for x5.
    Object& slot = kit::Cell(bar, "slot", {at, {kSlotWidth + 4, 84.f + 6 * factor}}, kSlotColors[i]).GetObject();
    popup.listTextSlotSlider[i] = kit::Heading(slot, "factor", {.text = "x" + std::to_string(factor), .fontSize = 62});
  }
  // The arrow starts at the first limit, already moved in, so this has to come after the limits
  // are set.
  popup.arrowRect = kit::Icon(bar, "up", {popup.listLimitPosXSlotSlider.front(), -68}, kArrowSize).GetObject();
}

void AddSkinProgress(Object& panel, WinPopupController& popup) {
  popup.skinCompleteProgress = kit::Group(panel, "skinCompleteProgress", {{0, 146}});
  Object& widget = *popup.skinCompleteProgress;
  kit::Paragraph(widget, "caption", {.text = "NEW SKIN", .at = {-300, 0}, .fontSize = 40});
  popup.skinCompleteFillProgress = kit::Bar(widget, "skinCompleteFillProgress", {{74, 0}, {540, 64}});
  // Empty until the controller fills it, so the bar does not flash full as the popup opens.
  popup.skinCompleteFillProgress->fillAmount = 0;
  popup.progressValueText = kit::Label(widget, "progressValueText", {.at = {74, 0}, .fontSize = 40});
  AddSway(kit::Icon(widget, "gift", {346, 4}, 96).GetObject(), 7, 1.4f);
}

// Builds two claim buttons on the same spot, one with a bonus label and one with a diamond tag.
// The controller holds both and shows the one that applies.
void AddClaims(Object& panel, WinPopupController& popup) {
  kit::Paragraph(panel, "hint",
                 {.text = "Stop the arrow to multiply your coins!", .at = {0, 62}, .size = {820, 52}, .fontSize = 40});
  popup.rewardCoinButton = AddClaim(panel, "rewardCoinButton", "0", kClaimAt);
  // The amount is the button's own label, so the controller changes the words on the button by
  // writing to this field.
  popup.valueRewardCoinText = kit::LabelOf(*popup.rewardCoinButton);
  AddBonusLabel(*popup.rewardCoinButton);
  // Down on the button's lip, below the arrow's lane.
  kit::Face(*popup.rewardCoinButton).Find("bonus")->SetLocalPosition({-34, -8});
  popup.rewardCoinButtonWithDiamond = AddClaim(panel, "rewardCoinButtonWithDiamond", "0", kClaimAt);
  popup.valueRewardCoinText2 = kit::LabelOf(*popup.rewardCoinButtonWithDiamond);
  // A tag on the button's lip, where the other button has its bonus, below the arrow's lane.
  popup.diamondGroup = kit::Plate(kit::Face(*popup.rewardCoinButtonWithDiamond), "diamondGroup",
                                  {{-44, -8}, {150, 60}, kit::kTopRight}, Color::Hex(kit::kNight))
                           .GetObject();
  popup.diamondGroup->SetLocalRotation(-6);
  // At scale zero the tag is there but cannot be seen, ready to be scaled up.
  popup.diamondGroup->SetLocalScale(0);
  popup.valueDiamondBonusText =
      kit::Label(*popup.diamondGroup, "valueDiamondBonusText", {.at = {-22, 0}, .size = {90, 52}, .fontSize = 40});
  kit::Icon(*popup.diamondGroup, "diamond", {44, 0}, 52);
  popup.noThanksButton = AddNoThanks(panel);
  // The burst goes off behind the middle of the claim button: half its height below the top edge,
  // at -209. Places 0 and 1 of this list are the cannons that BuildVictoryPopup adds.
  popup.particleSystems[2] = effects::StarBurst(panel, "burst", kClaimAt - Vec2{0, kClaimSize.y / 2});
}

// A whole screen of its own, with a second hero and panel. It covers the popup's body beside the
// main content and not inside it, so that either can be shown without the other. It starts hidden.
WinNewPopup& AddFirstWin(Object& body) {
  auto& first = kit::Cover(body, "winNewPopup").Add<WinNewPopup>();
  Object& content = first.GetObject();
  AddHero(content, kHeroAt);
  Object& panel = AddPanel(content, nullptr, "FIRST NIGHT WON!");
  for (int i = 0; i < 3; ++i) {
    // Three chicks in a row at -220, 0 and 220, each with the skin of its index.
    cast::Figure(panel, "chick", cast::kChick, {{(i - 1) * 220.f, 40}, 0.9f, {"Bird/I" + std::to_string(i)}});
  }
  kit::Paragraph(panel, "text",
                 {"The chicks are safe in their nest. More nights await you at home!", {0, -70}, {760, 150}});
  first.btnContinue = kit::TextButton(panel, "btnContinue", {.label = "CONTINUE", .at = {0, -236}, .size = {460, 130}});
  first.btnContinue->GetObject().Add<AndroidBackButton>();
  content.SetActive(false);
  return first;
}

// Makes one row of the ranking with empty texts for the controller to fill. A row without a medal
// colour gets a purple disc behind its number.
RankVictoryController& AddRankRow(Object& panel, float y, std::optional<kit::Rgb> medal) {
  Image& ground = kit::Cell(panel, "rank", {{0, y}, {840, 88}});
  Object& row = ground.GetObject();
  auto& rank = row.Add<RankVictoryController>();
  rank.rankImg = ground;
  // Both backgrounds are handed over, so that the row can be turned into the player's or a rival's
  // once the places are known.
  rank.aiRankSprite = kit::CellSprite(kit::kSand);
  rank.playerRankSprite = kit::CellSprite(kit::kLime);
  kit::Picture(row, "medal", {"ui/kit/round", {medal.value_or(kit::kPurple)}}, {{-364, -2}, {88, 92}});
  rank.rankTxt = kit::Label(row, "rankTxt", {.at = {-364, 3}, .size = {74, 60}, .fontSize = 42});
  rank.nameTxt =
      kit::Paragraph(row, "nameTxt", {"", {-136, 0}, {330, 70}, kit::kCenter, 44, kit::kNight, TextAlign::Left});
  // A name is shown as it was typed, with any markup in it left as plain characters, and stays on
  // one line.
  rank.nameTxt->style.richText = rank.nameTxt->style.wrap = false;
  Object& prizes = kit::Row(row, "prizes", {{220, 0}, {370, 60}}, 22);
  // Aligned to the right, so that a lone prize still stands at the row's end when the other is
  // hidden.
  prizes.Get<LayoutGroup>()->options.align = kit::kRight;
  rank.rewardDiamondTxt = kit::Counter(prizes, "rewardDiamondTxt", kit::IconSprite("diamond"), {.size = {150, 58}});
  rank.rewardCoinTxt = kit::Counter(prizes, "rewardCoinTxt", kit::IconSprite("coin"), {.size = {190, 58}});
  // The counters return their texts, while the parents hold text and icon together. Hiding a prize
  // has to go through the parent.
  rank.diamondReward = rank.rewardDiamondTxt->GetObject().Parent();
  rank.coinReward = rank.rewardCoinTxt->GetObject().Parent();
  return rank;
}

}  // namespace

void BuildVictoryPopup(Object& root) {
  const auto frame = kit::BarePopup(root, 0.85f);
  auto& popup = root.Add<WinPopupController>();
  root.Add<ScreenAnalytics>(AnalyticID::ScreenID::victory);
  popup.popupAnimatorController = frame.animator;
  popup.winCharacter = "VICTORY!";
  popup.winBoss = "ALL CAUGHT!";

  // The main content sits in one object, so that it can be hidden as a whole while the first-win
  // screen shows.
  popup.objMainContent = kit::Cover(frame.body, "objMainContent");
  Object& content = *popup.objMainContent;
  AddHero(content, kHeroAt);
  popup.playerNameText =
      kit::Label(content, "playerNameText", {"", kHeroAt + Vec2{0, -104}, {420, 64}, kit::kCenter, 52});
  popup.playerNameText->style.richText = false;
  AddPromotionStrip(content, {{kHeroAt.x, -346}, {700, 140}});
  kit::Heading(content, "cheer", {.text = "What a night!", .at = kHeroAt + Vec2{0, 450}, .fontSize = 64});

  Object& panel = AddPanel(content, &popup.titleText, "");
  popup.valueCoinCollectedValueText =
      kit::Counter(panel, "valueCoinCollectedValueText", kit::IconSprite("coin"), {"", {-180, 246}, {300, 92}});
  popup.valueDiamondCollectedValueText =
      kit::Counter(panel, "valueDiamondCollectedValueText", kit::IconSprite("diamond"), {"", {200, 246}, {300, 92}});
  AddSkinProgress(panel, popup);
  AddMultiplier(panel, popup);
  AddClaims(panel, popup);
  popup.winNewPopup = AddFirstWin(frame.body);

  // The cannons stand in the lower corners and fire inwards. Their angles mirror each other: 120
  // is 180 less 60.
  popup.particleSystems[0] = effects::ConfettiCannon(root, "leftCannon", {-900, -540}, 60);
  popup.particleSystems[1] = effects::ConfettiCannon(root, "rightCannon", {900, -540}, 120);
  AddCurrencyBar(root, {.tappable = false});
  // Made last, so that it lies over all the buttons. It starts switched off, as the popup could
  // not be clicked otherwise, and is there to stop further clicks during a claim.
  popup.blockClickObj = kit::Blocker(root, "claimBlocker");
  popup.blockClickObj->SetActive(false);
}

void BuildRankedVictoryPopup(Object& root) {
  const auto frame = kit::BarePopup(root, 0.85f);
  auto& popup = root.Add<WinModeRunTopDownPopup>();
  root.Add<ScreenAnalytics>(AnalyticID::ScreenID::win_mode_run);
  popup.popupAnimatorController = frame.animator;
  AddHero(frame.body, kHeroAt);

  Object& panel = AddPanel(frame.body, nullptr, "YOU ESCAPED!");
  const kit::Rgb medals[] = {kit::kGold, 0xc3cce6, 0xd98a4e};
  // The rows for the first three places stand at 238, 146 and 54. At 88 high and 92 apart, they
  // leave a gap of 4.
  for (int i = 0; i < 3; ++i) popup.listRankVictory.push_back(AddRankRow(panel, 238 - i * 92, medals[i]));
  // A fourth row, without a medal, for a place below the first three. At -54 it is 108 below the
  // third, so a gap of 20 sets it apart. It has to stay last in the list, after the rows in order
  // of rank.
  popup.listRankVictory.push_back(AddRankRow(panel, -54, std::nullopt));
  // This line and the next share one spot under the hero, so no more than one of them should be on
  // at a time.
  popup.rank4 = kit::Heading(frame.body, "rank4", {"So close!", kHeroAt + Vec2{0, -230}}).GetObject();
  popup.rank5To10 = kit::Heading(frame.body, "rank5To10", {"Safe at last!", kHeroAt + Vec2{0, -230}}).GetObject();
  // The icon is handed over as well, so that the controller can change which currency the button
  // shows.
  popup.x2RewardButton = AddClaim(panel, "x2RewardButton", "CLAIM x2", kClaimAt, &popup.iconReward);
  AddBonusLabel(*popup.x2RewardButton);
  popup.noThanksButton = AddNoThanks(panel);

  effects::ConfettiRain(root, "confetti");
  AddCurrencyBar(root, {.tappable = false});
  popup.blockClickObj = kit::Blocker(root, "claimBlocker");
  popup.blockClickObj->SetActive(false);
}
