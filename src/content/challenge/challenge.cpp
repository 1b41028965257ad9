/*
 * Builds the challenge's two popups out of kit widgets and hands those widgets to the popup
 * components, which run them afterwards. The draw has a reel for each step, the progress a track
 * with a milestone for each step, and both share the gift panel, the main button and the numbered
 * badge. The lists are filled in step order, so an index means the same step in each list that has
 * one entry per step.
 */
#include "content/challenge/challenge.h"

#include "content/cast/cast.h"
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/meta/currency_bar.h"
#include "engine/anim/skeleton.h"
#include "game/challenge/challenge_gifts.h"
#include "game/challenge/challenge_popup.h"
#include "game/challenge/win_challenge_mode_popup.h"
#include "game/services/analytics/screen_analytics.h"

namespace {

// Sets the number of reels, cards and milestones together. The spacings below are laid out for
// three, so another count needs new positions as well.
constexpr int kSteps = 3;
constexpr Vec2 kModePicture{380, 250};
constexpr Vec2 kPopupSize{1560, 810};
// The row of the prizes and the main button.
constexpr float kBottomRow = -260;

// --- Both popups ---

void BuildGiftSlot(Object& root) {
  // The slot is laid out at 112 and scaled by 1.25, which makes it 140 wide, the size of the gift
  // button beside it.
  root.sizeDelta = {112, 112};
  root.SetLocalScale(1.25f);
  auto& slot = root.Add<GiftReceivedSlotController>();
  Object& cell = kit::Cell(root, "cell", {.size = root.sizeDelta}, kit::kCream).GetObject();
  slot.iconImage = kit::Icon(cell, "coin", {0, 6}, 55);
  slot.valueText = kit::Label(cell, "valueText", {.at = {0, -32}, .size = {100, 44}, .fontSize = 34});
}

// The panel gets BuildGiftSlot itself rather than finished slots, so it can make as many as there
// are gifts, in the row kept for them.
ChallengeGiftPanel& AddGiftPanel(Object& body) {
  auto& panel = body.Add<ChallengeGiftPanel>();
  panel.giftButton = kit::RoundButton(body, "giftButton", {"PRIZES", "gift", {-620, kBottomRow + 10}, {140, 140}});
  panel.giftReceivedObj = kit::Cell(body, "giftReceivedObj", {{-260, kBottomRow}, {520, 180}}).GetObject();
  panel.giftReceivedSpawnObj = kit::Row(*panel.giftReceivedObj, "giftReceivedSpawnObj", {}, 46);
  panel.receivedSlotControlPrefab = BuildGiftSlot;
  return panel;
}

Button& AddMainButton(Object& body, std::string name, std::string label, std::string icon) {
  return kit::TextButton(body, std::move(name), {std::move(label), std::move(icon), {490, kBottomRow}, {420, 150}});
}

// Steps count from 0 in the code and from 1 on the badge. It hangs on the picture's top left
// corner.
void AddStepNumber(Object& picture, int step) {
  Image& badge = kit::Picture(picture, "badge", {"ui/kit/round", {kit::kRed}}, {{14, -14}, {80, 84}, kit::kTopLeft});
  kit::Label(badge.GetObject(), "number", {.text = std::to_string(step + 1), .at = {0, 4}, .fontSize = 50});
}

// --- The draw ---

ChallengeModeSlotItemController& AddReel(Object& body, int step, Vec2 at) {
  // Three nested layers, each centred in the last: a gold frame of 420 by 290, a dark well of 392
  // by 262 and a window of 380 by 250. Only the window has the mask, so the picture is cut off as
  // moveRect scrolls, while the name and the badge, which hang on the frame, stay whole.
  Object& frame = kit::Cell(body, "reel", {at, kModePicture + Vec2{40, 40}}, kit::kGold).GetObject();
  auto& reel = frame.Add<ChallengeModeSlotItemController>();
  reel.speedScroll = 4400;
  kit::Cell(frame, "well", {.size = kModePicture + Vec2{12, 12}}, kit::kNight);
  Object& window = kit::Group(frame, "window", {.size = kModePicture});
  window.Add<RectMask>();
  reel.moveRect = kit::Column(window, "moveRect", {.anchor = kit::kBottom}, 0);
  reel.displayModeImage = kit::Picture(*reel.moveRect, "displayModeImage", {}, {.size = kModePicture});
  reel.modeNameText =
      kit::Paragraph(frame, "modeNameText", {.at = {0, -34}, .size = {420, 56}, .anchor = kit::kBottom});
  AddStepNumber(frame, step);
  return reel;
}

void BuildChallengePopup(Object& root) {
  constexpr float kReelSpacing = 490;
  constexpr float kReelY = 78;
  const kit::PopupFrame frame = kit::Popup(root, {"CHALLENGE", kPopupSize, kit::kPurple, "closeButton"});
  Object& body = frame.body;
  auto& popup = root.Add<ChallengePopup>();
  root.Add<ScreenAnalytics>(AnalyticID::ScreenID::challenge_popup);
  popup.animatorController = frame.animator;
  popup.closeButton = frame.closeButton;
  kit::Paragraph(body, "hint", {.text = "Win these three in a row, and the prizes are yours!", .at = {0, 284}});
  for (int step = 0; step < kSteps; ++step) {
    // Centres the row on the middle reel: -490, 0 and 490.
    const float x = (step - 1) * kReelSpacing;
    popup.listChallengeModeSlotItemControl.push_back(AddReel(body, step, {x, kReelY}));
    // An arrow stands before each reel but the first, so there is one arrow fewer than reels, and
    // arrow 0 leads from reel 0 to reel 1. They lie at x -257 and 233, 12 left of the midpoint
    // between two reels, the same 12 that the bob is given.
    if (step == 0) continue;
    Object& arrow = kit::Icon(body, "right", {x - kReelSpacing / 2 - 12, kReelY}, 80).GetObject();
    popup.listAnimArrow.push_back(AddBob(arrow, {12, 0}, 0.7f));
  }
  popup.giftPanel = AddGiftPanel(body);
  popup.playButton = AddMainButton(body, "playButton", "PLAY", "play");
  popup.valueDiamondSpendText =
      kit::Counter(kit::Face(*popup.playButton), "valueDiamondSpendText", kit::IconSprite("diamond"),
                   {.at = {-104, 6}, .size = {170, 80}, .anchor = kit::kLeft});
  // The group is the text's parent, so hiding it takes the icon along with the number. This relies
  // on kit::Counter putting the text directly under the object that holds both.
  popup.diamondValueGroupObj = popup.valueDiamondSpendText->GetObject().Parent();
  popup.blockClickObj = kit::Blocker(root, "spinBlocker");
}

// --- The progress ---

ChallengeModeWinDisplayItemController& AddStep(Object& body, int step, Vec2 at) {
  // The card and the tick are siblings under the holder, so the popup can animate or hide
  // childObject without touching the tick. At 0.76 the picture is about 289 by 190, and the tick
  // lands near its lower right corner, at about 110, -57.
  const Vec2 size = kModePicture * 0.76f;
  Object& holder = kit::Group(body, "step", {at, size});
  auto& item = holder.Add<ChallengeModeWinDisplayItemController>();
  Object& card = kit::Cell(holder, "childObject", {.size = size + Vec2{28, 28}}, kit::kGold).GetObject();
  item.childObject = card;
  item.displayModeImage = kit::Picture(card, "displayModeImage", {}, {.size = size});
  AddStepNumber(card, step);
  item.tickImage = kit::Icon(holder, "check", size * Vec2{0.38f, -0.3f}, 140);
  return item;
}

// The bar runs from x -690 to 480 in the body. The milestones lie 180, 550 and 920 along it, at x
// -510, -140 and 230, with each step's card 190 above its own.
void AddTrack(Object& body, WinChallengeModePopup& popup) {
  constexpr float kLeft = -690;
  constexpr float kWidth = 1170;
  constexpr float kBarY = -52;
  constexpr float kStepSpacing = 370;
  Object& track =
      kit::Picture(body, "track", {"ui/kit/pill", {kit::kNight}}, {{kLeft + kWidth / 2, kBarY}, {kWidth + 20, 60}})
          .GetObject();
  popup.fillImage =
      kit::Picture(track, "fillImage", {"ui/kit/bar_fill", {kit::kLime}}, {{-kWidth / 2, 0}, {kWidth, 40}});
  // With the pivot on the left edge, a change of width moves only the right end. The fill was
  // placed at -585 in the track, the bar's left end, to suit this pivot; with a centred one it
  // would start half its width too far left.
  popup.fillImage->GetObject().pivot = kit::kLeft;
  for (int step = 0; step < kSteps; ++step) {
    // Measured from the bar's left end, so the same number serves as a fill width and, once kLeft
    // is added, as a position in the body.
    const float width = 180 + step * kStepSpacing;
    const Vec2 milestone{kLeft + width, kBarY};
    popup.listChallengeModeWinItemDisplay.push_back(AddStep(body, step, milestone + Vec2{0, 190}));
    kit::Picture(body, "socket", {"ui/kit/round", {kit::kPurple}}, {milestone, {84, 88}});
    popup.listArrowFillImage.push_back(kit::Icon(body, "star", milestone + Vec2{0, 4}, 104));
    // The last step takes the bar on to the gift.
    popup.listMinestoneXModeDisplay.push_back(step == kSteps - 1 ? kWidth : width);
  }
  kit::Shine(body, {570, 50}, 400);
  popup.giftSkeleton = cast::Figure(body, "giftSkeleton", cast::kGift, {.at = {570, kBarY - 30}, .scale = 1.05f});
}

// The currency's name is also the stem of the object names: "coin" gives "coinReward" and
// "coinRewardTxt".
Text& AddCurrencyPrize(Object& row, const std::string& currency, std::string_view icon) {
  Object& cell = kit::Cell(row, currency + "Reward", {.size = {280, 330}}).GetObject();
  kit::Icon(cell, icon, {0, 40}, 190);
  return kit::Heading(cell, currency + "RewardTxt", {.at = {0, -104}, .size = {250, 90}});
}

// The prizes are added in the order they stand in the row: coins, skin, diamonds. With the gaps
// they take 280 + 360 + 280 + 2 * 40 = 1000 of the content's 1160, so a wider cell soon reaches
// the frame. The hider here wears no chosen skin; the popup has the skeleton to dress it.
void AddRewardPanel(Object& root, WinChallengeModePopup& popup) {
  Object& overlay = kit::Blocker(root, "finishRewardPopup", 0.8f);
  effects::ConfettiRain(overlay, "confetti");
  Object& content = kit::Group(overlay, "finishRewardContent", {.size = {1160, 740}});
  kit::Shine(content, {}, 1500);
  kit::Panel(content, "frame", {.size = content.Size()});
  kit::Ribbon(content, "title", {.text = "YOUR PRIZES", .at = {0, -18}, .anchor = kit::kTop});
  Object& row = kit::Row(content, "prizes", {.at = {0, 56}}, 40);
  popup.coinRewardTxt = AddCurrencyPrize(row, "coin", "coins");
  popup.skinReward = kit::Cell(row, "skinReward", {.size = {360, 410}}, kit::kPurple).GetObject();
  kit::Shine(*popup.skinReward, {}, 350);
  popup.skinRewardGraphic =
      cast::Figure(*popup.skinReward, "skinRewardGraphic", cast::kHider, {.at = {0, -160}, .scale = 0.95f});
  popup.diamondRewardTxt = AddCurrencyPrize(row, "diamond", "diamonds");
  popup.claimRewardButton = kit::TextButton(content, "claimRewardButton", {.label = "CLAIM", .at = {0, -246}});
  popup.finishRewardPopup = overlay;
  popup.finishRewardContent = content;
  // Hidden last, once everything in it is built and handed over. The popup switches it on through
  // finishRewardPopup.
  overlay.SetActive(false);
}

void BuildWinChallengePopup(Object& root) {
  const kit::PopupFrame frame = kit::Popup(root, {"WELL DONE!", kPopupSize, kit::kGreen});
  // Clear of the counters.
  frame.body.SetLocalPosition({0, -50});
  auto& popup = root.Add<WinChallengeModePopup>();
  root.Add<ScreenAnalytics>(AnalyticID::ScreenID::victory_challenge_popup);
  popup.animatorController = frame.animator;
  AddTrack(frame.body, popup);
  popup.giftPanel = AddGiftPanel(frame.body);
  // NEXT and HOME take the same spot, so they overlap if both are shown at once.
  popup.nextButton = AddMainButton(frame.body, "nextButton", "NEXT", "play");
  popup.homeButton = AddMainButton(frame.body, "homeButton", "HOME", "home");
  AddRewardPanel(root, popup);
  AddCurrencyBar(root, {.tappable = false});
}

}  // namespace

// Ties each popup's name to the function that builds its contents. The table is per run, so this
// has to be called again for each new run.
void RegisterChallenge() {
  PerRun<CanvasPrefTable>().Add(eUIName::ChallengePopup, eUIType::Popup, BuildChallengePopup);
  PerRun<CanvasPrefTable>().Add(eUIName::VictoryChallengePopup, eUIType::Popup, BuildWinChallengePopup);
}
