/*
 * Opens the task popups one after another and checks that each reports its completion when it
 * should and stays silent otherwise. Open() shows a popup and normally stops it from playing
 * itself; the test then makes the gestures, waits or announces a loss, and Reports collects the
 * completion events. A loss closes the popup and also serves to clear the screen for the next one.
 * Several tests reopen a task to see what it kept and what it forgot.
 */
#include <algorithm>
#include <set>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/events.h"
#include "game/night/objectives/stations.h"
#include "game/tasks/popups/box_tasks.h"
#include "game/tasks/popups/camera_tasks.h"
#include "game/tasks/popups/memory_tasks.h"
#include "game/tasks/popups/wiring_task.h"
#include "playtest/bots/task_gestures.h"
#include "support/play_test.h"

namespace {

using Task = MissionIngameName;

// Stands in for the stations.
struct Reports : Component {
  void OnCreate() override { RegisterListener(this, EventID::MissionCompleled, &Reports::Hear); }
  void Hear(Task task) { heard.insert(task); }

  // A multiset, so that a task reported twice shows up as two.
  std::multiset<Task> heard;
};

// A popup needs nothing of a night but a screen stack, so these are opened over the home screen.
class Tasks : public PlayTest {
 protected:
  void SetUp() override {
    MakeVeteran();
    LaunchToHome();
    reports = Instantiate("reports", [](Object& root) { root.Add<Reports>(); }).Get<Reports>();
  }

  template <class Popup = TaskPopup>
  Popup& Open(Task task, bool selfPlay = false) {
    OpenTaskPopup(task);
    const auto popups = World::Current().FindAll<TaskPopup>();
    // Popups of earlier tasks may still exist, so the right one is picked by its task.
    popup = *std::ranges::find_if(popups, [&](const Ref<TaskPopup>& each) { return each->Task() == task; });
    // Otherwise the popup could finish itself and hide a gesture that does nothing.
    if (!selfPlay) StopSelfPlay(*popup);
    // Gives the popup time to open before anything is tapped or dragged.
    game->Wait(0.5f);
    return *popup.As<Popup>();
  }

  void Lose() { AnnounceLoss(*reports); }
  bool Closes(float seconds = 10) {
    return game->RunUntil([this] { return !popup->IsRunning(); }, seconds);
  }
  // Taps the pixel on the screen, so that the touch takes the same way as a player's and fails if
  // something covers the button.
  void Tap(const Ref<Button>& button) { game->Tap(Driver::PixelOf(button->GetObject())); }
  void Drag(const Object& from, const Object& to) { game->Drag(Driver::PixelOf(from), Driver::PixelOf(to), 0.1f); }
  Object& Part(const char* name) { return *popup->GetObject().Find(name); }

  static std::vector<Task> All() {
    std::vector<Task> all = ValuesOf<Task>();
    std::erase(all, Task::None);
    return all;
  }

  Ref<Reports> reports;
  Ref<TaskPopup> popup;
};

TEST_F(Tasks, EachIsFinishedByItsGestureAlone) {
  for (const Task task : All()) {
    SCOPED_TRACE(static_cast<int>(task));
    Open(task);
    game->Wait(3);
    // Three idle seconds without a report show that the gesture below is what finishes the task.
    ASSERT_FALSE(reports->heard.contains(task));
    ASSERT_TRUE(SolveShowingTask(*game));
    EXPECT_TRUE(reports->heard.contains(task));
    ASSERT_FALSE(popup->IsRunning());
  }
}

TEST_F(Tasks, FourteenPlayThemselvesAndTheRestWait) {
  // These five need the player; the rest must finish by themselves within the ten seconds of
  // Closes().
  const std::set<Task> waiting = {Task::Wiring, Task::WashingMachine, Task::MemoryButton, Task::Memory2Button,
                                  Task::PianoMemory};
  for (const Task task : All()) {
    SCOPED_TRACE(static_cast<int>(task));
    Open(task, true);
    // The back key must neither close a task nor keep it from playing on.
    game->PressKey("Escape");
    EXPECT_EQ(Closes(), !waiting.contains(task));
    EXPECT_EQ(reports->heard.contains(task), !waiting.contains(task));
    // Clears away the waiting ones, which are still open.
    Lose();
  }
}

TEST_F(Tasks, EachCanBeFinishedAfterALossInTheMiddle) {
  for (const Task task : All()) {
    SCOPED_TRACE(static_cast<int>(task));
    Open(task, true);
    // Only some tasks have a start button; the pause that follows lets the task get under way
    // before the loss.
    if (game->CanTap("startButton")) game->Tap("startButton");
    game->Wait(0.6f);
    Lose();
    ASSERT_FALSE(popup->IsRunning());
    ASSERT_FALSE(reports->heard.contains(task));
    Open(task, true);
    // The self-play is on as well and either may finish the task, so the report is what counts.
    SolveShowingTask(*game);
    EXPECT_TRUE(reports->heard.contains(task));
    ASSERT_FALSE(popup->IsRunning());
  }
}

TEST_F(Tasks, ALossBetweenTheLastMoveAndItsReportIsMadeGoodAtTheNextOpening) {
  for (const Ref<ButtonCameraTask>& key : Open<CameraTaskPopup>(Task::Camera).ListBtn()) Tap(key->numberBtn);
  // Comes right after the last key, when the task is solved but its report hasn't gone out yet.
  Lose();
  auto& wiring = Open<WireManager>(Task::Wiring);
  for (size_t i = 0; i < wiring.plugs.size(); ++i) Drag(*wiring.wireObj[i]->Find("end"), *wiring.plugs[i]);
  Lose();
  auto& shelves = Open<PutBoxManager>(Task::PutBox);
  for (const int i : {2, 1, 0}) {
    game->Wait(0.3f);
    Drag(shelves.listBox[i]->GetObject(), shelves.listProgress[i]->GetObject().Child(0));
    if (i == 0) StopSliding(shelves.listBox[i]->GetObject());  // It settles while the night is lost, to no effect.
  }
  Lose();
  // Gives a late report time to arrive, which it must not do.
  game->Wait(2);
  ASSERT_TRUE(reports->heard.empty());

  for (const Task task : {Task::Camera, Task::Wiring, Task::PutBox}) {
    Open(task);
    // No move is made and the self-play is off, so only the work remembered from before the loss
    // can close the popup. The report then comes exactly once.
    EXPECT_TRUE(Closes(2));
    EXPECT_EQ(reports->heard.count(task), 1u);
  }
}

TEST_F(Tasks, NothingIsReportedInANightThatIsLost) {
  // The listener was made in the home scene and would be destroyed with it when the night loads.
  reports->GetObject().KeepAcrossScenes();
  game->StartMode(1);
  LoseNight();
  Open(Task::ReplaceWaterJug, true);
  // This task plays itself and would normally close; in a lost night it must do neither that nor
  // report.
  EXPECT_FALSE(Closes(4));
  EXPECT_FALSE(reports->heard.contains(Task::ReplaceWaterJug));
}

TEST_F(Tasks, TapsBeforeTheFirstTurnOfAMemoryGameWinNothing) {
  Tap(Open<MemoButtonManager>(Task::MemoryButton).listButton[0]);
  EXPECT_TRUE(Part("failPanel").IsActive());
  Lose();
  Open(Task::MemoryButton);
  // A failure must not still be showing when the task is opened again.
  EXPECT_FALSE(Part("failPanel").IsActive());
  Lose();

  auto& piano = Open<PianoMemoryManager>(Task::PianoMemory);
  // No tune has been given yet, so there is nothing that these taps could match.
  for (int i = 0; i < 5; ++i) Tap(piano.listButton[0]);
  EXPECT_TRUE(reports->heard.empty());
}

TEST_F(Tasks, AWrongKeyBringsAFreshTuneThatMustBePlayedFromItsStart) {
  auto& piano = Open<PianoMemoryManager>(Task::PianoMemory);
  game->Tap("startButton");
  game->Wait(3);
  Tap(piano.listButton[piano.ListID()[0]]);
  // The neighbour of the right key is sure to be wrong; the remainder wraps from the last key to
  // the first.
  Tap(piano.listButton[(piano.ListID()[1] + 1) % piano.listButton.size()]);
  // The list is read again only after this wait, because the mistake replaces the tune.
  game->Wait(5);
  for (const int note : piano.ListID()) {
    // Checked before each note: if the right note from the first attempt still counted, the report
    // would come one note too soon.
    EXPECT_TRUE(reports->heard.empty());
    Tap(piano.listButton[note]);
  }
  EXPECT_EQ(reports->heard.size(), 1u);
}

TEST_F(Tasks, WrongMovesAreTurnedDown) {
  auto& wiring = Open<WireManager>(Task::Wiring);
  const Vec2 rest = Part("end").LocalPosition();
  Drag(Part("end"), *wiring.plugs[1]);
  // A wire let go at another wire's plug returns to where it lay.
  EXPECT_NEAR(Distance(Part("end").LocalPosition(), rest), 0, 0.1f);
  Lose();

  const auto& keys = Open<CameraTaskPopup>(Task::Camera).ListBtn();
  for (const int number : {1, 2, 4}) Tap(keys[number - 1]->numberBtn);
  // Leaving out 3 is a mistake that clears the keys already pressed, the first included.
  EXPECT_FALSE(keys[0]->Clicked());
  Lose();

  Open(Task::RebootWifi);
  // A short tap where the button wants to be held.
  game->Tap("holdButton");
  EXPECT_TRUE(game->HasText("ERROR!!!!"));
  EXPECT_FALSE(Closes(5));
  Lose();

  Open(Task::WashingMachine);
  // The door is shut and opened again before the washing is in, which is what brings the warning.
  for (const char* button : {"shutDoor", "openDoor", "waterButton", "timeButton", "startButton"}) game->Tap(button);
  EXPECT_TRUE(game->HasText("Don't close the door"));
  Lose();

  Open(Task::CloseBox);
  // The tape alone, before anything else has been done to the box, must not finish the task.
  Drag(Part("tapeButton"), Part("targetPos"));
  EXPECT_TRUE(reports->heard.empty());
}

TEST_F(Tasks, ABoxThatThePlayerPlacedIsNotCountedAgainByTheSelfPlay) {
  auto& shelves = Open<PutBoxManager>(Task::PutBox, true);
  Drag(shelves.listBox[2]->GetObject(), shelves.listProgress[2]->GetObject().Child(0));
  // A cleared canCheck marks a box as already counted.
  ASSERT_FALSE(shelves.listBox[2]->canCheck);
  ASSERT_TRUE(game->RunUntil([this] { return !reports->heard.empty(); }));
  // If the player's box were counted twice, the report would come while another was still waiting,
  // and that one's flag would be set.
  for (const Ref<BoxItemTaskController>& box : shelves.listBox) EXPECT_FALSE(box->canCheck);
}

TEST_F(Tasks, TheWashingCannotBeLostOutsideTheWindowAndIsOutAgainInTheNextScene) {
  Open(Task::WashingMachine);
  game->Drag(Driver::PixelOf(Part("clothesRct")), {-500, -500});
  // The clothes follow the finger only as far as the window's edge, so they can still be picked up
  // and the task solved.
  EXPECT_TRUE((Rect{{}, Vec2(options.width, options.height)}.Contains(Driver::PixelOf(Part("clothesRct")))));
  SolveShowingTask(*game);
  EXPECT_TRUE(reports->heard.contains(Task::WashingMachine));

  game->StartMode(1);
  Open(Task::WashingMachine);
  // The warning comes only while the washing is outside the machine, so it shows that the finished
  // wash wasn't carried into the new scene.
  for (const char* door : {"shutDoor", "openDoor"}) game->Tap(door);
  EXPECT_TRUE(game->HasText("Don't close the door"));
}

TEST_F(Tasks, ATapAheadOfTheSelfPlayHurriesTheUpload) {
  Open(Task::UploadFile, true);
  game->Tap("uploadBtn");
  // Long enough for the hurried upload. The count of one also rules out a second report from the
  // self-play.
  game->Wait(2.1f);
  EXPECT_EQ(reports->heard.size(), 1u);
}

}  // namespace
