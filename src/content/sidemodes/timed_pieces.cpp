/*
 * Supplies the building blocks of a timed level: sprites, walls, the goal, dressed runners and the
 * parts of its menu. The world helpers add children to the object they are given, and DressRunner
 * combines several of them with the label made by AddLabel. The menu helpers store what they make
 * in the fields of the TimedLevelMenu, so the menu can reach it later.
 */
#include "content/sidemodes/timed_pieces.h"

#include "content/cast/cast.h"
#include "content/core/sound.h"
#include "content/meta/currency_bar.h"
#include "content/nights/pieces.h"
#include "engine/anim/skeleton.h"
#include "engine/base/rng.h"
#include "engine/physics/physics.h"
#include "engine/render/after_image.h"
#include "engine/ui/label_spacing.h"
#include "game/characters/side/character_base.h"
#include "game/characters/side/character_canvas_controller.h"
#include "game/core/animation/spine_animation_controller.h"
#include "game/core/helpers/names.h"
#include "game/sidemodes/timed_level_menu.h"

namespace timed {
namespace {

CharacterCanvasController& AddLabel(Object& runner, bool isPlayer) {
  Object& object = runner.AddChild("canvasControl", {0, 1.85f});
  auto& label = object.Add<CharacterCanvasController>();
  const Color color = isPlayer ? Color::Hex(kit::kGold) : Color::Hex(kit::kCream, 0.75f);
  label.characterNameText = object.AddChild("characterNameText")
                                .Add<Text>("", TextStyle{.size = isPlayer ? 42.f : 30.f, .richText = false}, color);
  // The bool counts as 1 for the player and 0 for the others, so the player's name gets the same
  // overlay number as the arrow.
  label.characterNameText->sorting = nights::Overlay(isPlayer);
  // Over the head, a little higher, or under the feet; hidden while all three would cover another name or a face.
  const std::vector<Vec2> spots{{}, {0, 0.42f}, {0, -2.15f}};
  label.characterNameText->GetObject().Add<SpacedLabel>(label.characterNameText, spots, isPlayer ? 1 : 0);
  runner.Add<KeepClear>(Rect{{-0.5f, 0.1f}, {0.5f, 1.5f}});
  label.arrowCharacterObj = Put(object, "nights/props/youArrow", {0, 0.32f}, nights::Overlay(1)).GetObject();
  AddBob(*label.arrowCharacterObj, {0, 0.1f}, 0.9f);
  label.ActiveArrowCharacter(isPlayer);
  return label;
}

}  // namespace

SpriteRenderer& Put(Object& parent, const Sprite& sprite, Vec2 at, Sorting sorting, float scale) {
  Object& object = parent.AddChild(std::string(sprite.Name()), at);
  object.SetLocalScale(scale);
  return object.Add<SpriteRenderer>(sprite, sorting);
}

SpriteRenderer& Fill(Object& parent, const Sprite& sprite, SpriteRenderer::Mode mode, Rect area, Sorting sorting) {
  return parent.AddChild(std::string(sprite.Name())).Add<SpriteRenderer>(sprite, mode, area, sorting);
}

void Enclose(Object& parent, Rect area) {
  const Vec2 size = area.Size();
  for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
    // Each wall is as large as the area and sits one full size away, so its inner face lies on the
    // edge: around an area 10 wide centred on 0, the right wall spans 5 to 15.
    parent.AddChild("bound", area.Center() + side * size).Add<BoxCollider>(size);
  }
}

void AddGoal(Object& parent, Rect area) {
  Object& goal = parent.AddChild("goal", area.Center());
  goal.tag = TagName::WinCollider;
  AddTrigger<BoxCollider>(goal, area.Size());
}

int Variant(Vec2 place, int purpose, int count) {
  // Places are rounded to sixteenths, so a tiny difference does not change the choice: x = 0.5 and
  // x = 0.51 both count as 8. A negative seed simply wraps in the cast, which is well defined.
  const auto seed = std::lround(place.x * 16) * 7919 + std::lround(place.y * 16) * 104729 + purpose * 31L;
  return Rng(static_cast<uint64_t>(seed)).Range(0, count);
}

RunnerParts DressRunner(CharacterBase& runner, bool isPlayer) {
  // This applies to the layer as a whole, so repeating it for each runner changes nothing.
  Physics::SetLayersTouch(kRunnerLayer, kRunnerLayer, false);
  Object& root = runner.GetObject();
  root.tag = TagName::Player;
  root.layer = kRunnerLayer;
  root.Add<RigidBody>();
  AddVoice(root);

  Object& shadow = root.AddChild("shadowTrans");
  cast::Shadow(shadow, "shadow", {.scale = 0.5f});
  const auto& figure = cast::ControlledFigure(root, "mainSpine", cast::kHider, {.scale = 0.5f});
  auto& ghost = root.Add<AfterImage>(figure.spineSkeleton);
  ghost.SetEnabled(false);
  // Called once the body, voice, shadow and figure are in place, while the label is added only in
  // the return below.
  runner.AutoReferences();
  return {shadow, ghost, AddLabel(root, isPlayer)};
}

void AddCornerButtons(TimedLevelMenu& menu) {
  Object& root = menu.GetObject();
  menu.boosterBtn = kit::RoundButton(root, "boosterBtn",
                                     {"BOOSTERS", "booster_speed", {120, -90}, {130, 130}, kit::kTopLeft, kit::kGold});
  menu.boosterBtn->GetObject().drawnAhead = true;  // Hidden until the shop first closes.
  menu.settingButton = AddLevelGear(root);
}

Object& AddClock(TimedLevelMenu& menu, Vec2 at) {
  menu.timeCoundownText = kit::Counter(menu.GetObject(), "timeCoundownText", kit::IconSprite("clock"),
                                       {.at = at, .size = {310, 88}, .anchor = kit::kTop});
  menu.timeCoundownText->style.wrap = false;
  menu.alarmColor = Color::Hex(kit::kAlarm);
  // The text is a child of the pill, so its parent is what the caller needs to move or decorate
  // the whole clock.
  return *menu.timeCoundownText->GetObject().Parent();
}

void AddCaretaker(TimedLevelMenu& menu, float dim, std::initializer_list<const char*> speeches) {
  Object& root = menu.GetObject();
  menu.dimTutorial = kit::Blocker(root, "dimTutorial", dim);
  menu.dimTutorial->SetActive(false);
  menu.grobbelSkeleton = cast::Figure(root, "grobbelSkeleton", cast::kGrobbel, {.at = {-640, -420}});
  menu.SetActiveGrobbel(false);
  for (const char* speech : speeches) {
    // The number comes from the list before the push, so names start at talkBaby1Obj and a second
    // call would carry on counting.
    const std::string name = "talkBaby" + std::to_string(menu.talkBabyObjs.size() + 1) + "Obj";
    const Text& text =
        kit::SpeechBubble(root, name, {.text = speech, .at = {-250, 160}, .size = {940, 290}, .fontSize = 54}, 0.16f);
    // The list holds the bubble, not its text, so that switching an entry hides both.
    menu.talkBabyObjs.push_back(text.GetObject().Parent());
    menu.talkBabyObjs.back()->SetActive(false);
  }
}

}  // namespace timed
