/*
 * Keeps the playing tweens in one list and moves them on in the Tweens stage. A handle shares its
 * state with that list, so a setting or a kill through any copy takes effect there.
 * TweenState::Advance follows a planned route or plays a sequence's groups of parts, and gives
 * back the seconds it didn't need, which the next group then uses. Tick passes over nested parts,
 * as their sequence drives them.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <optional>

#include "engine/anim/tween_state.h"
#include "engine/base/failure.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"

namespace {

// Thirty frames of 1/60 s must end a tween of 0.5 s, however they were rounded.
constexpr double kSlack = 1e-5;

// Advances the playing tweens in the order they were made, so that of two on one value the later has the last word.
class Tweens : public System {
 public:
  void Add(const std::shared_ptr<TweenState>& tween) {
    // The flag keeps a tween from being listed, and so advanced, twice when Restart adds one that
    // still plays.
    if (!std::exchange(tween->listed, true)) playing_.push_back(tween);
  }

  void Kill(Ref<Tracked> target) {
    const Ref<Object> object = target.As<Object>();
    for (const auto& tween : playing_) {
      const Ref<Component> component = object ? tween->target.As<Component>() : nullptr;
      // Only marked, because a callback may call this while Tick walks the list, which is cleared
      // of ended tweens afterwards.
      if (tween->target == target || (component && &component->GetObject() == object.Get())) tween->ended = true;
    }
  }

  Ref<Object> Arriving(const Object& root) const {
    for (const auto& tween : playing_) {
      if (!tween->IsActive() || tween->loops == Tween::kEndless || tween->speedBased) continue;
      const Ref<Component> component = tween->target.As<Component>();
      const Ref<Object> object = component ? component->GetObject() : tween->target.As<Object>();
      for (Ref<Object> at = object; at; at = at->Parent()) {
        if (at.Get() == &root) return object;
      }
    }
    return nullptr;
  }

  void Tick(Stage stage) override {
    if (stage != Stage::Tweens) return;
    // One that a callback makes begins in the next frame.
    for (size_t i = 0, count = playing_.size(); i < count; ++i) {
      // Refers to the state, not to the list's pointer, which moves if a callback adds a tween and
      // the vector grows.
      TweenState& tween = *playing_[i];
      const float seconds = tween.unscaled ? Time::RealDelta() : Time::Delta();
      if (tween.nested || tween.paused || seconds <= 0) continue;
      if (!Guarded("a tween", [&] { tween.Advance(seconds); })) tween.ended = true;
    }
    std::erase_if(playing_, [](const auto& tween) {
      tween->listed = tween->IsActive() && !tween->nested;
      return !tween->listed;
    });
  }

 private:
  std::vector<std::shared_ptr<TweenState>> playing_;
};

// These two play a tween on and give the seconds left over once it has reached its end.

std::optional<float> FollowRoute(TweenState& tween) {
  const double time = std::max(tween.elapsed - tween.delay, 0.0);
  double length = tween.duration;
  // Here the duration holds a speed: a distance of 10 at 5 a second takes 2 s.
  if (tween.speedBased && tween.duration > 0) length = tween.route.distance / tween.duration;
  // Without length an endless tween counts as one loop, so it is over at once and nothing is
  // divided by 0.
  const int loops = length > 0 ? tween.loops : std::max(tween.loops, 1);
  const bool over = loops != Tween::kEndless && time + kSlack >= length * loops;
  // With two loops of 0.5 s, a time of 0.6 s is loop 1 and 0.2 within it, which a yoyo eases at
  // 0.8. At 1.1 s it is over, held at the end of loop 1, with 0.1 s left.
  const double loop = over ? loops - 1 : std::floor(time / length);
  const auto within = static_cast<float>(over ? 1 : time / length - loop);

  const bool backwards = tween.loopKind == Loop::Yoyo && std::fmod(loop, 2) == 1;
  const auto covered = static_cast<float>(tween.loopKind == Loop::Incremental ? loop : 0);
  tween.route.apply(covered + Eased(tween.ease, backwards ? 1 - within : within));
  return over ? std::optional<float>(std::max(time - length * loops, 0.0)) : std::nullopt;
}

// Goes from the last group to the first, so that of parts moving one value the earliest writes
// last: after 0 to 5 and 5 to 9, the value returns to 0, not 5.
void RewindParts(TweenState& sequence) {
  for (auto group = sequence.groups.rbegin(); group != sequence.groups.rend(); ++group) {
    for (const auto& part : *group) part->Rewind();
  }
}

std::optional<float> PlayParts(TweenState& sequence, float seconds) {
  for (const TweenState::Group& group : sequence.groups) {
    float left = seconds;
    for (const auto& part : group) {
      // The slowest part decides what is left: fresh parts of 0.3 s and 0.5 s, given 0.6 s, leave
      // 0.1 s. A part that has ended hands back all it gets, so finished groups take no time.
      if (sequence.IsActive()) left = std::min(left, part->Advance(seconds));
    }
    if (std::ranges::any_of(group, &TweenState::IsActive)) return std::nullopt;
    seconds = left;
  }
  if (++sequence.loopsDone == sequence.loops) return seconds;
  RewindParts(sequence);
  return std::nullopt;
}

}  // namespace

float TweenState::Advance(float seconds) {
  if (!IsActive()) return seconds;
  elapsed += seconds;
  if (elapsed + kSlack < delay) return 0;
  started = true;
  // Planned when the delay is over and then kept, so that a restart returns to the value first
  // found.
  if (plan && !route.apply) route = plan(relative);

  const auto sinceDelay = static_cast<float>(std::max(elapsed - delay, 0.0));
  // Of a frame that crosses the delay, the parts get just the time after it: 0.1 s if 0.25 s
  // brought the clock to 0.6 with a delay of 0.5.
  const std::optional<float> left = plan ? FollowRoute(*this) : PlayParts(*this, std::min(seconds, sinceDelay));
  if (IsActive()) onUpdate();
  // A callback may have killed or restarted it meanwhile.
  if (!left || !IsActive() || !started) return 0;
  // Set before the callback, so that a Restart made there isn't undone.
  ended = true;
  onComplete();
  return *left;
}

void TweenState::Rewind() {
  elapsed = 0;
  loopsDone = 0;
  started = ended = false;
  if (target && route.apply) route.apply(0);
  RewindParts(*this);
}

Tween::Tween(TweenState state) : state_(std::make_shared<TweenState>(std::move(state))) {
  if (!state_->target) throw std::logic_error("tweened an empty or dead target");
  PerRun<Tweens>().Add(state_);
}

Tween Tween::Sequence(Ref<Tracked> target) { return Tween(TweenState{.target = target}); }

Tween Tween::Append(const Tween& part) const {
  if (state_) state_->groups.emplace_back();
  return Join(part);
}

Tween Tween::Join(const Tween& part) const {
  if (!state_ || !part.state_) return *this;
  if (state_->groups.empty()) return Append(part);
  // Takes the part out of the system's own ticking, which would otherwise advance it a second
  // time.
  part.state_->nested = true;
  state_->groups.back().push_back(part.state_);
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  // A sequence without parts, whose delay is the wait. What a frame has beyond it passes to the
  // next group.
  return state_ ? Append(Sequence(state_->target).Delay(seconds)) : *this;
}

Tween Tween::AppendCallback(Callback<> callback) const {
  return state_ ? Append(Sequence(state_->target).OnComplete(std::move(callback))) : *this;
}

template <class T>
Tween Tween::With(T TweenState::*setting, T value) const {
  if (state_) (*state_).*setting = std::move(value);
  return *this;
}

Tween Tween::Ease(::Ease ease) const { return With(&TweenState::ease, ease); }
Tween Tween::Delay(float seconds) const { return With(&TweenState::delay, seconds); }
Tween Tween::SpeedBased() const { return With(&TweenState::speedBased, true); }
Tween Tween::Relative() const { return With(&TweenState::relative, true); }
Tween Tween::Unscaled(bool unscaled) const { return With(&TweenState::unscaled, unscaled); }
Tween Tween::OnUpdate(Callback<> callback) const { return With(&TweenState::onUpdate, std::move(callback)); }
Tween Tween::OnComplete(Callback<> callback) const { return With(&TweenState::onComplete, std::move(callback)); }

Tween Tween::Loops(int count, Loop kind) const {
  return With(&TweenState::loops, count < 0 ? kEndless : std::max(count, 1)).With(&TweenState::loopKind, kind);
}

bool Tween::IsActive() const { return state_ && state_->IsActive(); }
void Tween::SetPaused(bool paused) const { With(&TweenState::paused, paused); }
void Tween::Kill() const { With(&TweenState::ended, true); }
void Tween::Kill(Ref<Tracked> target) { PerRun<Tweens>().Kill(target); }
Ref<Object> Tween::Arriving(const Object& root) { return PerRun<Tweens>().Arriving(root); }

void Tween::Restart() const {
  if (!state_) return;
  state_->paused = false;
  state_->Rewind();
  // A tween that had ended may have left the list.
  PerRun<Tweens>().Add(state_);
}
