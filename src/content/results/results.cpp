/*
 * Builds the popups for a lost level, for a revive and for more time, and registers them along
 * with the two victory popups. A builder makes a frame from the kit, adds the popup's controller
 * and its analytics to the root, and stores the buttons, texts and figures in the controller's
 * fields. Choices that exclude each other are all built, often in the same place, and the
 * controller decides what shows. Texts left empty here are for it to fill.
 */
#include "content/results/results.h"

#include "content/cast/player_figure.h"
#include "content/core/sound.h"
#include "content/kit/glasshouse.h"
#include "content/kit/kit.h"
#include "content/meta/currency_bar.h"
#include "content/services/services.h"
#include "engine/anim/skeleton.h"
#include "engine/render/draw_node.h"
#include "game/core/screens/ui_parts.h"
#include "game/results/lose_popup.h"
#include "game/results/more_time_popup.h"
#include "game/results/revive_popup.h"
#include "game/services/analytics/screen_analytics.h"

namespace {

using AnalyticID::ScreenID;

// A framed picture of the loser, alone in the moonlit hall.
void AddLoseScene(Object& content, LosePopup& popup) {
  kit::Panel(content, "frame", {{0, -36}, {1240, 790}});
  Object& view = kit::Group(content, "view", {{0, 60}, {1110, 450}});
  // The hall is 12 smaller than the view each way, 1098 by 438, which leaves a margin of 6 all
  // round inside the rim.
  Object& hall = kit::Group(view, "hall", {.size = view.Size() - Vec2{12, 12}});
  // Clips the scenery to the hall. The moonlight, for one, is 700 high in a hall of 438.
  hall.Add<RectMask>();
  kit::Glasshouse(hall, -50);
  // Added after the glasshouse but before the moonlight and the furniture, so that it darkens the
  // backdrop alone.
  kit::Blocker(hall, "gloom", 0.3f);
  kit::Picture(hall, "moonlight", "ui/kit/glow", {{0, -30}, {800, 700}}).color = Color::Hex(0x9db4ff, 0.6f);
  kit::Picture(hall, "palm", "scenery/furniture/palm", {{-420, -10}, {300, 384}});
  kit::Picture(hall, "statue", "scenery/furniture/statue", {{430, -26}, {240, 342}});
  kit::Picture(hall, "glowcaps", "scenery/furniture/glowcaps", {{280, -140}, {160, 160}});
  kit::Picture(hall, "pot", "scenery/furniture/pot", {{-260, -160}, {130, 112}});
  kit::Outline(view, "rim", kit::kPurple);
  // The two figures stand on the same spot, and on the content rather than in the masked hall, so
  // the mask does not cut them off.
  popup.characterSkeleton = cast::PlayerFigure(content, "characterSkeleton", {{0, -126}, 1.1f, {}, "lose"});
  popup.bossSkeleton = cast::Figure(content, "bossSkeleton", cast::kPlushko, {{0, -126}, 0.6f});
  popup.loseTitle = kit::Ribbon(content, "loseTitle", {"", {0, 336}, {860, 146}, kit::kCenter, 0, kit::kPurple});
}

void BuildLosePopup(Object& root) {
  const auto frame = kit::BarePopup(root);
  auto& popup = root.Add<LosePopup>();
  root.Add<ScreenAnalytics>(ScreenID::lose);
  popup.popupAnimatorController = frame.animator;
  // The dimmed background is made by the kit's frame and found by its name, so this has to come
  // after BarePopup and the name has to match.
  popup.bgImage = root.Find("dim")->Get<Image>();
  // The titles for the different endings. The ribbon itself is made without words, and the
  // controller puts one of these on it.
  popup.losePimbo = "OH NO!";
  popup.loseBoss = "THEY GOT AWAY!";
  popup.failedChallenge = "CHALLENGE FAILED";

  popup.contentObj = kit::Cover(frame.body, "contentObj");
  Object& content = *popup.contentObj;
  AddLoseScene(content, popup);
  // HOME and REPLAY form one set of buttons, RETRY and the no-thanks link another. They lie across
  // each other: HOME reaches from -430 to -20 and RETRY from -230 to 230. The two sets are
  // therefore not meant to be seen together.
  popup.continueButton =
      kit::TextButton(content, "continueButton", {"HOME", "home", {-225, -286}, {410, 130}, kit::kCenter, kit::kBlue});
  popup.continueButton->GetObject().Add<AndroidBackButton>();
  popup.replayBtn = kit::TextButton(content, "replayBtn", {"REPLAY", "retry", {225, -286}, {410, 130}});
  popup.retryButton = kit::VideoButton(content, "retryButton", {.label = "RETRY", .at = {0, -262}, .size = {460, 124}});
  AddBonusLabel(*popup.retryButton);
  popup.noThanksButton =
      kit::LinkButton(content, "noThanksButton", {.label = "No thanks", .at = {0, -346}, .size = {380, 60}});
  popup.noThanksButton->GetObject().Add<AndroidBackButton>();

  // This bar, the monster's figure below and the sound belong to the root and not to contentObj,
  // so they do not vanish when the content is hidden.
  popup.currencyObj = AddCurrencyBar(root, {.tappable = false});
  // It takes the rig of whichever monster made the catch as it shows: made with one, that would be drawn ahead in every
  // level for nothing, 1 MB of its pictures.
  popup.fearBossSkeleton = cast::Figure(root, "fearBossSkeleton", {});
  popup.fearBossSkeleton->SetActive(false);
  SetAudioEnable& crying = AddSoundOnEnable(root, eSoundName::Cry);
  // Without a place in the world, the crying does not depend on where the camera is.
  crying.audioControl->audioSource->spatial = false;
  // The component plays when it is enabled. It is switched off here so that the popup does not cry
  // each time it opens, and the controller enables it when it is wanted.
  crying.SetEnabled(false);
  popup.setAudioEnable = crying;
}

void BuildRevivePopup(Object& root) {
  const auto frame = kit::Popup(root, {.title = "ANOTHER CHANCE?", .size = {1000, 740}});
  auto& popup = root.Add<RevivePopup>();
  root.Add<ScreenAnalytics>(ScreenID::revive);
  popup.popupAnimatorController = frame.animator;
  Object& body = frame.body;

  kit::Shine(body, {190, 126}, 400, kit::kRed);
  Object& heart = kit::Icon(body, "heart", {190, 122}, 270).GetObject();
  AddPulse(heart, 1.08f, 1);
  // The countdown is a child of the heart and so beats along with it.
  popup.waitTimeReviveText = kit::Heading(heart, "waitTimeReviveText", {.at = {0, 8}, .fontSize = 140});
  cast::PlayerFigure(body, "figure", {{-190, 0}, 0.85f, {}, "stun"});
  popup.timeBonusText = kit::Counter(body, "timeBonusText", kit::IconSprite("clock"), {"", {0, -62}, {460, 70}});
  // The counter call returns the text alone. Its parent is the whole row with the clock, which is
  // what has to be shown or hidden. The row shares its place with continueText, so one stands in
  // for the other.
  popup.timeBonus = popup.timeBonusText->GetObject().Parent();
  popup.continueText = kit::Paragraph(body, "continueText", {"Get up and carry on!", {0, -62}}).GetObject();

  // One set of options for the video button and the free one, and the line about the free revive
  // takes its position too, so whichever shows stands in the same place.
  const kit::ButtonOptions offer{.label = "REVIVE", .at = {0, -190}, .size = {480, 130}};
  popup.reviveContent = kit::Group(body, "reviveContent");
  popup.btnRevive = kit::VideoButton(*popup.reviveContent, "btnRevive", offer);
  AddBonusLabel(*popup.btnRevive);
  popup.autoReviveContent =
      kit::Heading(body, "autoReviveContent", {"This one is free!", offer.at, {}, kit::kCenter, 0, kit::kLime})
          .GetObject();
  popup.btnFreeRevive = kit::TextButton(body, "btnFreeRevive", {"FREE", "heart", offer.at, offer.size});
  popup.btnNoThanks = kit::LinkButton(body, "btnNoThanks", {.label = "Skip", .at = {0, -286}, .size = {300, 66}});
  popup.btnNoThanks->GetObject().Add<AndroidBackButton>();
}

void BuildMoreTimePopup(Object& root) {
  const auto frame = kit::Popup(root, {.title = "OUT OF TIME!", .size = {940, 700}, .closeButton = "closeButton"});
  auto& popup = root.Add<MoreTimePopup>();
  root.Add<ScreenAnalytics>(ScreenID::more_time);
  popup.popupAnimatorController = frame.animator;
  // The frame makes this button because the options above give it a name.
  popup.closeButton = frame.closeButton;
  kit::Shine(frame.body, {-170, 90}, 440);
  AddSway(kit::Icon(frame.body, "clock", {-170, 90}, 270).GetObject(), 9, 0.5f);
  popup.valueRewardText =
      kit::Heading(frame.body, "valueRewardText", {"", {180, 84}, {380, 190}, kit::kCenter, 160, kit::kLime});
  kit::Paragraph(frame.body, "text", {"A little longer, and you will make it!", {0, -80}});
  popup.getAdsButton =
      kit::VideoButton(frame.body, "getAdsButton", {.label = "MORE TIME", .at = {0, -222}, .size = {500, 130}});
  AddBonusLabel(*popup.getAdsButton);
  // Made last and on the root, so that it covers the buttons while a video is under way.
  popup.blockClickObj = kit::Blocker(root, "videoBlocker");
}

}  // namespace

// Ties each popup's name to the function that builds it. The two victory builders come from the
// header, as they are defined apart from the others. A new popup that ends a level needs its line
// here.
void RegisterResults() {
  CanvasPrefTable& screens = PerRun<CanvasPrefTable>();
  screens.Add(eUIName::VictoryPopup, eUIType::Popup, BuildVictoryPopup);
  screens.Add(eUIName::WinModeRunTopDownPopup, eUIType::Popup, BuildRankedVictoryPopup);
  screens.Add(eUIName::LosePopup, eUIType::Popup, BuildLosePopup);
  screens.Add(eUIName::RevivePopup, eUIType::Popup, BuildRevivePopup);
  screens.Add(eUIName::MoreTimePopup, eUIType::Popup, BuildMoreTimePopup);
}
