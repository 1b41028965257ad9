/*
 * Builds the cards that the home shelf lists, all in one frame of button, picture and title.
 * AddFrame makes the frame and returns references to its parts. AddModeCard hangs the lock, score
 * and price pieces on the same face and stores them in the card's ItemSelectModeController;
 * AddChallengeCard fills its picture and title at once and has no controller. A mode card starts
 * without a mode: when onSetup fires, its handler renames the card and puts that mode's cast into
 * the picture.
 */
#include "content/cast/cast.h"
#include "content/home/home.h"
#include "content/kit/kit.h"
#include "engine/anim/skeleton.h"
#include "game/home/item_select_mode_controller.h"

namespace {

constexpr Vec2 kPictureSize{380, 250};
// Leaves a rim of 14 at the sides and the top: half the card is 204 by 178, and the picture
// reaches 190 sideways and 39 + 125 = 164 upwards.
constexpr Vec2 kPictureAt{0, 39};
constexpr Vec2 kTitleAt{0, -128};

// Someone in a card's picture, measured from its middle.
struct Actor {
  const char* rig;
  Vec2 at;
  float scale;
  const char* animation;
  std::vector<std::string> skins;
  bool facesLeft = false;
};

std::vector<Actor> CastOf(ModeGameType mode) {
  using namespace cast;
  using enum ModeGameType;
  switch (mode) {
    case Night1:
      return {{kKorrinBird, {102, -96}, 0.31f, "walk", {}, true},
              {kHider, {-50, -106}, 0.5f, "run_bird", {"Char/B0", "Bird/I0"}, true},
              {kChick, {-142, -100}, 0.36f, "idle", {"Bird/I3"}}};
    case Night2:
      return {{kTizzara, {84, -100}, 0.32f, "idle", {}, true}, {kHider, {-62, -108}, 0.48f, "idle", {"Char/B2"}, true}};
    case Night3:
      return {{kBrummockTobb, {-98, -92}, 0.3f, "idle"},
              {kHider, {34, -108}, 0.46f, "run2", {"Char/B5", "Tube/tube"}},
              {kMarlowick, {134, -102}, 0.38f, "idle1"}};
    case Night4:
      return {{kHider, {-124, -92}, 0.4f, "run3", {"Char/B9"}},
              {kHider, {-30, -100}, 0.44f, "run2", {"Char/B4"}},
              {kHider, {76, -110}, 0.5f, "run", {"Char/B0"}}};
    case Night5: return {{kWuzzel, {-108, -96}, 0.38f, "run"}, {kHider, {50, -80}, 0.48f, "run", {"Char/B6"}}};
    case Night6:
      return {{kSlowMerla, {102, -102}, 0.26f, "angry_loop", {}, true},
              {kHider, {-96, -108}, 0.44f, "pose2", {"Char/B28"}},
              {kHider, {-6, -96}, 0.4f, "pose5", {"Char/B31"}}};
    // Also what a mode without a case of its own gets, so the list is never empty.
    default: return {{kPlushko, {-116, -98}, 0.33f, "walk"}, {kHider, {116, -106}, 0.48f, "run3", {"Char/B10"}}};
  }
}

void BuildCast(Object& stage, ModeGameType mode) {
  for (const Actor& actor : CastOf(mode)) {
    // Compares the text, as == between two char pointers would compare addresses. The shadow is
    // made before its figure so that it lies underneath.
    if (actor.rig == std::string_view(cast::kHider)) cast::Shadow(stage, "shadow", {actor.at, actor.scale});
    Skeleton& figure = cast::Figure(stage, "figure", actor.rig, {actor.at, actor.scale, actor.skins, actor.animation});
    if (actor.facesLeft) figure.scale.x = -1;
  }
}

struct CardFrame {
  Button& button;
  Image& picture;
  Text& title;
};

// Without wrapping, a long title shrinks onto one line instead of breaking into two.
Text& OneLine(Text& text) {
  text.style.wrap = false;
  return text;
}

CardFrame AddFrame(Object& list, std::string name, kit::Rgb color) {
  Button& button = kit::BareButton(list, std::move(name), {.size = kModeCardSize});
  Object& face = kit::Face(button);
  kit::Plate(face, "shadow", {{0, -10}, kModeCardSize}, Color::Hex(kit::kInk, 0.4f));
  kit::Cell(face, "frame", {.size = kModeCardSize + Vec2{4, 4}}, color).patternScale = 1.2f;
  // Braces are evaluated left to right, so the picture is made before the title. Keep the name
  // titleText: CardShelf looks it up to bring the titles to one size. The title spans -182 to 90,
  // which ends 24 short of a badge starting at 156 - 42 = 114.
  return {button, kit::Picture(face, "bgImage", {}, {kPictureAt, kPictureSize}),
          OneLine(kit::Paragraph(
              face, "titleText",
              {.at = kTitleAt + Vec2{-46, 0}, .size = {272, 76}, .color = kit::kNight, .align = TextAlign::Left}))};
}

// Round, at the right end of the title.
Object& AddBadge(Object& parent, std::string name, const char* icon, kit::Rgb color) {
  Object& badge = kit::Picture(parent, std::move(name), {"ui/kit/round", {color}}, {{156, -126}, {84, 88}}).GetObject();
  kit::Icon(badge, icon, {1, 4}, 48);
  return badge;
}

void AddScores(Object& face, ItemSelectModeController& card) {
  card.dimWinLoseObj = kit::Plate(face, "dimWinLoseObj", {{-88, 134}, {188, 48}}).GetObject();
  kit::Icon(*card.dimWinLoseObj, "trophy", {-68, 0}, 38);
  // Places count from the plate's middle: trophy -87 to -49, wins -49 to 1, wilted 3 to 41, losses
  // 41 to 87, inside the half width of 94.
  card.winCountText =
      kit::Label(*card.dimWinLoseObj, "winCountText", {.at = {-24, 0}, .size = {50, 40}, .fontSize = 32});
  kit::Icon(*card.dimWinLoseObj, "wilted", {22, 0}, 38);
  card.loseCountText =
      kit::Label(*card.dimWinLoseObj, "loseCountText", {.at = {64, 0}, .size = {46, 40}, .fontSize = 32});
}

void AddLock(Object& face, ItemSelectModeController& card) {
  // The play badge, the locked look and the progress bar are siblings in this group, so each can
  // be hidden without the others.
  card.lockGroupObject = kit::Group(face, "lockGroupObject");
  card.unlockedObject = AddBadge(*card.lockGroupObject, "unlockedObject", "play", kit::kGreen);
  card.lockObject = kit::Group(*card.lockGroupObject, "lockObject");
  Object& lock = *card.lockObject;
  card.dimObj = kit::Plate(lock, "dimObj", {kPictureAt, kPictureSize}, Color::Hex(kit::kInk, 0.3f)).GetObject();
  kit::Icon(lock, "lock", {-146, 120}, 70);
  card.iconAds = AddBadge(lock, "iconAds", "film", kit::kGold);
  card.infoLockText = kit::Label(lock, "infoLockText", {.at = kPictureAt, .size = {350, 110}});

  card.progressObj =
      kit::Plate(*card.lockGroupObject, "progressObj", {{0, -50}, {card.kProgressWidth + 12, 44}}).GetObject();
  card.fillProgressImage = kit::Picture(*card.progressObj, "fillProgressImage", {"ui/kit/bar_fill", {kit::kBlue}},
                                        {{6, 0}, {card.kProgressWidth, 32}, kit::kLeft});
  // Pivoted on its left edge, the fill keeps that edge 6 inside the plate and grows to the right.
  // At full width it ends 6 short of the other end, hence the 12 added to the plate.
  card.fillProgressImage->GetObject().pivot = kit::kLeft;
  card.progressValueText = kit::Label(*card.progressObj, "progressValueText", {.size = {130, 36}, .fontSize = 28});
}

void AddPrice(Object& face, ItemSelectModeController& card) {
  card.diamondSpendPlayModeText = kit::Counter(face, "diamondSpendPlayModeText", kit::IconSprite("diamond"),
                                               {.at = {134, -126}, .size = {124, 58}});
  // Counter returns its text; the pill around it also holds the icon, so hiding the pill hides the
  // whole price.
  card.lockSpendDiamondGroupObject = card.diamondSpendPlayModeText->GetObject().Parent();
  card.iconDiamondSpendObj = card.lockSpendDiamondGroupObject->Find("icon");
}

}  // namespace

ItemSelectModeController& AddModeCard(Object& list) {
  const CardFrame frame = AddFrame(list, "modeCard", 0xfbe9c4);
  Object& root = frame.button.GetObject();
  Object& face = kit::Face(frame.button);
  auto& card = root.Add<ItemSelectModeController>();
  card.itemButton = frame.button;
  card.bgImage = frame.picture;
  card.titleText = frame.title;
  // The local frame is gone when this fires, so the handler captures the objects themselves. A
  // mode of value 3 gives the name modeCard3, which tells apart cards that all start as modeCard.
  card.onSetup.Connect(card, [&root, &picture = frame.picture.GetObject()](ModeGameType mode) {
    root.name = "modeCard" + std::to_string(static_cast<int>(mode));
    Instantiate(
        "cast", [mode](Object& stage) { BuildCast(stage, mode); }, picture);
  });
  AddLock(face, card);
  AddScores(face, card);
  AddPrice(face, card);
  // Pokes out of the card's corner by 12 to the right (216 against 204) and by 16 upwards (194
  // against 178).
  card.mostPlayerObj = kit::Icon(face, "star", {180, 158}, 72).GetObject();
  AddSway(*card.mostPlayerObj, 10, 2);
  return card;
}

Object& AddChallengeCard(Object& list, std::string name) {
  const CardFrame frame = AddFrame(list, std::move(name), 0xffd66b);
  frame.picture.sprite = "home/modes/challenge";
  frame.title.text = "Challenge";
  Object& picture = frame.picture.GetObject();
  kit::Shine(picture, {0, 6}, 250);
  kit::Icon(picture, "coins", {-122, -68}, 116);
  kit::Icon(picture, "diamonds", {122, -68}, 116);
  AddPulse(kit::Icon(picture, "trophy", {0, 0}, 180).GetObject(), 1.06f, 1.6f);
  AddBadge(kit::Face(frame.button), "badge", "play", kit::kGreen);
  return frame.button.GetObject();
}
