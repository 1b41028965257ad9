/*
 * Starts coroutines and delayed calls on Worker components, lets frames pass and checks a counter.
 * A routine runs up to its first wait inside StartRoutine and goes on in later frames. Many tests
 * add a different power of ten per source, so the digits of the sum tell which parts ran and how
 * often.
 */
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace {

struct Worker : Component {
  int count = 0;
  int fixedSteps = 0;

  void OnFixedUpdate() override { ++fixedSteps; }

  // Takes a function, since each pass needs a new Wait. It counts before waiting, so count is 1
  // right after the start.
  Routine Count(std::function<Wait()> wait) {
    while (true) {
      ++count;
      co_await wait();
    }
  }
  Routine Add(int amount, float after) {
    if (after > 0) co_await Seconds(after);
    count += amount;
  }
  Routine AddInTurn() {
    co_await Add(1, 0);
    co_await Add(10, 1);
    count += 100;
  }
  Routine Clock() {
    co_await Seconds(1);
    ++count;
    RestartClock();
  }
  // Called from within a running Clock, so it stops the routine it is called from along with
  // others of that name.
  void RestartClock() { RestartRoutine("Clock", Clock()); }
  Routine DoThenCount(std::function<void()> action) {
    co_await NextFrame();
    action();
    co_await NextFrame();
    ++count;
  }
};

class Routines : public EngineTest {
 protected:
  Worker& worker = Spawn<Worker>();
};

TEST_F(Routines, RunAtOnceAndOnlyRealTimeWaitsPassWhilePaused) {
  Worker& real = Spawn<Worker>();
  worker.StartRoutine(worker.Count([] { return Seconds(1); }));
  real.StartRoutine(real.Count([] { return RealSeconds(1); }));
  EXPECT_EQ(worker.count, 1);
  RunFor(2);
  Time::SetScale(0);
  RunFor(2);
  // Counted at 0, 1 and 2 seconds and then held by the pause, while the real-time one went on to 4
  // seconds and 5 counts.
  EXPECT_EQ(worker.count, 3);
  EXPECT_EQ(real.count, 5);
  EXPECT_NEAR(worker.fixedSteps, 100, 1);
}

TEST_F(Routines, WaitForConditionsAndForEachOther) {
  Worker& watcher = Spawn<Worker>();
  watcher.StartRoutine(watcher.Count([&] { return Until([&] { return worker.count > 100 * watcher.count; }); }));
  worker.StartRoutine(worker.AddInTurn());
  RunFor(0.9f);
  EXPECT_EQ(worker.count, 1);
  EXPECT_EQ(watcher.count, 1);
  RunFor(0.2f);
  // 1 at once, 10 after a second, then 100. That passes the watcher's bound of 100 * 1, and its
  // next bound is 200.
  EXPECT_EQ(worker.count, 111);
  EXPECT_EQ(watcher.count, 2);
}

TEST_F(Routines, StoppingByNameStopsAllOfThatNameAlsoFromInside) {
  worker.StartRoutine("Clock", worker.Clock());
  worker.StartRoutine("Clock", worker.Clock());
  worker.StartRoutine("Other", worker.Add(100, 2));
  RunFor(3);
  // The first Clock to wake ends both and starts one anew: one count a second makes 3, plus 100
  // from Other.
  EXPECT_EQ(worker.count, 103);
}

TEST_F(Routines, DeactivationEndsThemButNotDelayedCalls) {
  worker.StartRoutine(worker.DoThenCount([&] {
    worker.SetActive(false);
    worker.SetActive(true);
  }));
  worker.Delay(1, [&] { worker.count += 10; });
  worker.Delay("cancelled", 1, [&] { worker.count += 1000; });
  worker.Repeat("repeat", 0.5f, 0.5f, [&] { worker.count += 100; });
  worker.CancelDelayed("cancelled");
  Step(5);
  worker.SetActive(false);
  worker.StartRoutine(worker.Add(10000, 0));
  RunFor(1);
  // 10 from the delay and 100 each at 0.5 and 1 second. Switching off ended the routine before its
  // count, and the routine started while inactive added nothing.
  EXPECT_EQ(worker.count, 210);
}

TEST_F(Routines, MayDestroyTheirOwnerOrThrow) {
  Worker& doomed = Spawn<Worker>();
  doomed.StartRoutine(doomed.DoThenCount([&] { doomed.GetObject().Destroy(); }));
  doomed.Delay(0.5f, [] { FAIL() << "outlived its owner"; });
  worker.StartRoutine(worker.DoThenCount([] { throw std::runtime_error("slip"); }));
  RunFor(1);
  // The throw ended the routine before its count, and it is recorded as one failure.
  EXPECT_EQ(worker.count, 0);
  EXPECT_EQ(Failures::Take().size(), 1u);
}

TEST_F(Routines, ALongFrameIsCapped) {
  engine.Step(3);
  EXPECT_FLOAT_EQ(Time::Delta(), Engine::kLongestFrame);
}

}  // namespace
