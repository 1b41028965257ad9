/*
 * Decides when a component's create, enable and disable hooks are due, and hands its routines and
 * delayed calls to the Scheduler under two separate kinds, so that stopping one kind leaves the
 * other alone.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace {

// Takes its arguments by value, since the coroutine has to own them across the wait.
Routine CallLater(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

// A Callback reports what a call throws, so one failed call doesn't end the repetition.
Routine CallRepeatedly(float firstAfter, float interval, Callback<> call) {
  co_await Seconds(firstAfter);
  while (true) {
    call();
    co_await Seconds(interval);
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SyncRunning();
}

void Component::Remove() { World::Current().RemoveLater(*this); }

void Component::SyncCreated() {
  if (created_ || !object_->IsActiveInScene()) return;
  // Set before the hook runs, so that an OnCreate which switches its object can't bring on a
  // second one.
  created_ = true;
  Send("OnCreate", &Component::OnCreate);
}

void Component::SyncRunning() {
  if (!created_ || toldRunning_ == IsRunning()) return;
  // Also set ahead of the hook, which may call back into here: an OnEnable that disables its own
  // component gets OnDisable at once, nested inside it.
  toldRunning_ = IsRunning();
  if (toldRunning_) {
    if (!started_) World::Current().StartLater(*this);
    Send("OnEnable", &Component::OnEnable);
  } else {
    Send("OnDisable", &Component::OnDisable);
  }
}

void Component::StartRoutine(std::string_view name, Routine routine) {
  if (!object_->IsActiveInScene()) return;
  Scheduler::Current().Start(*this, Scheduler::Kind::Routine, name, std::move(routine));
}

void Component::RestartRoutine(std::string_view name, Routine routine) {
  StopRoutine(name);
  StartRoutine(name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) { Scheduler::Current().Stop(*this, Scheduler::Kind::Routine, name); }
void Component::StopAllRoutines() { Scheduler::Current().Stop(*this, Scheduler::Kind::Routine); }

void Component::Delay(std::string_view name, float seconds, std::function<void()> call) {
  Scheduler::Current().Start(*this, Scheduler::Kind::Delayed, name, CallLater(seconds, std::move(call)));
}

void Component::Repeat(std::string_view name, float firstAfter, float interval, std::function<void()> call) {
  Scheduler::Current().Start(*this, Scheduler::Kind::Delayed, name,
                             CallRepeatedly(firstAfter, interval, {this, std::move(call)}));
}

void Component::CancelDelayed(std::string_view name) {
  Scheduler::Current().Stop(*this, Scheduler::Kind::Delayed, name);
}
void Component::CancelAllDelayed() { Scheduler::Current().Stop(*this, Scheduler::Kind::Delayed); }
