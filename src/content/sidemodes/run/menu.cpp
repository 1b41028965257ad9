/*
 * Builds the screen of the run: the start prompt, the two move buttons, the progress bar, the
 * countdown, the death flash and the two lessons of the tutorial. Each helper adds its widgets
 * under the root and stores them in the fields of one RunModeMenu, which is how that component
 * gets hold of them. Much of it is created inactive or with its animation stopped, to be shown or
 * played later. DrawMoveButton is used for the real buttons as well as for the pictures in the
 * lessons, so the two look alike.
 */
#include "content/cast/cast.h"
#include "content/meta/currency_bar.h"
#include "content/services/services.h"
#include "content/sidemodes/run/run_parts.h"
#include "engine/anim/skeleton.h"
#include "game/core/data/content_tables.h"
#include "game/core/data/game_data.h"
#include "game/sidemodes/run/run_mode_level.h"
#include "game/sidemodes/run/run_mode_menu.h"

namespace run {
namespace {

void DrawMoveButton(Object& face, Move move, float size) {
  kit::Picture(face, "ground", {"ui/kit/round", {ColorOf(move)}}, {.size = {size, size * 1.05f}});
  kit::Picture(face, "arrow", "run/course/arrow", {{0, size * 0.13f}, Vec2{size, size} * 0.5f})
      .GetObject()
      .SetLocalScale({1, move == Move::Jump ? 1.f : -1.f});
  kit::Label(face, "label",
             {.text = move == Move::Jump ? "JUMP" : "SLIDE", .at = {0, -size * 0.21f}, .fontSize = size * 0.18f});
}

// The touch area is far larger than the button, for thumbs in a hurry.
Button& AddMoveButton(Object& parent, std::string name, Move move, std::vector<std::string> keys) {
  // Jump is on the right and slide on the left, with the same area mirrored: the x offset changes
  // sign along with the corner.
  const bool right = move == Move::Jump;
  Button& button =
      kit::BareButton(parent, std::move(name),
                      {{right ? -210.f : 210.f, 160}, {420, 480}, right ? kit::kBottomRight : kit::kBottomLeft});
  DrawMoveButton(kit::Face(button), move, 240);
  button.GetObject().Add<KeyShortcut>(std::move(keys));
  return button;
}

void AddTapToPlay(Object& root, RunModeMenu& menu) {
  Object& area = kit::Blocker(root, "tapToPlayButton");
  menu.tapToPlayButton = area.Add<Button>();
  // Space and Up are also keys of the jump button, which is hidden until the run starts.
  area.Add<KeyShortcut>(std::vector<std::string>{"Space", "Up", "Return"});
  // The ribbon shows the number of the layout that belongs to the current level, which need not be
  // the level's own number.
  const int layout = RunModeLevelManager::LayoutOfLevel(GameData::Instance()->CurrentLevelRunMode());
  kit::Ribbon(area, "levelText",
              {.text = "LEVEL " + std::to_string(layout), .at = {0, -130}, .size = {560, 130}, .anchor = kit::kTop});
  AddPulse(kit::Heading(area, "prompt", {.text = "TAP TO RUN!", .at = {0, 170}, .fontSize = 110}).GetObject(), 1.08f,
           1);
  kit::PointingHand(area, "hand", {340, 90});
}

void AddProgressBar(Object& root, RunModeMenu& menu) {
  // The menu's own full width sets the size of the bar, so that a full fill fits it. The bar is 24
  // wider, which leaves 12 at each end.
  const float width = menu.sizeFillDestinationRect;
  Object& bar =
      kit::Picture(root, "destinationProgressObj", {"ui/kit/pill", {0x6a5fb0}}, {{0, -84}, {width + 24, 54}, kit::kTop})
          .GetObject();
  const Sprite fillSprite{"ui/kit/bar_fill", {kit::kLime}};
  Object& fill = kit::Picture(bar, "destinationProgressFillRect", fillSprite, {{-width / 2, 0}, {1, 1}}).GetObject();
  // The fill is as wide as the run is far: none at all until it starts.
  kit::Spares(bar, {fillSprite}, {width, RunModeMenu::kFillHeight});
  // Pinned at its left edge, the fill grows to the right when its width is set.
  fill.pivot = kit::kLeft;
  kit::Picture(bar, "flag", "run/course/flag", {{24, 20}, {90, 100}, kit::kRight});
  const Ref<GameData> data = GameData::Instance();
  // Without an icon for the chosen skin the bar simply has no runner. The icon is anchored to the
  // right end of the fill, so it moves on as the fill grows.
  if (const Sprite face = ContentTables::Get().skinResourceData.IconOf(data->SkinSelectedID())) {
    kit::Picture(fill, "runnerIcon", face, {{0, 8}, {100, 100}, kit::kRight});
  }
  menu.destinationProgressObj = bar;
  menu.destinationProgressFillRect = fill;
  bar.SetActive(false);
  bar.drawnAhead = true;
}

void AddCountdown(Object& root, RunModeMenu& menu) {
  menu.countdownText = kit::Heading(root, "countdownText", {.at = {0, 170}, .fontSize = 230});
  // The scale is reset to 0.3 inside the function that makes the tween, so each time it is made
  // the number pops up from small again.
  menu.countdownTextEffectTween = menu.countdownText->GetObject().Add<TweenAnimation>([](Object& text) {
    text.SetLocalScale(0.3f);
    return Tween::Scale(text, 1, 0.35f).Ease(Ease::OutBack);
  });
  menu.countdownTextEffectTween->autoPlay = false;
}

void AddDeathFlash(Object& root, RunModeMenu& menu) {
  Object& flash = kit::Cover(root, "warningDoAnim");
  const Ref<Image> red = flash.Add<Image>(Sprite(), Color::Hex(kit::kRed, 0));
  // Two loops there and back, 0.2 s each: the red rises to 0.3 and returns to zero. With an odd
  // number it would stay on the screen.
  menu.warningDoAnim =
      flash.Add<TweenAnimation>([red](Object&) { return Tween::Fade(red, 0.3f, 0.2f).Loops(2, Loop::Yoyo); });
  menu.warningDoAnim->autoPlay = false;
}

// What the caretaker says, over a picture of the button and of the hazards that it answers.
Object& AddLesson(Object& parent, std::string name, Move move, std::string speech, std::vector<std::string> hazards) {
  Object& lesson = kit::Cover(parent, std::move(name));
  kit::SpeechBubble(lesson, "bubble",
                    {.text = std::move(speech), .at = {130, 250}, .size = {1240, 230}, .fontSize = 58}, 0.1f);
  Object& card = kit::Cell(lesson, "card", {{270, -130}, {960, 340}}, kit::kPurple).GetObject();
  DrawMoveButton(kit::Group(card, "button", {.at = {-310, 0}}), move, 230);
  // Pictures stand 200 apart, at -60, 140 and 340. The last one ends at 430, inside the card's
  // half width of 480; a fourth, at 540, would stick out.
  float x = -60;
  // These are names of pictures, not of hazards: the trellis is "bar", the axe "axeHead", the
  // bomber "bomb".
  for (const std::string& id : hazards) {
    kit::Picture(card, id, "run/course/" + id, {{x, 0}, {180, 280}});
    x += 200;
  }
  lesson.SetActive(false);
  return lesson;
}

// The dimmer, the figure and both lessons start inactive, so nothing of the tutorial shows until
// the menu brings it up.
void AddTutorial(Object& root, RunModeMenu& menu) {
  menu.dimTutorial = kit::Blocker(root, "dimTutorial", 0.7f);
  menu.dimTutorial->SetActive(false);
  menu.grobbelSkeleton = cast::Figure(root, "grobbelSkeleton", cast::kGrobbel, {.at = {-600, -330}, .scale = 1});
  menu.grobbelSkeleton->SetActive(false);
  menu.talkBaby1Obj = AddLesson(root, "talkBaby1Obj", Move::Jump,
                                "Something is after you, little sprout! Run!\nJUMP over all that lies in your way.",
                                {"crate", "hurdle", "shears"});
  menu.talkBaby2Obj = AddLesson(root, "talkBaby2Obj", Move::Slide,
                                "SLIDE under whatever hangs or flies high.\nNever stand still, or it will catch you!",
                                {"bar", "axeHead", "bomb"});
}

}  // namespace

void BuildMenu(Object& root) {
  auto& menu = root.Add<RunModeMenu>();
  AddDeathFlash(root, menu);
  AddTapToPlay(root, menu);
  Object& controls = kit::Cover(root, "gameplayContent");
  controls.drawnAhead = true;  // Hidden until the run starts.
  // Both move buttons hang from this one object, so they can be shown or hidden in a single step.
  menu.gameplayContent = controls;
  menu.jumpButton = AddMoveButton(controls, "jumpButton", Move::Jump, {"Up", "Space", "W"});
  menu.slideButton = AddMoveButton(controls, "slideButton", Move::Slide, {"Down", "S"});
  menu.openSkillShopButton = kit::RoundButton(
      root, "openSkillShopButton", {"BOOSTERS", "booster_speed", {140, -110}, {150, 150}, kit::kTopLeft, kit::kGold});
  AddProgressBar(root, menu);
  AddCountdown(root, menu);
  AddTutorial(root, menu);
  menu.settingButton = AddLevelGear(root);
}

}  // namespace run
