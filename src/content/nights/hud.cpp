/*
 * Builds the nights' HUD as a tree of interface objects and hands the parts to GamePlayMenu, which
 * is added first so that the helpers can fill in its fields. Much of the tree starts hidden and
 * waits for the game to show it. Rows and slots whose number varies are not built here: the menu
 * gets their builder functions as templates, and layout groups arrange what is made from them. The
 * stick, the action button and the item panel are open to other screens, so they take a parent and
 * know nothing of the menu.
 */
#include "content/nights/hud.h"

#include "content/cast/cast.h"
#include "content/kit/kit.h"
#include "content/meta/currency_bar.h"
#include "content/nights/pieces.h"
#include "content/services/services.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween_animation.h"
#include "engine/ui/layout_group.h"
#include "game/characters/controls/single_joystick.h"
#include "game/core/screens/ui_parts.h"
#include "game/night/hud/game_play_menu.h"

namespace nights {
namespace {

using Action = ControlButtonPlayer::TYPE_BUTTONCONTROL;

// Shared by the objectives counter and the item panel, which would cover each other if both were
// shown.
constexpr Vec2 kObjectivesAt{0, 88};
// Measured from the bottom right corner, so a negative x goes left. The cabinet, mission and
// attack buttons all stand here, and only the skill button has the second place.
constexpr Vec2 kMainButtonAt{-250, 270};
constexpr Vec2 kSecondButtonAt{-170, 520};
constexpr float kStrawCooldownSeconds = 8;
constexpr Vec2 kRankRowSize{360, 62};
constexpr float kRankRowGap = 6;

Sprite Art(const std::string& name) { return "nights/hud/" + name; }

// Returns its argument, so a part can be hidden in the same expression that builds and stores it.
Object& Hidden(Object& object) {
  object.SetActive(false);
  return object;
}

// Plays only when the rules restart it.
TweenAnimation& AddPop(Object& object, float scale) {
  // Two yoyo loops of 0.15 seconds make one swell and return, 0.3 seconds in all, and leave the
  // object at the scale it started from.
  auto& pop =
      object.Add<TweenAnimation>([scale](Object& o) { return Tween::Scale(o, scale, 0.15f).Loops(2, Loop::Yoyo); });
  pop.autoPlay = false;
  return pop;
}

// Serves both as the template of the board's rows and, called directly by AddRanking, as the
// builder of the player's own row. It starts with the picture for the others' rows.
void BuildRankRow(Object& root) {
  auto& row = root.Add<RankSlot>();
  root.SetSize(kRankRowSize);
  row.aiSlot = Art("row");
  row.playerSlot = Art("ownRow");
  row.slotImg = root.Add<Image>(row.aiSlot);
  row.txtRank = kit::Label(root, "txtRank", {.at = {-128, 2}, .size = {88, 52}, .fontSize = 40});
  row.txtName =
      kit::Label(root, "txtName", {.at = {22, 2}, .size = {200, 52}, .fontSize = 38, .align = TextAlign::Left});
  // Names are shown letter for letter, so markup in one is not acted on, and a long one does not
  // break onto a second line.
  row.txtName->style.richText = row.txtName->style.wrap = false;
  row.rankPanel = kit::Picture(root, "rankPanel", Art("crown"), {{148, 0}, {46, 40}}).GetObject();
}

void BuildTaskLine(Object& root) {
  auto& line = root.Add<TaskSlot>();
  root.SetSize({440, 48});
  // Takes its size from the root, which therefore has to be set first.
  line.txtTaskDes = kit::Label(root, "txtTaskDes", {.size = root.Size(), .fontSize = 36, .align = TextAlign::Left});
  line.tweenAnim = AddPulse(line.txtTaskDes->GetObject(), 1.06f, 0.5f);
  line.tweenAnim->autoPlay = false;
}

void AddClockAndCounter(GamePlayMenu& hud) {
  Object& clock = kit::Picture(hud.GetObject(), "clock", Art("plate"), {{0, -72}, {340, 104}, kit::kTop}).GetObject();
  kit::Icon(clock, "clock", {-140, 4}, 116);
  hud.txtTimeGame = kit::Heading(clock, "txtTimeGame", {.at = {36, 3}, .size = {226, 84}, .fontSize = 76});
  hud.txtTimeGame->style.wrap = false;

  Object& counter =
      kit::Picture(hud.GetObject(), "itemDisplayIngame", Art("plate"), {kObjectivesAt, {250, 96}, kit::kBottom})
          .GetObject();
  KeepClearOfBanner(counter);
  kit::Picture(counter, "icon", "nights/props/drop", {{-72, 2}, {64, 74}});
  hud.txtItemDisplay = kit::Heading(counter, "txtItemDisplay", {.at = {34, 3}, .size = {140, 72}, .fontSize = 60});
  // The pop scales the whole plate, so the icon and the number swell with it.
  hud.itemDisplayIngame = AddPop(HiddenDrawnAhead(counter), 1.25f);
}

// A holder at the top left whose own top left corner stays put.
Object& Corner(Object& parent, std::string name, Vec2 at, Vec2 size = {}) {
  // With the pivot in that corner, a holder whose layout group fits it to its content grows to the
  // right and down.
  Object& object = kit::Group(parent, std::move(name), {at, size, kit::kTopLeft});
  object.pivot = kit::kTopLeft;
  return object;
}

void AddPortraits(GamePlayMenu& hud) {
  hud.alivePanel = Hidden(Corner(hud.GetObject(), "alivePanel", {28, -22}));
  hud.alivePanel->Add<LayoutGroup>(LayoutGroup::Options{.spacing = {6, 0}, .fit = true});
  hud.avatarSlot_prefab = BuildAvatarSlot;
}

// The board shows the first three, and under them the player's own row.
void AddRanking(GamePlayMenu& hud) {
  // Ends halfway into the gap under the last podium row. With three rows that is 3 * (62 + 6) - 3
  // = 201: the third row ends at 198 and a fourth would start at 204, so the mask shows no sliver
  // of it.
  const float podiumHeight = RankSlot::kPodium * (kRankRowSize.y + kRankRowGap) - kRankRowGap / 2;
  hud.rankPanel = Hidden(Corner(hud.GetObject(), "rankPanel", {28, -26}));
  Object& window = Corner(*hud.rankPanel, "podium", {}, {kRankRowSize.x, podiumHeight});
  window.Add<RectMask>();
  // Grows with its rows past the window's height; the mask on the window cuts off what lies below
  // the podium.
  hud.contentRanking = Corner(window, "contentRanking", {});
  hud.contentRanking->Add<LayoutGroup>(
      LayoutGroup::Options{.columns = LayoutGroup::kColumn, .spacing = {0, kRankRowGap}, .fit = true});
  hud.rankSlot_prefab = BuildRankRow;
  // A child of the panel, not of the window, or the mask would cut it off. With three podium rows
  // it starts at -215, which is 14 below the window.
  Object& own = Corner(*hud.rankPanel, "rankPlayer", {0, -podiumHeight - 14});
  BuildRankRow(own);
  hud.rankPlayer = own.Get<RankSlot>();
}

void AddTaskPanel(GamePlayMenu& hud) {
  // The width is there for the button, which is anchored to the top right corner and so sits just
  // past the 500. The height can stay zero, since the plate in scrollTask fits itself to its
  // lines.
  hud.taskPanel = Hidden(Corner(hud.GetObject(), "taskPanel", {0, -170}, {500, 0}));
  hud.scrollTask = Corner(*hud.taskPanel, "scrollTask", {10, 0});
  hud.scrollTask->Add<Image>(Art("plate"));
  hud.scrollTask->Add<LayoutGroup>(
      LayoutGroup::Options{.columns = LayoutGroup::kColumn, .fit = true, .padding = {24, 20}});
  hud.btnTaskClick =
      kit::RoundButton(*hud.taskPanel, "btnTaskClick", {"", "left", {50, -44}, {84, 84}, kit::kTopRight});
  hud.taskslot_prefab = BuildTaskLine;
}

// Finds the picture by the name that AddActionButton gives it, so it works only on buttons made
// there. Renaming one means renaming the other.
Image& ActionIcon(const Button& button) { return *kit::Face(button).Find("actionIcon")->Get<Image>(); }

void AddControls(GamePlayMenu& hud) {
  Object& controls = kit::Cover(hud.GetObject(), "inputControl");
  KeepClearOfBanner(controls);
  controls.Add<CommonOnScreenControl>();
  hud.inputControl = controls;
  hud.joystick = AddStick(controls, "joystick");
  // These three share one place and the same keys, so they are meant to be shown one at a time.
  hud.cabinetHideBtn = AddActionButton(controls, "cabinetHideBtn", Action::CABINET);
  hud.missionButton = AddActionButton(controls, "missionButton", Action::MISSION);
  hud.attackHandBtn = AddActionButton(controls, "attackHandBtn", Action::HANDSHOOT);
  hud.iconAttack = ActionIcon(*hud.attackHandBtn);
  // The attack button is built with the wrench, like every action but the cabinet's. This table
  // holds the picture to put in iconAttack for each kind of character.
  hud.attackIcons = {{TypeCharacter::Pimbolo, Art("hand")},
                     {TypeCharacter::PlushkoMonster, cast::MonsterIcon(BossType::Plushko)},
                     {TypeCharacter::SpindraMonster, cast::MonsterIcon(BossType::Spindrella)},
                     {TypeCharacter::CubbetMonster, cast::MonsterIcon(BossType::Cubbetwick)}};

  hud.skillDrop = AddActionButton(controls, "skillDrop", Action::USESKILL);
  hud.imageDropSkill = ActionIcon(*hud.skillDrop);
  hud.iconStrawPimbo = Art("scarecrow");
  hud.iconStrawMonster = Art("claws");
  auto& skill = *hud.skillDrop->Get<ControlButtonPlayer>();
  skill.coundownOriginal = kStrawCooldownSeconds;
  // Covers the whole button and is filled like a clock face from the top. The seconds are its
  // child, so showing or hiding the panel takes them along.
  skill.countdownPanel =
      kit::Picture(skill.GetObject(), "countdownPanel", Art("cooldown"), {.size = skill.GetObject().Size()});
  skill.countdownPanel->type = Image::Type::Radial;
  skill.countdownPanel->fillOrigin = Image::Side::Top;
  skill.txtTimeCountdown =
      kit::Heading(Hidden(skill.countdownPanel->GetObject()), "txtTimeCountdown", {.size = {120, 100}});

  // These two are children of the HUD itself, not of inputControl, so hiding the controls leaves
  // them in place.
  hud.settingButton = AddLevelGear(hud.GetObject());
  hud.boosterShopButton = kit::RoundButton(hud.GetObject(), "boosterShopButton",
                                           {"", "", {-226, -80}, {116, 116}, kit::kTopRight, kit::kGold});
  kit::Picture(kit::Face(*hud.boosterShopButton), "icon", Art("potion"), {{0, 6}, {72, 82}});
}

void AddRaceTalk(GamePlayMenu& hud) {
  Object& root = hud.GetObject();
  hud.dimTutorial = Hidden(kit::Blocker(root, "dimTutorial", 0.45f));
  hud.grobbelSkeleton = cast::Figure(root, "grobbelSkeleton", cast::kGrobbel, {.at = {-520, -440}, .scale = 1.1f});
  Hidden(hud.grobbelSkeleton->GetObject());
  // SpeechBubble hands back the words, so the bubble round them is their parent. That is what gets
  // hidden and returned; hiding the words alone would leave an empty bubble.
  const auto bubble = [&](const char* name, const char* words) -> Object& {
    const kit::TextOptions options{.text = words, .at = {170, 90}, .size = {960, 240}, .fontSize = 56};
    return Hidden(*kit::SpeechBubble(root, name, options, 0.12f).GetObject().Parent());
  };
  // The four gates are fixed in this text, while AddRace makes one for each gap in the map, so a
  // race map with another number needs other words.
  hud.talkBaby1Obj = bubble(
      "talkBaby1Obj",
      "A race, little ones! Four gates stand between you and the way out, and each opens and shuts by the clock.");
  hud.talkBaby2Obj =
      bubble("talkBaby2Obj", "Watch the clocks on the gates, keep moving while you wait, and be first over the line!");
}

void AddRoleChoice(GamePlayMenu& hud) {
  hud.chooseCharacterPopup = kit::Blocker(hud.GetObject(), "chooseCharacterPopup", 0.7f);
  Object& panel = kit::Panel(Hidden(*hud.chooseCharacterPopup), "panel", {.size = {1100, 780}}).GetObject();
  kit::Ribbon(panel, "title", {.text = "HIDE OR HUNT?", .at = {0, 370}});
  hud.characterPimbo = cast::Figure(panel, "characterPimbo", cast::kHider, {.at = {-250, -130}, .skins = {"Char/B0"}});
  // A negative x scale mirrors the monster, apart from the 0.7 that sets its size.
  cast::Figure(panel, "monster", cast::kPlushko, {.at = {250, -130}, .scale = 0.7f}).scale.x = -1;
  hud.btnChoosePimbo = kit::TextButton(panel, "btnChoosePimbo", {.label = "HIDE", .at = {-250, -250}});
  hud.btnChoosePlushkoMonster =
      kit::TextButton(panel, "btnChoosePlushkoMonster", {.label = "HUNT", .at = {250, -250}, .color = kit::kPurple});
}

}  // namespace

void BuildAvatarSlot(Object& root) {
  auto& slot = root.Add<AvatarSlotController>();
  root.SetSize({100, 100});
  slot.alive = Art("alive");
  slot.unalive = Art("unalive");
  slot.border = root.Add<Image>(slot.alive);
  slot.avatar = kit::Picture(root, "avatar", cast::SkinIcon(0), {{0, 3}, {80, 80}});
  slot.xIconObj = Hidden(kit::Picture(root, "xIconObj", Art("cross"), {.size = {66, 66}}).GetObject());
  slot.txtItemCollectValue =
      kit::Label(root, "txtItemCollectValue", {.at = {28, -42}, .size = {64, 36}, .fontSize = 28});
  slot.dotween = AddPop(root, 1.35f);
}

// The icon's size is read from the slot component, so that has to be added before the icon.
void BuildItemSlot(Object& root) {
  auto& slot = root.Add<SlotItemsIngame>();
  root.SetSize({88, 88});
  root.Add<Image>(Art("socket"));
  slot.icon = kit::Picture(root, "icon", cast::ChickIcon(0), {.size = slot.sizeOriginal});
  slot.checkDone = Hidden(kit::Icon(root, "check", {14, -12}, 66).GetObject());
}

SingleJoystick& AddStick(Object& parent, std::string name) {
  Object& stick = kit::Joystick(parent, std::move(name));
  // A thumb that lands beside the stick still takes it.
  Object& surround = kit::Group(stick, "surround", {.size = {760, 760}});
  // An empty graphic draws nothing; it is here to take the touches over its 760 by 760 area.
  surround.Add<EmptyGraphic>().blocksInput = true;
  return stick.Add<SingleJoystick>();
}

// The action decides everything that differs: USESKILL gets the smaller purple button in the
// second place with its own keys, and the rest the large green one. The icon scales with the
// button: 220 * 0.74 is about 163 for the cabinet, 170 * 0.62 about 105 for the skill.
Button& AddActionButton(Object& parent, std::string name, Action action) {
  const bool isSkill = action == Action::USESKILL;
  const Vec2 size = isSkill ? Vec2{170, 170} : Vec2{220, 220};
  Button& button = kit::RoundButton(parent, std::move(name),
                                    {"", "", isSkill ? kSecondButtonAt : kMainButtonAt, size, kit::kBottomRight,
                                     isSkill ? kit::kPurple : kit::kGreen});
  const Sprite icon = action == Action::CABINET ? Sprite("nights/props/cabinetShut") : Art("wrench");
  kit::Picture(kit::Face(button), "actionIcon", icon, {{0, 10}, size * (action == Action::CABINET ? 0.74f : 0.62f)});
  Object& object = HiddenDrawnAhead(button.GetObject());
  object.Add<KeyShortcut>(isSkill ? std::vector<std::string>{"Q", "Left Shift"}
                                  : std::vector<std::string>{"Space", "E"});
  auto& control = object.Add<ControlButtonPlayer>();
  control.type_buttoncontrol = action;
  // Looked up rather than added, as the scaler is expected to come with the round button.
  control.buttonScale = object.Get<ButtonScaler>();
  return button;
}

Object& AddItemPanel(Object& parent, std::string name) {
  Object& panel = HiddenDrawnAhead(kit::Group(parent, std::move(name), {kObjectivesAt, {}, kit::kBottom}));
  // Enlarges the slots too, so one of 88 shows at about 106.
  panel.SetLocalScale(1.2f);
  KeepClearOfBanner(panel);
  panel.Add<Image>(Art("plate"));
  panel.Add<LayoutGroup>(LayoutGroup::Options{.spacing = {6, 0}, .fit = true, .padding = {16, 14}});
  return panel;
}

void BuildHud(Object& root) {
  auto& hud = root.Add<GamePlayMenu>();
  AddControls(hud);
  AddClockAndCounter(hud);
  hud.ItemCollectPanel = AddItemPanel(root, "ItemCollectPanel");
  hud.slotItem_prefab = BuildItemSlot;
  AddPortraits(hud);
  AddRanking(hud);
  AddTaskPanel(hud);
  AddRaceTalk(hud);
  AddRoleChoice(hud);
}

}  // namespace nights
