/*
 * Builds two popups about seedlings: one presents a rescued seedling, the other explains in three
 * cards how to win one. Each builder makes a kit frame, adds the popup's component to the root and
 * fills that component's fields with the objects it creates. The explaining popup has AddStep draw
 * each card with its caption, then puts pictures on the card it gets back.
 */
#include "game/meta/nursery/rescue_popups.h"
#include "content/cast/cast.h"
#include "content/meta/meta.h"
#include "content/meta/showcase.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween_animation.h"
#include "game/core/data/content_tables.h"
#include "game/core/data/game_data.h"
#include "game/services/analytics/screen_analytics.h"

namespace {

constexpr Vec2 kStepSize{380, 400};
constexpr float kStepDistance = 440;

// Returns the place of its picture.
Object& AddStep(Object& body, int step, const char* text, kit::Rgb color) {
  // Step 1 stands in the middle and its neighbours 440 to either side, so cards 380 wide leave
  // gaps of 60.
  const Vec2 at{(step - 1) * kStepDistance, 36};
  Object& card = kit::Cell(body, "step", {at, kStepSize}, color).GetObject();
  Object& badge =
      kit::Picture(card, "badge", {"ui/kit/round", {kit::kRed}}, {{16, -16}, {84, 88}, kit::kTopLeft}).GetObject();
  kit::Label(badge, "number", {.text = std::to_string(step + 1), .at = {0, 4}, .fontSize = 52});
  kit::Paragraph(body, "caption", {text, at + Vec2{0, -276}, {390, 130}, kit::kCenter, 38});
  // The arrow sits halfway back to the previous card, at x = -220 for step 1. Step 0 has nothing
  // before it.
  if (step > 0) kit::Icon(body, "right", at - Vec2{kStepDistance / 2, 0}, 84);
  return card;
}

// Two columns, filled row by row from the top through integer division: mode 0 lands at (-84,
// 112), mode 5 at (84, -120).
Vec2 PlaceOfMode(int mode) { return {(mode % 2 - 0.5f) * 168, (1 - mode / 2) * 116.f - 4}; }

}  // namespace

void BuildChildrenPopup(Object& root) {
  const auto frame = kit::BarePopup(root, kPresentationDim);
  AddHall(root);
  auto& popup = root.Add<ChildrenPopup>();
  root.Add<ScreenAnalytics>(AnalyticID::ScreenID::childPopup);
  popup.popupAnimatorController = frame.animator;
  Object& content = kit::Cover(frame.body, "content");
  AddPopIn(content);
  Object& spot = AddPresentation(content, "SEEDLING RESCUED!", kit::kGreen);
  cast::Shadow(spot, "shadow", {.scale = 1.15f});
  popup.ske_anim = cast::Figure(spot, "ske_anim", cast::kChild, {.scale = 1.15f, .animation = "dance_1"});
  popup.btnClose =
      kit::TextButton(content, "btnClose", {"TO THE NURSERY", "nursery", kPresentationButtonAt, {620, 130}});
}

void BuildHowToRescuePopup(Object& root) {
  const auto frame = kit::Popup(root, {"RESCUE THE SEEDLINGS", {1440, 760}, kit::kGreen, "btnClose"});
  auto& popup = root.Add<HowToRescuePopup>();
  popup.popupAnimatorController = frame.animator;
  popup.btnClose = frame.closeButton;

  Object& modes = AddStep(frame.body, 0, "Win each of these six modes.", kit::kSand);
  Object& nodes = AddStep(frame.body, 1, "Each of them lights one of the six sprouts.", 0x5d5394);
  // The captions say six and PlaceOfMode has room for three rows, so a change of this count must
  // reach both.
  for (int mode = 0; mode < GameData::NumModeEarnOneChild; ++mode) {
    const Sprite emblem = ContentTables::Get().mapModeResourceData.GetInfoMap(mode)->modeImgChallenge;
    kit::Picture(modes, "emblem", emblem, {PlaceOfMode(mode), {158, 108}});
    Image& node = kit::Picture(nodes, "node", {"home/hall/node_lit", {kit::kGreen}}, {PlaceOfMode(mode), {104, 104}});
    // The last argument differs from node to node, which keeps them from pulsing in step.
    AddPulse(node.GetObject(), 1.08f, 1.4f + 0.1f * mode);
  }

  Object& child = AddStep(frame.body, 2, "Light them all, and a seedling moves into your nursery!", 0xa6dc9a);
  kit::Shine(child, {0, -10}, 370, kit::kCream);
  cast::Shadow(child, "shadow", {{0, -150}, 1.1f});
  popup.ske_anim = cast::Figure(child, "ske_anim", cast::kChild, {{0, -150}, 1.1f});
}
