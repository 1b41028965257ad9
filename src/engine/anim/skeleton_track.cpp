/*
 * Runs the clocks of one track and mixes the poses of its entries. Advance moves the playing
 * entries on, drops those that a finished cross-fade covers, reports events, and then starts the
 * next queued entry if it is due. Apply moves no clock and lays the same entries over the given
 * pose, oldest first.
 */
#include "engine/anim/skeleton_track.h"

#include <algorithm>

namespace {

// Pictures can't be blended: the newer pose's show at once.
void Blend(const RigPose& from, RigPose& to, float share) {
  for (size_t bone = 0; bone < to.size(); ++bone) {
    BonePose start = from[bone];
    const float turn = to[bone][BoneProperty::Rotation];
    // Brings the old angle within half a turn of the new one, so that the bone takes the short
    // way: from 350 to 10 degrees, the start becomes -10.
    start[BoneProperty::Rotation] = turn + std::remainder(start[BoneProperty::Rotation] - turn, 360.f);
    start[BoneProperty::Show] = to[bone][BoneProperty::Show];
    for (size_t i = 0; i < start.values.size(); ++i) {
      to[bone].values[i] = Lerp(start.values[i], to[bone].values[i], share);
    }
  }
}

double NextCompletion(const TrackEntry& entry) {
  const double duration = entry.animation->duration;
  return entry.loop ? (std::floor(entry.time / duration) + 1) * duration : duration;
}

}  // namespace

float TrackEntry::Playhead() const {
  const double duration = animation->duration;
  return static_cast<float>(loop ? std::fmod(time, duration) : std::min(time, duration));
}

void SkeletonTrack::Play(TrackEntry entry) {
  queue_.clear();
  Start(std::move(entry));
}

void SkeletonTrack::Start(TrackEntry entry) {
  // An entry that never got to play leaves nothing to fade from.
  if (!playing_.empty() && playing_.back().age == 0) playing_.pop_back();
  playing_.push_back({std::make_shared<TrackEntry>(std::move(entry))});
}

void SkeletonTrack::Queue(TrackEntry entry, float delay) {
  if (!Current()) return Start(std::move(entry));
  const TrackEntry& before = queue_.empty() ? *Current() : queue_.back().entry;
  // For a looped entry of 2 s that is 3 s in, a fade of 0.2 s and no delay, this gives 4 - 0.2 =
  // 3.8, so the fade ends as the loop does.
  const double startsAt = delay > 0 ? delay : NextCompletion(before) + delay - mixSeconds;
  queue_.push_back({std::move(entry), startsAt});
}

void SkeletonTrack::Clear() {
  playing_.clear();
  queue_.clear();
}

void SkeletonTrack::Advance(float seconds, const Signal<const std::string&>& onEvent) {
  if (playing_.empty() || seconds <= 0) return;
  // Shared ownership keeps the entry alive while its own callbacks replace it or clear the track.
  const std::shared_ptr<TrackEntry> current = playing_.back().entry;
  const double from = current->time;
  for (Playing& playing : playing_) {
    playing.age += seconds;
    playing.entry->time += seconds * std::max(playing.entry->timeScale, 0.f);
  }
  while (playing_.size() > 1 && playing_[1].age >= mixSeconds) playing_.erase(playing_.begin());

  Report(current, from, onEvent);
  if (Current() == current.get() && !queue_.empty() && current->time >= queue_.front().startsAt) {
    Start(std::move(queue_.front().entry));
    queue_.pop_front();
  }
}

void SkeletonTrack::Report(const std::shared_ptr<TrackEntry>& entry, double from,
                           const Signal<const std::string&>& onEvent) const {
  const RigAnimation& animation = *entry->animation;
  // Event times are fractions of the duration. The span includes its start but not its end, so a
  // moment on the border of two frames is reported once, by the later.
  const auto isDue = [&](double loops) {
    const double moment = loops * animation.duration;
    return Current() == entry.get() && from <= moment && moment < entry->time;
  };
  // From the loop before, whose end may be exactly `from`.
  const int first = entry->loop ? std::max(static_cast<int>(from / animation.duration) - 1, 0) : 0;
  const int last = entry->loop ? static_cast<int>(entry->time / animation.duration) : 0;
  for (double loop = first; loop <= last; ++loop) {
    for (const RigAnimation::Event& event : animation.events) {
      if (isDue(loop + event.time)) onEvent.Emit(event.name);
    }
    if (isDue(loop + 1)) entry->onComplete();
  }
}

void SkeletonTrack::Apply(RigPose& pose) const {
  if (playing_.empty()) return;
  const RigPose below = playing_.size() > 1 ? pose : RigPose{};
  playing_[0].entry->animation->Apply(playing_[0].entry->Playhead(), pose);
  for (size_t i = 1; i < playing_.size(); ++i) {
    // Posed on what lay under the track, not on the older entries' result, which is mixed in
    // afterwards.
    RigPose next = below;
    playing_[i].entry->animation->Apply(playing_[i].entry->Playhead(), next);
    // Testing the age first also avoids dividing by a fade time of 0.
    Blend(pose, next, playing_[i].age >= mixSeconds ? 1 : playing_[i].age / mixSeconds);
    pose = std::move(next);
  }
}
