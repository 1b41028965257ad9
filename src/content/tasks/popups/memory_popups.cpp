// The tasks of remembering: lights, fireflies and a tune.
#include "content/tasks/popups/machine.h"
#include "content/tasks/popups/task_popups.h"
#include "engine/anim/animator.h"
#include "game/tasks/popups/memory_tasks.h"

using namespace machine;

namespace {

// Index 0 is the top left, and the integer division gives indices 3 to 5 the same row. Index 5
// becomes (1, 0), which a step of {172, 154} turns into (172, 0), the right end of the middle row.
Vec2 GridPlace(int index, Vec2 step) { return Vec2{index % 3 - 1.f, 1.f - index / 3} * step; }

std::string ButtonName(int index) { return "button" + std::to_string(index); }

// Added last, so that it lies over the blockers.
void AddStartButton(MemoryTask& task, Object& stage, Vec2 at) {
  task.startButton = kit::TextButton(stage, "startButton", {"START", "play", at, {300, 120}});
  Hint(task, stage, at + Vec2{124, 0});
}

// A red cross that shakes its head over the board.
template <class Task>
void AddFailPanel(Task& task, Object& board) {
  // The task's type needs only the members failPanel and animator, which is why one template
  // serves two unlike tasks.
  Object& panel = kit::Plate(board, "failPanel", {.size = board.Size()}, Color::Hex(kit::kRed, 0.35f)).GetObject();
  Object& cross = kit::Icon(panel, "cross", {}, 240).GetObject();
  task.failPanel = panel;
  task.animator = board.Add<Animator>();
  task.animator->unscaled = true;
  task.animator->AddState("Idle");
  // The swings shrink from 40 to 32 to 20 and end at 0, so the cross comes to rest in the middle
  // after 0.45 seconds.
  task.animator->AddState("Fail").X(cross, {{0, 0}, {0.08f, -40}, {0.2f, 32}, {0.32f, -20}, {0.45f, 0}});
}

void BuildLights(Object& root) {
  auto& task = root.Add<MemoButtonManager>();
  Object& stage = FrameTask(task, "GLOW FLOWERS", "Press START, then tap the flowers that lit up.");
  Object& board = Inset(Casing(stage, {-190, -2}, {640, 570}, kCopper), {0, 6}, {540, 490});
  task.buttonOpenSprite = Art("bloomOn");
  task.buttonCloseSprite = Art("bloomOff");
  task.maxLightOpen = 3;
  for (int i = 0; i < 9; ++i) {
    Button& light = PictureButton(board, ButtonName(i), task.buttonCloseSprite, GridPlace(i, {172, 154}));
    // Two units less than the grid's step each way, so neighbours nearly touch but don't overlap.
    light.GetObject().SetSize({170, 152});
    task.listButton.push_back(light);
  }
  AddFailPanel(task, board);
  Object& controls = Casing(stage, {350, -100}, {390, 374}, kCopper);
  task.lampImage = Put(controls, Part("lamp"), {0, 90}, 1.6f);
  Display(controls, "watch", "WATCH!", {0, -68}, {280, 96});  // Under the start button, which leaves for the show.
  Pin(stage, Part("flower", kit::kGold), {290, 82}, 0.85f);
  Pin(stage, Part("fern"), {430, 82}, 0.75f);
  task.panelButton = kit::Blocker(stage, "panelButton");
  // On the stage the WATCH! window lies at (350, -168), the casing's -100 plus its own -68. The
  // button of 300 by 120 therefore covers all of its 280 by 96.
  AddStartButton(task, stage, {350, -170});
}

void BuildBlink(Object& root) {
  auto& task = root.Add<Memory2ButtonManager>();
  Object& stage = FrameTask(task, "FIREFLY JARS", "Press START, then tap the jar that blinks. Four in a row!");
  Object& board = Inset(Casing(stage, {-190, -2}, {640, 570}, kWood), {0, 6}, {540, 500});
  for (int i = 0; i < 9; ++i) {
    const Vec2 at = GridPlace(i, {172, 160});
    Put(board, Art("jar"), at, 0.9f);
    Button& jar = PictureButton(board, ButtonName(i), Art("firefly"), at);
    // The jar behind was shrunk through its size. The button is shrunk through its scale, which
    // takes its face along, so the two still match.
    jar.GetObject().SetLocalScale(0.9f);
    task.listButton.push_back(jar);
  }
  AddFailPanel(task, board);
  Image& cover = kit::Plate(board, "panelImage", {.size = board.Size()}, Color::Hex(kit::kInk, 0.35f));
  // While the cover is shown, taps stop at it and don't reach the jars underneath.
  cover.blocksInput = true;
  task.panelImage = cover.GetObject();
  task.progressText =
      Display(Casing(stage, {350, -100}, {390, 374}, kWood), "progressText", "", {0, 80}, {260, 130}, 90);
  Put(stage, Art("jar"), {350, 164});
  Put(stage, Art("firefly"), {350, 164});
  AddStartButton(task, stage, {350, -170});
}

void BuildPiano(Object& root) {
  constexpr kit::Rgb kKeyColors[] = {kit::kRed, kit::kGold, kit::kGreen, kit::kBlue, 0xb08be8};
  auto& task = root.Add<PianoMemoryManager>();
  Object& stage = FrameTask(task, "BELLFLOWER PIANO", "Press START, listen, then play the tune back.");
  Object& piano = Casing(stage, {0, -12}, {1000, 550}, 0x8a4f7d);
  Inset(piano, {0, -66}, {890, 364});
  Display(piano, "listen", "LISTEN!", {0, 190}, {280, 96});  // Under the start button, which leaves for the tune.
  // The side is also the horizontal scale, so the leaves on the left are mirror images of those on
  // the right.
  for (const float side : {-1.f, 1.f}) {
    for (const float x : {220.f, 300.f, 380.f})
      Put(piano, Part("leaf", kit::kLime), {side * x, 186}, 0.9f).GetObject().SetLocalScale({side, 1});
  }
  task.maxPianoKeyOn = 2;
  for (int i = 0; i < std::ssize(kKeyColors); ++i) {
    task.listPianoKeyOn.push_back(Art("keyOn", kKeyColors[i]));
    task.listPianoKeyOff.push_back(Art("keyOff", kKeyColors[i]));
    task.listButton.push_back(PictureButton(piano, ButtonName(i), task.listPianoKeyOff[i], {(i - 2) * 172.f, -66}));
    Object& note = Put(piano, Part("note", kKeyColors[i]), {(i - 2) * 172.f, 20}, 1.1f).GetObject();
    EveryFrame(piano, [&task, &note, i] {
      // A key is known to sound by its picture: the first image in the button shows that key's own
      // "on" sprite. An image put before it in the button would break this test, and the note
      // would stay small.
      const bool sounds = task.listButton[i]->GetObject().GetInChildren<Image>()->sprite == task.listPianoKeyOn[i];
      // Each frame closes three tenths of the gap. A note at 0.8 grows to 1.04, then 1.208, and so
      // on towards 1.6, and it shrinks back the same way.
      note.SetLocalScale(Lerp(note.LocalScale().x, sounds ? 1.6f : 0.8f, 0.3f));
    });
  }
  task.panel = kit::Blocker(stage, "panel");
  AddStartButton(task, stage, {0, 176});
}

}  // namespace

void RegisterMemoryTasks() {
  // The table is given the builders themselves. A popup's objects are made when its builder is
  // called with a root.
  auto& screens = PerRun<CanvasPrefTable>();
  screens.Add(eUIName::MemoButtonPopup, eUIType::Popup, BuildLights);
  screens.Add(eUIName::MemoButtonPopup2, eUIType::Popup, BuildBlink);
  screens.Add(eUIName::PianoMemory, eUIType::Popup, BuildPiano);
}
