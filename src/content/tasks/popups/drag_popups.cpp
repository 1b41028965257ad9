// The tasks in which something is dragged to its place: wires, crates, tape, a card and the washing.
#include "content/tasks/popups/machine.h"
#include "content/tasks/popups/task_popups.h"
#include "engine/render/line_renderer.h"
#include "game/tasks/popups/beverage_task.h"
#include "game/tasks/popups/box_tasks.h"
#include "game/tasks/popups/washing_task.h"
#include "game/tasks/popups/wiring_task.h"

using namespace machine;

namespace {

// The picture takes input itself, because the callers put their drag controllers on the returned
// object or hand it to the task as the thing to be dragged.
Object& Piece(Object& parent, std::string name, const Sprite& sprite, Vec2 at) {
  Image& piece = kit::Picture(parent, std::move(name), sprite, {at});
  piece.blocksInput = true;
  return piece.GetObject();
}

struct Wire {
  const char* name;
  kit::Rgb color;
  // The socket's row on the right; the cable's row on the left is the wire's index in the table.
  int plugRow;
};

// Spreads four rows evenly around the middle, 116 apart: rows 0 to 3 lie at 174, 58, -58 and -174.
float WireHeight(int row) { return (1.5f - row) * 116; }

// Builds both ends of one wire, in two groups, and links them through the controller on the loose
// end. The gold wire, at index 1 with plugRow 0, has its cable at height 58 and its socket at 174.
void AddWire(WireManager& task, Object& sockets, Object& cables, const Wire& wire, int row) {
  Object& outlet = kit::Group(sockets, wire.name, {{330, WireHeight(wire.plugRow)}});
  Put(outlet, Art("socket", wire.color), {30, 0});
  // Plugs and cables are pushed once per call, so the same index in `plugs` and `wireObj` means
  // the same colour, whatever the rows.
  task.plugs.push_back(kit::Group(outlet, "plug", {.size = {100, 80}}));
  Put(outlet, Part("lamp"), {150, 0}, 0.8f).color = Color::Hex(kSteel);

  Object& cable = kit::Group(cables, wire.name, {{-450, WireHeight(row)}});
  task.wireObj.push_back(cable);
  Object& line = kit::Group(cable, "line");
  auto& renderer = line.Add<LineRenderer>(24);
  renderer.color = Color::Hex(wire.color);
  renderer.outline = 6;
  kit::Cell(cable, "clamp", {{-20, 0}, {64, 76}}, kSteel);
  Object& end = Piece(cable, "end", Art("plug", wire.color), {170, 0});
  auto& controller = end.Add<WireController>();
  controller.manager = task;
  controller.lir = line.Add<LineControl>();
  // Takes the resting position of the end now, before it can be dragged, and belongs to the cable
  // so that it stays there.
  controller.startPointWire = kit::Group(cable, "startPointWire", {end.LocalPosition()});
  // Ordered from the clamp to the plug. The first two points stay with the cable, while the neck
  // is a child of the end and moves with it. At rest they lie at 0, 50, 90 and 170 along the
  // cable.
  controller.points = {cable, kit::Group(cable, "bend", {{50, 0}}), kit::Group(end, "neck", {{-80, 0}}), end};
  controller.wireIn = Put(end, Art("spark"), {86, 0}).GetObject();
  // The time differs by row, from 0.4 to 0.61, so the sparks do not beat together.
  AddPulse(*controller.wireIn, 1.3f, 0.4f + row * 0.07f);
  // Has the same place and scale as the steel lamp above, so it reads as that lamp lighting up.
  controller.lightOn = Put(outlet, Part("lit"), {150, 0}, 0.8f).GetObject();
  controller.lightOn->SetActive(false);
}

void BuildWiring(Object& root) {
  // The plug rows must use each of 0 to 3 once, or two sockets would land on the same spot.
  constexpr Wire kWires[] = {
      {"red", kit::kRed, 2}, {"gold", kit::kGold, 0}, {"blue", kit::kBlue, 3}, {"white", kEnamel, 1}};
  auto& task = root.Add<WireManager>();
  Object& stage = FrameTask(task, "MEND THE WIRES", "Drag each plug to the socket of its colour.");
  Object& box = Casing(stage, {0, -2}, {1110, 570}, kCopper);
  Inset(box, {-34, 4}, {930, 490});
  Put(box, Art("spark"), {0, 4}, 4).color.a = 0.08f;
  Object& sockets = kit::Group(box, "sockets", {{0, 4}});
  Object& cables = kit::Group(box, "cables", {{0, 4}});
  for (int row = 0; row < std::ssize(kWires); ++row) AddWire(task, sockets, cables, kWires[row], row);
}

void BuildPutBox(Object& root) {
  const Sprite labels[] = {Part("sun"), Part("drop"), Part("leaf", kit::kGreen)};
  auto& task = root.Add<PutBoxManager>();
  Object& stage = FrameTask(task, "STACK THE SHELVES", "Drag each box to the place with its sign.");
  Inset(Casing(stage, {-130, -2}, {800, 570}, kWood), {0, 4}, {700, 520}, 0x4a2f2a);
  Object& rack = kit::Group(stage, "rack", {{-56, -44}});
  // Everything on the rack is laid out in its own larger units: a crate at x = 1000 is 550 stage
  // units from the rack's origin.
  rack.SetLocalScale(0.55f);
  // The index ties things together: mark i shows sign i here, and the crate with boxIndex i
  // carries the same sign below. Adding a label needs a shelf height and a pile place too.
  for (size_t i = 0; i < std::size(labels); ++i) {
    kit::Picture(rack, "shelf", Part("plank"), {{-135, PutBoxManager::kShelfHeights[i] - 40}, {1290, 60}});
    Image& mark = Put(rack, Art("pad"));
    task.listProgress.push_back(mark);
    Put(Put(mark.GetObject(), Art("ghost"), PutBoxManager::kAboveMark).GetObject(), labels[i], {}, 1.4f);
  }
  // Two crates side by side and a third resting across them.
  constexpr Vec2 kPile[] = {{745, -335}, {1000, -335}, {870, -135}};
  for (int i = 0; i < std::ssize(labels); ++i) {
    Object& crate = Piece(rack, "box" + std::to_string(i), Art("crate"), kPile[i]);
    Put(crate, labels[i], {0, -26}, 1.15f);
    auto& box = crate.Add<BoxItemTaskController>();
    box.popup = task;
    box.boxIndex = i;
    task.listBox.push_back(box);
  }
}

void BuildCloseBox(Object& root) {
  constexpr Vec2 kCarton{-170, -60};
  auto& task = root.Add<CloseBoxManager>();
  Object& stage = FrameTask(task, "PACK THE BULBS", "Tap the flaps shut, then drag the tape onto the box.");
  Pin(stage, Part("flower", kPink), {510, kBench});
  Put(stage, Art("carton"), kCarton);
  // The side is -1 for left and 1 for right. The art is used as drawn on the left and mirrored on
  // the right by the negative scale.
  for (const float side : {-1.f, 1.f}) {
    Button& flap =
        PictureButton(stage, side < 0 ? "leftFlap" : "rightFlap", Art("flapOpen"), kCarton + Vec2{side * 284, 0});
    flap.GetObject().SetLocalScale({-side, 1});
    // Open and shut flaps are pushed in pairs, so index 0 is the left flap in both lists and index
    // 1 the right.
    task.listLidOpen.push_back(flap);
    Object& shut = Put(stage, Art("flapShut"), kCarton + Vec2{side * 105, 0}).GetObject();
    shut.SetLocalScale({-side, 1});
    // The label is mirrored along with its flap, so its offset of -18 becomes 18 on the right.
    Put(kit::Cell(shut, "label", {{-18, 80}, {110, 130}}, kit::kCream).GetObject(), Part(side < 0 ? "sun" : "drop"),
        {0, 4}, 0.9f);
    shut.SetActive(false);
    task.listLidClose.push_back(shut);
  }
  // The faint strip, the finished strip and the target share the carton's centre, so the hint
  // shows exactly where the tape will lie. Both strips start hidden.
  Image& zone = Put(stage, Art("tapeStrip"), kCarton);
  zone.color.a = 0.35f;
  task.zoneTapeLine = zone.GetObject();
  AddPulse(*task.zoneTapeLine, 1.06f, 0.7f);
  task.zoneTapeLine->SetActive(false);
  task.tapeLine = Put(stage, Art("tapeStrip"), kCarton).GetObject();
  task.tapeLine->SetActive(false);
  task.targetPos = kit::Group(stage, "targetPos", {kCarton});
  task.tapeButton = Piece(stage, "tapeButton", Art("tapeRoll"), {330, kBench + 92});
  task.tapeButton->Add<TapeController>().popup = task;
}

void AddDrinks(BeverageTaskPopup& task, Object& stage) {
  constexpr kit::Rgb kDrinks[] = {kit::kRed, kit::kLime, kit::kGold, 0xb08be8, kit::kBlue};
  Object& cabinet = Casing(stage, {-260, -2}, {590, 570}, kit::kRed);
  Inset(cabinet, {0, 6}, {490, 490}, 0x24506a);
  // Holds the bottles alone; the shelves go to the cabinet, so a walk over these children meets
  // nothing else.
  task.bottlePar = kit::Group(cabinet, "bottlePar");
  for (int row = 0; row < 2; ++row) {
    const float y = 164 - row * 166.f;
    kit::Picture(cabinet, "shelf", Part("plank"), {{0, y - 78}, {486, 24}}).patternScale = 0.5f;
    for (int i = 0; i < std::ssize(kDrinks); ++i) {
      // The second row starts two colours later: the indices run 0 1 2 3 4 above and 2 3 4 0 1
      // below, so no bottle stands under one of its own colour.
      Put(*task.bottlePar, Art("bottle", kDrinks[(i + row * 2) % std::size(kDrinks)]), {(i - 2) * 92.f, y});
    }
  }
  Inset(cabinet, {0, -168}, {470, 128});
  task.fakeBottlePos = kit::Group(cabinet, "fakeBottlePos");
  task.bottleFallPos = kit::Group(cabinet, "bottleFallPos", {{0, -166}});
  kit::Cell(cabinet, "flap", {{0, -218}, {490, 56}}, kSteel);
}

void BuildBeverage(Object& root) {
  auto& task = root.Add<BeverageTaskPopup>();
  Object& stage = FrameTask(task, "BUY SOME PLANT FOOD", "Swipe the card all the way down.");
  AddDrinks(task, stage);
  Object& reader = Casing(stage, {306, -2}, {500, 570}, kSteel);
  task.notiTxt = Display(reader, "notiTxt", "", {0, 200}, {400, 96}, 38);
  task.notiTxt->style.wrap = false;
  for (int i = 0; i < 6; ++i) {
    // The division is done on integers, giving two columns and three rows: key 5 lands at -124,
    // -194 and is the green one.
    kit::Cell(reader, "key", {{-186 + i % 2 * 62.f, -70 - i / 2 * 62.f}, {58, 58}}, i == 5 ? kit::kLime : kEnamel);
  }
  // The same object as `notiTxt`, so switching one on or off switches the other.
  task.completeTxt = task.notiTxt->GetObject();
  task.warning = kit::Icon(reader, "cross", {-150, 60}, 110).GetObject();
  kit::Picture(reader, "slot", Part("slot"), {{-56, -56}, {44, 380}});
  DownArrows(reader, {160, -40});
  // Start and end differ only in height, which makes the swipe a straight drop of 196.
  task.cardStartPos = kit::Group(reader, "cardStartPos", {{10, 46}});
  task.cardEndPos = kit::Group(reader, "cardEndPos", {{10, -150}});
  // The card's place is read from the start marker, so moving the marker moves both.
  task.card = Piece(reader, "card", Art("card"), task.cardStartPos->LocalPosition()).Add<BeverageCardItem>();
  task.card->popup = task;
}

// Gives a button its click handler and a glow that shows only while its step is the next one,
// which leads the player through the steps in order.
void AddWasherButton(WashingMachineManager& task, Button& button, WashingMachineManager::Step step,
                     void (WashingMachineManager::*click)()) {
  button.onClick.Connect(&task, click);
  Object& glow = kit::Outline(kit::Face(button), "glow", kit::kGold).GetObject();
  AddPulse(glow, 1.08f, 0.6f);
  // The task and the glow are references to scene objects that stay after this call; `step` is a
  // parameter that ends with it, so it is copied.
  EveryFrame(button.GetObject(), [&task, &glow, step] { glow.SetActive(task.NextStep() == step); });
}

void AddWasherControls(WashingMachineManager& task, Object& washer) {
  using Step = WashingMachineManager::Step;
  task.waterLevelText = Display(washer, "waterLevelText", "- - -", {296, 130}, {170, 84}, 38);
  Button& water = kit::TextButton(washer, "waterButton", {.at = {140, 130}, .size = {124, 104}, .color = kit::kCream});
  Put(kit::Face(water), Part("drop"), {0, 8}, 0.85f);
  AddWasherButton(task, water, Step::Water, &WashingMachineManager::OnClidkWateraBTN);
  task.timeSetText = Display(washer, "timeSetText", "- - -", {296, 4}, {170, 84}, 38);
  Button& time = kit::TextButton(washer, "timeButton", {"", "clock", {140, 4}, {124, 104}, kit::kCenter, kit::kCream});
  AddWasherButton(task, time, Step::Time, &WashingMachineManager::OnClidkTimeraBTN);
  Button& start = kit::TextButton(washer, "startButton", {"START", "", {230, -130}, {300, 112}});
  AddWasherButton(task, start, Step::Start, &WashingMachineManager::OnlickStartBTN);
  task.powerImage = Put(washer, Part("lamp"), {30, 170}, 0.6f);
  // Stored for the manager as the lit counterpart of the lamp placed above.
  task.buttonDown = Part("lit");
}

void BuildWashingMachine(Object& root) {
  constexpr Vec2 kDrum{-10, -56};
  auto& task = root.Add<WashingMachineManager>();
  Object& stage = FrameTask(task, "WASH THE APRONS", "Load it, shut it, then press water, time and START.");
  task.notifyText = Display(stage, "notifyText", "", {150, 226}, {760, 84});
  // The casing is centred at 150 and the drum at -10, so the drum lies 160 left of the casing's
  // middle, clear of the controls on its right half.
  AddWasherControls(task, Casing(stage, {150, -56}, {850, 462}, kEnamel));
  Put(stage, Art("drum"), kDrum);
  Object& load = Put(stage, Art("clothes"), kDrum - Vec2{0, 16}, 0.85f).GetObject();
  // The load in the drum is shown exactly while `clothesActive` is false, so it needs no switching
  // by hand when that flag changes.
  EveryFrame(stage, [&task, &load] { load.SetActive(!task.clothesActive); });
  task.zone = kit::Group(stage, "Zone", {kDrum, {60, 60}});
  task.shutDoor = PictureButton(stage, "shutDoor", Art("door"), kDrum);
  task.openDoor = PictureButton(stage, "openDoor", Art("door"), kDrum - Vec2{216, 0});
  // The shut door's art serves for the open one too: mirrored and squeezed to 0.4 of its width, it
  // looks swung out to the left.
  task.openDoor->GetObject().SetLocalScale({-0.4f, 1});
  for (const Ref<Button>& door : {task.shutDoor, task.openDoor}) {
    // Both doors call the same handler, which therefore has to tell from the task's own state
    // whether to open or close.
    door->onClick.Connect(&task, &WashingMachineManager::OnClickOpenOrCloseDoor);
  }
  Put(stage, Art("basket"), {-446, kBench + 60}, 0.95f);
  task.clothesRct = Piece(stage, "clothesRct", Art("clothes"), {-446, kBench + 180});
  task.clothesRct->Add<ClothesItem>().machine = task;
}

}  // namespace

// Ties each screen name to its builder. A new drag task needs its builder added here to be found
// by name.
void RegisterDragTasks() {
  auto& screens = PerRun<CanvasPrefTable>();
  screens.Add(eUIName::WiringTask, eUIType::Popup, BuildWiring);
  screens.Add(eUIName::PutBox, eUIType::Popup, BuildPutBox);
  screens.Add(eUIName::CloseBox, eUIType::Popup, BuildCloseBox);
  screens.Add(eUIName::BeverageTaskPopup, eUIType::Popup, BuildBeverage);
  screens.Add(eUIName::WashingMachinePopup, eUIType::Popup, BuildWashingMachine);
}
