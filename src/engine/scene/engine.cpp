/*
 * Owns one run and fixes the order of work in a frame. Step advances the clock first, then runs
 * posted actions, fixed steps, updates, scheduled routines and the system stages, with
 * destructions last. State kept for the run is registered through KeepForRun and torn down in
 * reverse.
 */
#include "engine/scene/engine.h"

#include "engine/base/failure.h"
#include "engine/scene/clock.h"
#include "engine/scene/random.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace {

Engine* current = nullptr;

struct RunStream {
  Rng rng{Engine::Current().Options().seed};
};

}  // namespace

Rng& Random::Stream() { return PerRun<RunStream>().rng; }

void detail::KeepForRun(void** slot, void* state, void (*destroy)(void*), System* system) {
  Engine& engine = Engine::Current();
  engine.states_.push_back({slot, state, destroy});
  if (system) engine.systems_.push_back(system);
  *slot = state;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (current) throw std::logic_error("an engine is already running");
  current = this;
  PerRun<Clock>().startDate = options_.date;
  World::Current();
}

Engine::~Engine() {
  World& world = World::Current();
  // Objects go first, while the per-run state that their last hooks may use still exists.
  world.Clear(world.SceneRoot());
  world.Clear(world.PersistentRoot());
  posted_.clear();
  while (!states_.empty()) {
    const State last = states_.back();
    // Taken off before it is destroyed, and the list is looked at afresh each round, so state that
    // a destructor brings into being is destroyed too.
    states_.pop_back();
    last.destroy(last.state);
    *last.slot = nullptr;
  }
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

void Engine::Step(float realSeconds) {
  Clock& clock = PerRun<Clock>();
  ++clock.frame;
  // A hitch of 0.3 s counts as 0.05 s; at a scale of 2 game time then moves on by 0.1 s.
  clock.realDelta = Clamp(realSeconds, 0.f, kLongestFrame);
  clock.delta = clock.realDelta * clock.scale;
  clock.realNow += clock.realDelta;
  clock.now += clock.delta;
  clock.unstepped += clock.delta;

  World& world = World::Current();
  world.LoadRequestedScene();
  world.RunStarts();
  // The list is emptied before it is run, so an action posted by one of these waits for the next
  // frame.
  for (const Callback<>& action : std::exchange(posted_, {})) action();
  Tick(Stage::Input);
  RunFixedSteps();
  world.Run(world.updates_);
  Scheduler::Current().Tick();
  Tick(Stage::Tweens);
  world.RunStarts();
  Tick(Stage::Animation);
  world.Run(world.lateUpdates_);
  world.RunStarts();
  Tick(Stage::Layout);
  Tick(Stage::EndOfFrame);
  world.RunDestructions();
}

void Engine::RunFixedSteps() {
  Clock& clock = PerRun<Clock>();
  World& world = World::Current();
  // With steps of 0.02 s, a frame of 0.05 s runs two and carries 0.01 s over to the next frame.
  // This needs a fixedDelta above zero.
  while (clock.unstepped >= clock.fixedDelta) {
    clock.unstepped -= clock.fixedDelta;
    world.RunStarts();
    clock.inFixedStep = true;
    world.Run(world.fixedUpdates_);
    Tick(Stage::Physics);
    clock.inFixedStep = false;
  }
}

void Engine::Tick(Stage stage) {
  // By index: a system may bring another into being.
  for (size_t i = 0; i < systems_.size(); ++i) Guarded("a system", [&] { systems_[i]->Tick(stage); });
}

void Engine::SetFocus(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  for (const auto& component : World::Current().FindAll<Component>()) {
    if (component->IsRunning()) component->Send("OnFocusChanged", &Component::OnFocusChanged, focused);
  }
}
