/*
 * Builds the race's HUD under one root and hands the parts that change during play to the RglMenu
 * component, which BuildMenu adds first because the helpers fill in its fields. The danger bar's
 * colour and word don't go through that component: a light follower on the bar's parent sets them
 * in each frame. The clock, the caretaker's lines and the corner buttons come from the shared
 * timed pieces, which take the menu rather than the root.
 */
#include "content/cast/cast.h"
#include "content/nights/hud.h"
#include "content/sidemodes/rgl/rgl_parts.h"
#include "game/characters/controls/single_joystick.h"
#include "game/sidemodes/rgl/rgl_menu.h"

namespace rgl {
namespace {

// It fills towards the doll's face, in the colour of the light, over the light's word.
void AddDangerBar(Object& root, RglMenu& menu) {
  Image& fill = kit::Bar(root, "dangerousFillImage", {{-20, -70}, {620, 66}, kit::kTop}, kit::kWhite);
  fill.fillAmount = 0;
  menu.dangerousFillImage = fill;
  Object& track = *fill.GetObject().Parent();
  kit::Picture(track, "doll", cast::MonsterIcon(BossType::SlowMerla), {{26, 0}, {130, 130}, kit::kRight});
  Text& word = kit::Heading(track, "lightText", {.at = {0, -104}, .fontSize = 92});
  FollowLight(track, [&fill, &word](Light light) {
    // Indexed by the light's value, so Off (0) shows no word and Amber (2) shows "WATCH OUT!". The
    // assert catches a missing word but not a change in the enum's order.
    constexpr const char* kWords[] = {"", "GO!", "WATCH OUT!", "FREEZE!"};
    static_assert(std::size(kWords) == kEnumCount<Light>);
    word.text = kWords[static_cast<int>(light)];
    fill.color = word.color = ColorOf(light);
  });
}

// Quietens the fence and the bunting behind the readings.
void AddShade(Object& root) {
  Image& shade = kit::Group(root, "shade", {{0, -130}, {3840, 264}, kit::kTop}).Add<Image>("ui/kit/shade");
  shade.GetObject().SetLocalScale({1, -1});
  shade.color.a = 0.65f;
}

void AddControls(Object& root, RglMenu& menu) {
  menu.holdToMoveEventTrigger = kit::Blocker(root, "holdToMoveEventTrigger").Add<Button>();
  menu.joystick = nights::AddStick(kit::Cover(root, "controls"), "joystick");
  Object& stick = menu.joystick->GetObject();
  stick.SetLocalPosition({190, 165});
  stick.SetLocalScale(0.85f);

  menu.holdToMoveObject = kit::Cover(root, "holdToMoveObject");
  Object& hint = kit::Cover(*menu.holdToMoveObject, "holdToMoveText");
  menu.holdToMoveText = hint;
  // The hand belongs with the stick placed at {190, 165} above, so move the two together.
  kit::PointingHand(kit::Group(hint, "onStick", {.at = {240, 175}, .anchor = kit::kBottomLeft}), "hand");
  Object& words = kit::Plate(hint, "plate", {{0, -380}, {760, 116}}).GetObject();
  kit::Heading(words, "text", {.text = "DRAG TO MOVE", .fontSize = 84});
  AddPulse(words, 1.05f, 1);
}

}  // namespace

void BuildMenu(Object& root) {
  auto& menu = root.Add<RglMenu>();
  AddShade(root);
  AddControls(root, menu);
  AddDangerBar(root, menu);
  menu.timeCountdownRect = timed::AddClock(menu, {-540, 120});
  menu.characterAliveText = kit::Counter(root, "characterAliveText", kit::IconSprite("heart"),
                                         {.at = {260, -195}, .size = {300, 72}, .anchor = kit::kTopRight});
  // The text's parent, so that the menu holds the counter's holder and not just the digits.
  menu.characterAliveRect = menu.characterAliveText->GetObject().Parent();
  timed::AddCaretaker(menu, 0.35f,
                      {"That's Slow Merla, little sprout. While she sings with her back turned, run for the finish!",
                       "When the bar is full she turns round. Let go and FREEZE: whoever moves is zapped!",
                       "Cross the line before the time is up, and mind where you step. Off you go!"});
  timed::AddCornerButtons(menu);
}

}  // namespace rgl
