/*
 * Plays states made of curves and timed events, one state at a time. Triggers, bools and Play only
 * queue states in pending_, and Update enters them in turn, each starting at time 0 at once. Time
 * moves on in the animation stage alone. Callbacks may change the animator while it plays, so
 * turn_ counts entries and rebinds, and PlayTo compares it to learn whether its state is still the
 * one that runs.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"

namespace {

// A clip of 0.5 s must end after thirty frames of 1/60 s, however they were rounded.
constexpr float kSlack = 1e-5f;
// States whose events keep triggering each other go on in the next frame.
constexpr int kMostChangesInAnUpdate = 16;

class Animators : public System {
 public:
  void Add(Animator& animator) { animators_.push_back(animator); }

  // The second pass takes no time. It resolves what skeleton events and late updates have asked for.
  void Tick(Stage stage) override {
    if (stage != Stage::Animation && stage != Stage::Layout) return;
    std::erase(animators_, Ref<Animator>());
    // Goes by index, because a callback may create an animator, and the list may then move in
    // memory.
    for (size_t i = 0; i < animators_.size(); ++i) {
      Animator& animator = *animators_[i];
      const float seconds = (animator.unscaled ? Time::RealDelta() : Time::Delta()) * animator.speed;
      Guarded("an animator", [&] { animator.Update(stage == Stage::Animation ? seconds : 0); });
    }
  }

 private:
  std::vector<Ref<Animator>> animators_;
};

// Outside the keys the first or last value holds. Between two keys the ease of the later one
// applies: from 2 at 0 s to 6 at 1 s, a linear ease gives 4 at 0.5 s. The keys must not be empty,
// which Curve checks.
float ValueAt(const AnimatorState::Keys& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
  if (next == keys.begin()) return next->value;
  const CurveKey& last = next[-1];
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace

AnimatorState& AnimatorState::When(std::string parameter, bool value) {
  condition_ = {std::move(parameter), value};
  return *this;
}

AnimatorState& AnimatorState::Looping() {
  looping_ = true;
  return *this;
}

AnimatorState& AnimatorState::Curve(Ref<Tracked> target, std::function<void(float)> set, Keys keys) {
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &CurveKey::time)) {
    throw std::logic_error("a curve of " + name_ + " needs keys, in the order of time");
  }
  length_ = std::max(length_, keys.back().time);
  tracks_.push_back({{target, std::move(set)}, std::move(keys)});
  return *this;
}

AnimatorState& AnimatorState::X(Ref<Object> object, Keys keys) {
  const auto set = [object](float x) { object->SetLocalPosition({x, object->LocalPosition().y}); };
  return Curve(object, set, std::move(keys));
}

AnimatorState& AnimatorState::Y(Ref<Object> object, Keys keys) {
  const auto set = [object](float y) { object->SetLocalPosition({object->LocalPosition().x, y}); };
  return Curve(object, set, std::move(keys));
}

AnimatorState& AnimatorState::Rotation(Ref<Object> object, Keys keys) {
  const auto set = [object](float degrees) { object->SetLocalRotation(degrees); };
  return Curve(object, set, std::move(keys));
}

AnimatorState& AnimatorState::Scale(Ref<Object> object, Keys keys) {
  const auto set = [object](float scale) { object->SetLocalScale(scale); };
  return Curve(object, set, std::move(keys));
}

AnimatorState& AnimatorState::Active(Ref<Object> object, Keys keys) {
  const auto set = [object](float value) { object->SetActive(value > 0); };
  return Curve(object, set, std::move(keys));
}

AnimatorState& AnimatorState::Event(float time, Callback<> callback) {
  length_ = std::max(length_, time);
  events_.emplace(time, std::move(callback));
  return *this;
}

void Animator::OnCreate() { PerRun<Animators>().Add(*this); }

void Animator::OnDisable() {
  // Disabling the component alone keeps its state. Only an inactive object makes it start over.
  if (!GetObject().IsActiveInScene()) Rebind();
}

void Animator::SetTrigger(std::string_view name) {
  // An unknown name is ignored here, while Play throws.
  if (const AnimatorState* state = FindState(name)) Request(*state);
}

void Animator::SetBool(std::string_view parameter, bool value) {
  // A parameter that was never set reads as false, so setting it to false at first requests
  // nothing.
  if (GetBool(parameter) == value) return;
  bools_[std::string(parameter)] = value;
  for (const AnimatorState& state : states_) {
    if (state.condition_.first != parameter) continue;
    // Withdraws what the old value asked for. If a bool goes on and off before an update, only the
    // state for "off" still waits.
    std::erase(pending_, &state);
    if (state.condition_.second == value) Request(state);
  }
}

bool Animator::GetBool(std::string_view parameter) const {
  const auto found = bools_.find(parameter);
  return found != bools_.end() && found->second;
}

void Animator::Play(std::string_view state) {
  const AnimatorState* found = FindState(state);
  if (!found) throw std::out_of_range(GetObject().Path() + " has no animator state " + std::string(state));
  pending_ = {found};
  // Without this, an animator that has not started would enter its first state before this one.
  skipEntry_ = true;
}

void Animator::Rebind() {
  // Tells a PlayTo that is under way to stop after the current callback.
  ++turn_;
  current_ = nullptr;
  skipEntry_ = false;
  pending_.clear();
  bools_.clear();
}

void Animator::Update(float seconds) {
  if (!IsRunning() || states_.empty()) return;
  // A waiting state replaces the current one, so the old one is not advanced first.
  if (current_ && pending_.empty() && !holding_ && seconds > 0) Advance(seconds);
  for (int i = 0; i < kMostChangesInAnUpdate && IsRunning(); ++i) {
    if (!current_ && (!skipEntry_ || pending_.empty())) {
      Enter(states_.front());
    } else if (!pending_.empty()) {
      const AnimatorState& next = *pending_.front();
      // Removed before Enter, whose events may add to the queue.
      pending_.erase(pending_.begin());
      Enter(next);
    } else {
      break;
    }
  }
}

const AnimatorState* Animator::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &AnimatorState::name_);
  return found == states_.end() ? nullptr : &*found;
}

void Animator::Request(const AnimatorState& state) {
  // A state waits only once, and asking again moves it to the back. The queue holds addresses, so
  // the states must not move in memory.
  std::erase(pending_, &state);
  pending_.push_back(&state);
}

void Animator::Enter(const AnimatorState& state) {
  ++turn_;
  current_ = &state;
  time_ = 0;
  nextEvent_ = state.events_.begin();
  holding_ = false;
  // Shows the first pose and fires the events at time 0 without waiting for the next frame.
  Advance(0);
}

void Animator::Advance(float seconds) {
  const AnimatorState& state = *current_;
  const float time = time_ + seconds;
  if (time + kSlack < state.length_) {
    PlayTo(time);
  } else if (!PlayTo(state.length_)) {
    // The state was left during its last events, so its end must not touch what came after.
    return;
  } else if (state.looping_ && state.length_ > 0) {
    nextEvent_ = state.events_.begin();
    // With a length of 0.5 s, a time of 0.52 s goes on at 0.02 s. Loops that a long step passes
    // over whole fire no events. If another state waits, the start is not shown.
    if (pending_.empty()) PlayTo(std::fmod(std::max(time - state.length_, 0.f), state.length_));
  } else {
    holding_ = true;
  }
}

bool Animator::PlayTo(float time) {
  const AnimatorState& state = *current_;
  const int turn = turn_;
  const auto goesOn = [&] { return turn == turn_ && IsRunning(); };
  time_ = time;
  // All curves are set before the events fire, so callbacks see the new pose. A setter may also
  // deactivate the animator's own object, hence the check before the first event.
  for (const AnimatorState::Track& track : state.tracks_) track.set(ValueAt(track.keys, time));
  while (goesOn() && nextEvent_ != state.events_.end() && nextEvent_->first <= time + kSlack) (nextEvent_++)->second();
  return goesOn();
}
