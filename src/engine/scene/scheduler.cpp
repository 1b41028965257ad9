#include "engine/scene/scheduler.h"

#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace {

// Frame times are floats: without this, sixty frames of 1/60 s could fall a hair short of one second.
constexpr double kClockTolerance = 1e-5;

Routine::Handle Innermost(Routine::Handle handle) {
  while (handle.promise().child) handle = handle.promise().child;
  return handle;
}

// Frees an awaited routine that has ended, so that the one awaiting it is the innermost again.
void DropEndedChild(Routine::Handle handle) {
  while (!handle.promise().child.done()) handle = handle.promise().child;
  std::exchange(handle.promise().child, {}).destroy();
}

}  // namespace

Wait Seconds(float seconds) { return {Wait::Kind::GameTime, Time::Now() + seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, Time::RealNow() + seconds}; }

Scheduler& Scheduler::Current() { return PerRun<Scheduler>(); }

void Scheduler::Start(Component& owner, Kind kind, std::string_view name, Routine routine) {
  owner.hasRoutines_ = true;
  tasks_.push_back({owner, kind, std::string(name), std::move(routine)});
  Resume(tasks_.back());
}

void Scheduler::Stop(const Component& owner, Kind kind, std::optional<std::string_view> name) {
  if (!owner.hasRoutines_) return;
  for (Task& task : tasks_) {
    if (task.owner.Get() == &owner && task.kind == kind && (!name || task.name == *name)) task.ended = true;
  }
}

void Scheduler::Tick() {
  for (Task& task : tasks_) {
    if (!task.ended && task.owner && task.pausedInFrame != Time::Frame() && IsDue(task)) Resume(task);
  }
  tasks_.remove_if([](const Task& task) { return task.ended || !task.owner; });
}

bool Scheduler::IsDue(const Task& task) {
  const Wait& wait = Innermost(task.routine.handle_).promise().wait;
  switch (wait.kind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::GameTime: return Time::Now() + kClockTolerance >= wait.until;
    case Wait::Kind::RealTime: return Time::RealNow() + kClockTolerance >= wait.until;
    case Wait::Kind::Condition: break;
  }
  return true;  // Tested in Advance, where what it throws is caught.
}

void Scheduler::Resume(Task& task) {
  task.pausedInFrame = Time::Frame();
  try {
    Advance(task);
  } catch (const std::exception& error) {
    task.ended = true;
    ReportFailureOf(task.owner, "a routine", error);
  }
}

// Runs up to the next wait, stepping into awaited routines and out of those that end.
void Scheduler::Advance(Task& task) {
  const Routine::Handle root = task.routine.handle_;
  const Wait& wait = Innermost(root).promise().wait;
  if (wait.kind == Wait::Kind::Condition && !wait.condition()) return;
  while (!task.ended) {
    const Routine::Handle current = Innermost(root);
    current.resume();
    if (current.promise().error) std::rethrow_exception(current.promise().error);
    if (!current.done() && !current.promise().child) return;
    if (root.done()) {
      task.ended = true;
    } else if (current.done()) {
      DropEndedChild(root);
    }
  }
}
