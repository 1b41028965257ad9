// The tasks with a handle to pull, hold or slide: the hopper, the belt, the router, the gramophone and the tree.
#include "content/cast/cast.h"
#include "content/tasks/popups/machine.h"
#include "content/tasks/popups/task_popups.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/time.h"
#include "engine/ui/slider.h"
#include "game/core/pooling/pooling_table.h"
#include "game/tasks/popups/hold_tasks.h"
#include "game/tasks/popups/lever_tasks.h"
#include "game/tasks/popups/value_tasks.h"

using namespace machine;

namespace {

// Builds the lever that the hopper and the belt share. It fills in the parts the LeverTask works
// with, and the lamp then follows Switched() every frame, so the callers need only react to that
// same state.
void AddLever(LeverTask& task, Object& stage) {
  // Half of the lever's way: the knob starts at 130 and the goal `pos` is at -130, so the travel
  // is 260. The slot is 50 longer, leaving 25 beyond each end.
  constexpr float kThrow = 130;
  Object& box = Casing(stage, {410, -22}, {290, 530}, kSteel);
  Put(box, Part("lamp"), {0, 205}, 0.8f).color = Color::Hex(kit::kRed);
  Object& running = Put(box, Part("lit"), {0, 205}, 0.8f).GetObject();
  EveryFrame(box, [&task, &running] { running.SetActive(task.Switched()); });

  Object& lever = kit::Group(box, "switchBtn", {{0, -30}, {240, 380}});
  // The group has no picture of its own, so this gives the button an area that takes input.
  lever.Add<EmptyGraphic>().blocksInput = true;
  task.switchBtn = lever.Add<Button>();
  kit::Picture(lever, "slot", Part("slot"), {.size = {60, kThrow * 2 + 50}});
  DownArrows(lever, {-86, 10});
  DownArrows(lever, {86, 10});
  task.switch1 = Put(lever, Part("leverArm")).GetObject();
  task.pos = kit::Group(lever, "pos", {{0, -kThrow}});
  task.switch2 = kit::Group(lever, "switch2", {{0, kThrow}});
  Image& grip = kit::Picture(*task.switch2, "knob", Part("grip"), {.size = {190, 130}});
  grip.blocksInput = true;
  task.knob = grip.GetObject().Add<SwitchController>();
  task.knob->popup = task;
  task.knob->switchFake2 = kit::Group(lever, "switchFake2");
  task.knob->travel = kThrow * 2;
}

// Builds one pooled leaf. The list holds four coloured sprites for the task to choose from, and
// the plain leaf is only the first picture.
void BuildLeaf(Object& root) {
  auto& leaf = root.Add<LeavesEmptyGarbageTask>();
  leaf.leavesImg = Put(root, Part("leaf"), {}, 1.7f);
  for (const kit::Rgb color : {0xe8a33du, 0xd0694au, 0xffd66bu, 0x9fc653u}) {
    leaf.listLeavesSprite.push_back(Part("leaf", color));
  }
}

void BuildGarbage(Object& root) {
  auto& task = root.Add<EmptyGarbageTaskPopup>();
  Object& stage = FrameTask(task, "EMPTY THE LEAVES", "Pull the lever down.");
  Object& window = kit::Cover(stage, "window");
  // Cuts off whatever leaves the window.
  window.Add<RectMask>();
  Object& hopper = kit::Group(window, "content", {{-170, 0}});
  task.content = hopper;
  Put(hopper, Art("hopperBack"));
  // Added between the back and the front of the hopper, so that leaves under it appear to lie
  // inside.
  task.leavesPosPar = kit::Group(hopper, "leavesPosPar");
  for (int i = 0; i < 14; ++i) {
    const int row = i / 5;
    // Rows hold 5, 5 and 4 anchors. The integer division `row / 2` is 1 only for the last row,
    // which moves it half a step to centre its four: anchor 13 gets x = (3 - 2 + 0.5) * 78 = 117
    // and y = 144 - 90 + 20 = 74.
    kit::Group(*task.leavesPosPar, "anchor", {{(i % 5 - 2 + row / 2 * 0.5f) * 78, row * 72.f - 90 + i % 2 * 20}});
  }
  Put(hopper, Art("hopper"));
  Pin(stage, Part("fern"), {-510, kBench}, 0.9f);
  AddLever(task, stage);
}

void BuildConveyor(Object& root) {
  constexpr float kPitch = 190;
  constexpr kit::Rgb kBlooms[] = {kPink, kit::kGold, kit::kBlue, kit::kRed, kit::kCream};
  auto& task = root.Add<ConveyorBeltPopup>();
  Object& stage = FrameTask(task, "START THE POTTING BELT", "Pull the lever down.");
  Object& works = kit::Group(stage, "content", {{-160, 0}});
  task.content = works;
  for (const float x : {-280.f, 280.f}) Casing(works, {x, -220}, {130, 136}, kWood);
  // The mask is 684 wide while the loop of five pots is 950 long, so a pot jumps from the right
  // end to the left 133 units outside the visible part.
  Object& line = kit::Group(works, "line", {{-30, -4}, {kPitch * 3.6f, 260}});
  line.Add<RectMask>();
  std::vector<Ref<Object>> pots, wheels;
  for (const kit::Rgb color : kBlooms) pots.push_back(Pin(line, Part("flower", color), {}, 0.9f));
  Put(works, Art("funnel"), {-280, 200}, 0.9f);
  Object& housing = Casing(works, {-290, 0}, {220, 280}, kTeal);
  wheels.push_back(Put(housing, Part("gear", kit::kGold), {-14, 34}).GetObject());
  wheels.push_back(Put(housing, Part("gear", kEnamel), {30, -54}, 0.6f).GetObject());
  Casing(works, {330, 0}, {140, 280}, kTeal);
  Object& belt = kit::Picture(works, "belt", Art("belt"), {{0, -166}, {800, 110}}).GetObject();
  for (int i = 0; i < 6; ++i)
    wheels.push_back(Put(belt, Part("gear", kit::kGold), {(i - 2.5f) * 138, 0}, 0.55f).GetObject());
  // The vectors are copied because the locals end with this function. `travelled` lives in the
  // callback and keeps its value between frames, which is why the callback is mutable.
  EveryFrame(works, [&task, pots, wheels, travelled = 0.f]() mutable {
    // Scaled by the frame's time, so the belt runs at the same speed at any frame rate, and it
    // stays still until the lever is pulled.
    if (task.Switched()) travelled += Time::Delta() * 300;
    const float length = kPitch * pots.size();
    for (size_t i = 0; i < pots.size(); ++i) {
      // Runs even at a standstill, because this is what first spreads the pots out. With 800
      // travelled, pot 1 is at 990, which wraps to 40 and so to x = -435.
      pots[i]->SetLocalPosition({std::fmod(travelled + i * kPitch, length) - length / 2, -110});
    }
    for (const Ref<Object>& wheel : wheels) wheel->SetLocalRotation(-travelled);
  });
  AddLever(task, stage);
}

// Connects both halves of a hold: without the release, the task would never learn that the finger
// has left. The hint hand is a child of the control and so moves along with it.
void BindHold(HoldTask& task, Button& control, Vec2 handAt) {
  control.onPress.Connect(&task, &HoldTask::MouseDown);
  control.onRelease.Connect(&task, &HoldTask::MouseUp);
  task.hand = cast::Figure(control.GetObject(), "hand", cast::kHintHand, {.at = handAt, .scale = 0.8f});
}

void BuildWifi(Object& root) {
  auto& task = root.Add<WifiManager>();
  Object& stage = FrameTask(task, "REBOOT THE WIFI", "Hold the button until all three bars are green.");
  task.maxTimeHoldInButton = 3;
  Pin(stage, Art("aerial"), {-360, 10}).SetLocalRotation(12);
  Pin(stage, Art("aerial"), {360, 10}).SetLocalRotation(-12);
  task.vach1Image = Put(stage, Art("signal1"), {0, 160}, 0.9f);
  task.vach2Image = Put(stage, Art("signal2"), {0, 160}, 0.9f);
  task.vach3Image = Put(stage, Art("signal3"), {0, 160}, 0.9f);
  Object& router = Casing(stage, {0, -122}, {940, 330}, kEnamel);
  task.infoMissionText = Display(router, "infoMissionText", "", {-140, 56}, {540, 110});
  task.infoMissionText->color = {};
  // The track is 32 wider than the full bar and the bar starts 16 in, which leaves an equal margin
  // at both ends when it is full.
  Object& track = Inset(router, {-140, -66}, {WifiManager::kBarWidth + 32, 64});
  Image& bar = kit::Picture(track, "pointerTranslate", {}, {{16, 0}, {0, 32}, kit::kLeft});
  bar.color = Color::Hex(kit::kLime);
  task.pointerTranslate = bar.GetObject();
  // The bar starts with no width; pinned by its left edge, it grows to the right only.
  task.pointerTranslate->pivot = kit::kLeft;
  for (const float x : {-370.f, 90.f}) Put(router, Part("lamp"), {x, -66}, 0.6f).color = Color::Hex(kit::kGold);

  task.buttonOff = Part("push");
  Button& button = PictureButton(router, "holdButton", task.buttonOff, {290, 6});
  task.buttonImage = button.GetObject().GetInChildren<Image>();
  // A second listener beside the MouseDown that BindHold connects. It only shows the pressed
  // picture; the resting one is kept in `buttonOff`.
  button.onPress.Connect(&task, [&task] { task.buttonImage->sprite = Part("pushed"); });
  BindHold(task, button, {30, -24});
}

void BuildGramophone(Object& root) {
  auto& task = root.Add<CharcoalDiscManager>();
  Object& stage = FrameTask(task, "PLAY TO THE PLANTS", "Hold the arm down until the tune is over.");
  task.maxTimeRepare = 2;
  Put(stage, Art("horn"), {-390, 0});
  Object& deck = kit::Group(Casing(stage, {150, -4}, {780, 566}, kWood), "deck", {{-10, -70}});
  deck.SetLocalScale(0.9f);
  task.pointerRotate = Put(deck, Art("disc"), {-70, 84}).GetObject();
  // The resting place comes from the task's own constant, so the picture and the task's movement
  // agree on it.
  Button& arm = PictureButton(deck, "holdButton", Art("toneArm"), CharcoalDiscManager::kLeverAtRest);
  arm.GetObject().SetSize({240, 460});
  task.leverRotate = arm.GetObject();
  Object& notes = kit::Group(stage, "notes", {{-400, 210}});
  // The three notes bob with different times, so they do not move as one.
  AddBob(Put(notes, Part("note", kit::kGold), {-90, 10}).GetObject(), {-10, 40}, 0.7f);
  AddBob(Put(notes, Part("note", kit::kLime), {10, 30}).GetObject(), {0, 40}, 0.9f);
  AddBob(Put(notes, Part("note", kPink), {100, 10}).GetObject(), {10, 40}, 0.6f);
  // The notes show while the arm is turned at all. The comparison is exact, so the arm must come
  // back to precisely 0 for them to vanish.
  EveryFrame(deck, [&task, &notes] { notes.SetActive(task.leverRotate->LocalRotation() != 0); });
  BindHold(task, arm, {-4, -96});
}

// Adds the next slider, placed by how many there are already: four calls give x = -240, -80, 80
// and 240, which is centred only for four. The lining, mark and slider lists grow together, so one
// index means one column.
void AddSlider(MonitorTreeManager& task, Object& panel, const Sprite& icon, kit::Rgb color) {
  constexpr float kLength = MonitorTreeManager::kHighestValue;
  const int index = static_cast<int>(task.listSlide.size());
  Object& column = kit::Group(panel, "slider" + std::to_string(index), {{(index - 1.5f) * 160, 40}, {150, kLength}});
  // Lets the whole column take the pointer, not just the thumb.
  column.Add<EmptyGraphic>().blocksInput = true;
  Put(column, icon, {0, -kLength / 2 - 66}, 0.9f);
  task.listLiningColorImage.push_back(kit::Picture(column, "lining", Art("lining"), {.size = {44, kLength + 44}}));
  task.listProgressNeededImage.push_back(kit::Picture(column, "mark", Art("mark"), {.anchor = kit::kBottom}));
  auto& slider = column.Add<Slider>();
  slider.vertical = true;
  // The highest value equals the column's height, so one step of value is one unit of height.
  slider.maxValue = kLength;
  Image& thumb = Put(column, Art("thumb", color));
  thumb.blocksInput = true;
  slider.handle = thumb.GetObject();
  task.listSlide.push_back(slider);
}

void BuildMonitorTree(Object& root) {
  auto& task = root.Add<MonitorTreeManager>();
  Object& stage = FrameTask(task, "TEND THE TREE", "Slide each handle to its arrows.");
  Object& tree = Pin(stage, Art("tree"), {-350, -196});
  tree.SetLocalScale(0.5f);
  EveryFrame(tree, [&task, &tree] {
    // The tree eases towards its size by at most 1 per second: a progress of 2 aims at 0.8. It
    // starts at 0.5, a little under the 0.55 for no progress.
    tree.SetLocalScale(MoveTowards(tree.LocalScale().x, 0.55f + task.ProgressNumber() * 0.125f, Time::Delta()));
  });
  Put(stage, Art("bell"), {-350, -8});
  Object& panel = kit::Group(Casing(stage, {210, -2}, {660, 570}, kTeal), "panel", {{0, 6}});
  panel.SetLocalScale(0.86f);
  // The order of these calls fixes each slider's index and place.
  AddSlider(task, panel, Part("sun"), kit::kGold);
  AddSlider(task, panel, Part("drop"), kit::kBlue);
  AddSlider(task, panel, Part("leaf", kit::kLime), kit::kRed);
  AddSlider(task, panel, Part("cloud"), 0xb08be8);
}

}  // namespace

void RegisterHandleTasks() {
  auto& screens = PerRun<CanvasPrefTable>();
  screens.Add(eUIName::EmptyGarbageTaskPopup, eUIType::Popup, BuildGarbage);
  screens.Add(eUIName::ConveyorBeltTaskPopup, eUIType::Popup, BuildConveyor);
  screens.Add(eUIName::RebootWifiPopup, eUIType::Popup, BuildWifi);
  screens.Add(eUIName::CharcoalDisc, eUIType::Popup, BuildGramophone);
  screens.Add(eUIName::MonitorTreePopup, eUIType::Popup, BuildMonitorTree);
  // The leaf is a pooled object, not a screen, so it goes into the pooling table.
  PerRun<PoolingTable>().Add(ePrefabPool::LeavesEmptyGarbageTask, BuildLeaf);
}
