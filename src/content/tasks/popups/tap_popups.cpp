// The tasks that are done by tapping: the pump, the upload, the cameras, the drawers and the thermostat.
#include "content/tasks/popups/machine.h"
#include "content/tasks/popups/task_popups.h"
#include "engine/anim/animator.h"
#include "engine/scene/time.h"
#include "game/tasks/popups/camera_tasks.h"
#include "game/tasks/popups/find_bear_task.h"
#include "game/tasks/popups/value_tasks.h"
#include "game/tasks/popups/waiting_tasks.h"

using namespace machine;

namespace {

// The water goes in first so that the jug's picture lies over it. Its fill rises from the bottom,
// and the returned image is what the task fills or drains.
Image& AddJug(Object& stage, float x) {
  const Vec2 at{x, kBench + 224};
  Image& water = Put(stage, Art("water"), at);
  water.type = Image::Type::Filled;
  water.fillOrigin = Image::Side::Bottom;
  Put(stage, Art("jug"), at);
  return water;
}

void BuildWaterJug(Object& root) {
  auto& task = root.Add<ReplaceWaterJug>();
  Object& stage = FrameTask(task, "FILL THE JUG", "Tap the button to pump the water across.");
  task.timeCooldown = 2;
  Put(stage, Art("pipe"), {0, 130});
  task.fill2 = AddJug(stage, -380);
  task.fill1 = AddJug(stage, 380);
  Object& wheel = Put(stage, Part("gear", kit::kGold), {0, 110}, 1.2f).GetObject();
  // The wheel's angle comes straight from the right jug's fill, so it turns only while the water
  // moves. Half full is -360 degrees, one whole turn, and full is two.
  EveryFrame(wheel, [&task, &wheel] { wheel.SetLocalRotation(task.fill1->fillAmount * -720); });
  Object& pump = Casing(stage, {0, -106}, {380, 362}, kTeal);
  task.replaceBtn = PictureButton(pump, "replaceBtn", Part("push"), {0, 6});
  task.blockClick = kit::Blocker(stage, "blockClick");
  // The pump stands at -106 and its button 6 above that, so -100 on the stage puts the pushed
  // picture exactly over the button. Showing the blocker thus stops taps and makes the button look
  // pressed at once.
  Put(*task.blockClick, Part("pushed"), {0, -100});
  task.blockClick->SetActive(false);
}

void AddFlyingPage(UploadManager& task, Object& screen) {
  // The page comes before the folder and the cloud, so it slides out from behind the one and
  // vanishes behind the other.
  Object& page = Put(screen, Art("page"), {-270, 70}).GetObject();
  task.anim = screen.Add<Animator>();
  task.anim->AddState("Idle");
  // X runs evenly from folder to cloud in 0.7 seconds while Y climbs from 70 to 140 and falls
  // back, slowest at the top. Together they make an arc, which ends where the cloud hides the jump
  // back to the start.
  task.anim->AddState("Upload")
      .Looping()
      .X(page, {{0, -270}, {0.7f, 270}})
      .Y(page, {{0, 70}, {0.35f, 140, Ease::OutQuad}, {0.7f, 70, Ease::InQuad}})
      .Rotation(page, {{0, 20}, {0.7f, -40}});
  Put(screen, Art("folder"), {-270, 70});
  Put(screen, Part("cloud"), {270, 76}, 3);
  kit::Group(screen, "route", {{-10, 50}, {300, 20}}).Add<Image>(Part("dashes")).type = Image::Type::Tiled;
}

void BuildUpload(Object& root) {
  auto& task = root.Add<UploadManager>();
  Object& stage = FrameTask(task, "SEND THE SEED LIST", "Tap UPLOAD and wait for the bar to fill.");
  task.timeMaxEstimate = 3;
  Casing(stage, {0, -226}, {420, 130}, 0xb8a88c);
  Object& screen = Inset(Casing(stage, {0, 20}, {940, 530}, 0xe8dcc8), {0, 6}, {830, 430}, 0x24506a);
  AddFlyingPage(task, screen);

  Object& progress = kit::Cover(screen, "progressPanel");
  task.progressPanel = progress;
  task.pointerTranslate = kit::Bar(progress, "pointerTranslate", {{0, -80}, {720, 60}});
  task.infoProgressText = kit::Label(progress, "infoProgressText", {.text = "Uploading...", .at = {0, -154}});
  task.timePanel = kit::Group(progress, "timePanel", {{300, -154}});
  kit::Icon(*task.timePanel, "clock", {-50, 0}, 56);
  task.timeText = kit::Label(*task.timePanel, "timeText", {.text = "3s", .at = {20, 0}});
  progress.SetActive(false);
  // However far the bar has come when the task is done, it ends full.
  task.onDone.Connect(&task, [&task] { task.pointerTranslate->fillAmount = 1; });

  task.uploadPanel = kit::Picture(screen, "uploadPanel", {}, {{0, -116}, {780, 160}}).GetObject();
  // The same colour as the screen, so the panel looks like part of it. It spans -196 to -36 in
  // height, the strip where the bar and its labels appear, so the two panels take turns in one
  // place.
  task.uploadPanel->Get<Image>()->color = Color::Hex(0x24506a);
  task.uploadBtn = kit::TextButton(*task.uploadPanel, "uploadBtn", {.label = "UPLOAD", .icon = "up"});
  task.uploadBtn->onClick.Connect(&task, &UploadManager::OnClickUpload);
}

void BuildCameraCode(Object& root) {
  auto& task = root.Add<CameraTaskPopup>();
  Object& stage = FrameTask(task, "WAKE THE CAMERA", "Press the numbers in order, from 1 to 9.");
  Pin(stage, Art("bracket"), {-320, 6});
  AddSway(Put(stage, Art("camera"), {-320, 96}).GetObject(), 7, 3);
  Pin(stage, Part("fern"), {-490, kBench}, 0.9f);
  task.buttonHolder = Inset(Casing(stage, {240, -2}, {590, 570}, kSteel), {0, 6}, {490, 490});
  for (int i = 0; i < 9; ++i) {
    // Nine places from the top left, row by row: index 5 lies at (154, 0). Keys of 146 on a step
    // of 154 leave gaps of 8.
    const kit::Place place{{(i % 3 - 1) * 154.f, (1 - i / 3) * 154.f}, {146, 146}};
    Button& button = kit::BareButton(*task.buttonHolder, "numberBtn" + std::to_string(i), place);
    auto& key = button.GetObject().Add<ButtonCameraTask>();
    key.popup = task;
    key.numberBtn = button;
    kit::Cell(kit::Face(button), "key", {.size = place.size}, kEnamel);
    // The lime cell lies over the enamel one and the number over both, so a lit key stays
    // readable.
    key.turnOnImg = kit::Cell(kit::Face(button), "turnOnImg", {.size = place.size}, kit::kLime);
    key.numberTxt = kit::Heading(kit::Face(button), "numberTxt", {.fontSize = 88});
  }
  Object& hand = Hint(task, *task.buttonHolder);
  EveryFrame(hand, [&task, &hand] {
    // The hand asks for the front of the list anew every frame, so it moves on by itself when
    // another button comes first. The list must hold a button whenever this runs. Hand and keys
    // share a parent, so their local positions can be compared.
    hand.SetLocalPosition(task.ListBtn().front()->GetObject().LocalPosition() + Vec2{30, -30});
  });
}

void BuildScreens(Object& root) {
  constexpr kit::Rgb kScenes[] = {0x7fd0f5, 0x8be06a, 0xb08be8, 0x63c5a4, kPink, 0xffd66b, 0x7fd0f5, 0xff9a6b};
  auto& task = root.Add<CameraTiviManager>();
  Object& stage = FrameTask(task, "SWITCH ON THE SCREENS", "Tap every dark screen.");
  // Each screen takes its colour from kScenes by index, so kScreensNeeded may not exceed the eight
  // entries there.
  for (int i = 0; i < CameraTiviManager::kScreensNeeded; ++i) {
    const Vec2 at{(i % 4 - 1.5f) * 278, i < 4 ? 92.f : -160.f};
    // Only the upper row has aerials. Each goes in before its set and starts 110 above the middle,
    // 17 below the casing's top edge, so the casing hides its foot.
    if (i < 4) Pin(stage, Art("aerial"), at + Vec2{60, 110}, 0.3f).SetLocalRotation(i % 2 == 0 ? 25 : -25);
    // Adding the row to the index makes a chequerboard: set 0 is copper, and set 4 below it gives
    // 4 + 1 = 5, which is odd, so teal.
    Object& set = Casing(stage, at, {276, 254}, (i + i / 4) % 2 == 0 ? kCopper : kTeal);
    task.listTiviButton.push_back(PictureButton(set, "screen" + std::to_string(i), Art("tvOff"), {0, 10}));
    // The lower row is shifted by two pictures, so no screen repeats the one above it: screen 0
    // shows tv0, and screen 4 shows (4 + 2) % 4, tv2. The entries run in step with listTiviButton.
    task.listScreenTiviSprite.push_back(Art("tv" + std::to_string((i + i / 4 * 2) % 4), kScenes[i]));
  }
}

void BuildFindBear(Object& root) {
  constexpr int kRows = 3;
  auto& task = root.Add<FindBearManager>();
  Object& stage = FrameTask(task, "FIND THE BEAR", "Open the drawers until you find a teddy.");
  // One pass fills all three lists, so an index means the same colour in each. A drawer can change
  // from closed to open without changing its style.
  for (const kit::Rgb style : {0xc98f55u, kTeal, 0x7a8fd9u, 0xe88a8au}) {
    task.listButtonOff.push_back(Art("drawer", style));
    task.listCabinetDontHaveBear.push_back(Art("drawerEmpty", style));
    task.listCabinetHaveBear.push_back(Art("drawerBear", style));
  }
  Pin(stage, Part("fern"), {-490, kBench}, 1.1f);
  Pin(stage, Part("flower", kPink), {490, kBench}, 1.1f);
  Object& chest = kit::Group(Casing(stage, {0, -2}, {780, 570}, kWood), "chest", {{0, 6}});
  chest.SetLocalScale(0.8f);
  for (int i = 0; i < kRows * 2; ++i) {
    // The integer division gives each pair of drawers one height: 308, 100 and -108.
    const kit::Place place{{i % 2 == 0 ? -216.f : 216.f, 308 - i / 2 * 208.f}, FindBearManager::kClosedSize};
    Image& drawer = kit::Picture(chest, "cabinet" + std::to_string(i), task.listButtonOff[0], place);
    drawer.blocksInput = true;
    // Hung from its top edge, a drawer that is given a taller picture grows downwards and its top
    // stays in line.
    drawer.GetObject().pivot = kit::kTop;
    drawer.GetObject().SetSiblingIndex(0);  // An open drawer hangs over the one below it.
    task.listButton.push_back(drawer.GetObject().Add<Button>());
  }
  kit::Spares(chest, task.listButtonOff, FindBearManager::kClosedSize);
  kit::Spares(chest, task.listCabinetDontHaveBear, FindBearManager::kEmptySize);
  kit::Spares(chest, task.listCabinetHaveBear, FindBearManager::kBearSize);
}

void AddThermometer(TemperatureManager& task, Object& stage) {
  Object& glass = Put(stage, Art("thermometer"), {-310, -8}).GetObject();
  Image& mercury = kit::Picture(glass, "mercury", {}, {{0, -165}, {26, 0}});
  mercury.color = Color::Hex(kit::kRed);
  // Standing on its bottom edge, the column rises from -165 when its height changes.
  mercury.GetObject().pivot = kit::kBottom;
  Image& goal = Put(glass, Art("mark"));
  goal.color = Color::Hex(kit::kLime);
  // Maps -6 to 45 degrees onto heights of 20 to 390, about 7.25 for each degree. The task's own
  // range of 0 to 40 becomes roughly 64 to 354, so the column is never quite empty or full.
  const auto height = [](int degrees) { return Lerp(20.f, 390.f, InverseLerp(-6, 45, degrees)); };
  EveryFrame(glass, [&task, &column = mercury.GetObject(), &goal, height] {
    // The column glides at 600 units a second instead of jumping: ten degrees, some 73 units, take
    // about an eighth of a second.
    column.sizeDelta.y = MoveTowards(column.sizeDelta.y, height(task.ProgressTemperatureRandom()), Time::Delta() * 600);
    // The mark uses the same mapping, measured from the column's foot, so it meets the top of the
    // mercury exactly when both temperatures are equal.
    goal.GetObject().SetLocalPosition({0, column.LocalPosition().y + height(task.TemperatureRandom())});
  });
}

void BuildTemperature(Object& root) {
  auto& task = root.Add<TemperatureManager>();
  Object& stage = FrameTask(task, "SET THE WARMTH", "Tap or hold the arrows until both numbers match.");
  task.minTemperature = 0;
  task.maxTemperature = 40;
  Pin(stage, Part("flower", kPink), {-490, kBench}, 1.2f);
  AddThermometer(task, stage);
  Object& box = Casing(stage, {180, -12}, {720, 550}, kEnamel);
  task.timeText = Display(box, "timeText", "", {-160, 190}, {300, 76}, 40);
  task.temperatureRatingText = Display(box, "temperatureRatingText", "", {160, 190}, {300, 76}, 40);
  kit::Paragraph(box, "goal", {.text = "GOAL", .at = {-215, 90}, .color = kit::kNight});
  kit::Paragraph(box, "now", {.text = "NOW", .at = {10, 90}, .color = kit::kNight});
  task.temperatureText = Display(box, "temperatureText", "", {-215, -60}, {200, 230}, 130);
  task.progressTemperatureText = Display(box, "progressTemperatureText", "", {10, -60}, {220, 230}, 130);
  task.progressTemperatureText->color = {};

  task.btnUp = kit::RoundButton(box, "btnUp", {"", "up", {226, 44}, {160, 160}, kit::kCenter, kit::kRed});
  task.btnUp->onClick.Connect(&task, &TemperatureManager::OnClickButtonUp);
  // The Down and Up in ButtonDown2 and ButtonUp2 mean pressing and releasing, not the arrows. The
  // pair ending in 2 belongs to the up arrow and the pair ending in 1 to the down arrow, so mind
  // the digits when wiring them.
  task.btnUp->onPress.Connect(&task, &TemperatureManager::ButtonDown2);
  task.btnUp->onRelease.Connect(&task, &TemperatureManager::ButtonUp2);
  task.btnDown = kit::RoundButton(box, "btnDown", {"", "down", {226, -136}, {160, 160}, kit::kCenter, kit::kBlue});
  task.btnDown->onClick.Connect(&task, &TemperatureManager::OnClickButtonDown);
  task.btnDown->onPress.Connect(&task, &TemperatureManager::ButtonDown1);
  task.btnDown->onRelease.Connect(&task, &TemperatureManager::ButtonUp1);

  Object& hand = Hint(task, box);
  EveryFrame(hand, [&task, &hand] {
    // Chosen afresh every frame, so the hand changes sides when the player overshoots. With a goal
    // of 25 it points up at 20 and down at 27; equal values also choose the down arrow.
    const Ref<Button> next = task.ProgressTemperatureRandom() < task.TemperatureRandom() ? task.btnUp : task.btnDown;
    hand.SetLocalPosition(next->GetObject().LocalPosition() + Vec2{30, -20});
  });
}

}  // namespace

void RegisterTapTasks() {
  auto& screens = PerRun<CanvasPrefTable>();
  screens.Add(eUIName::ReplaceWaterJug, eUIType::Popup, BuildWaterJug);
  screens.Add(eUIName::UploadFilePopup, eUIType::Popup, BuildUpload);
  screens.Add(eUIName::CameraTaskPopup, eUIType::Popup, BuildCameraCode);
  screens.Add(eUIName::CameraTivi, eUIType::Popup, BuildScreens);
  screens.Add(eUIName::FindBear, eUIType::Popup, BuildFindBear);
  screens.Add(eUIName::ChangeTemperaturePopup, eUIType::Popup, BuildTemperature);
}
