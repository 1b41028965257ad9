#pragma once

#include <deque>
#include <memory>

#include "engine/anim/rig.h"
#include "engine/scene/callback.h"

// One playing of an animation on a track.
struct TrackEntry {
  // How far into the animation it is, in seconds.
  float Playhead() const;

  const RigAnimation* animation = nullptr;
  bool loop = false;
  float timeScale = 1;
  // Called at the end of every loop, or once. Never called after the entry has been replaced.
  Callback<> onComplete;
  // Seconds played, over all loops.
  double time = 0;
};

// Plays one animation at a time, cross-fades into the next, and keeps a queue of those to come. Advancing it only
// moves clocks and reports events; no pose is worked out until one is asked for.
class SkeletonTrack {
 public:
  // Null on an empty track.
  TrackEntry* Current() const { return playing_.empty() ? nullptr : playing_.back().entry.get(); }
  // Replaces what plays and what is queued.
  void Play(TrackEntry entry);
  // A delay above 0 counts from the start of the entry before it; any other from that entry's next completion, less
  // the cross-fade. On an empty track it plays at once.
  void Queue(TrackEntry entry, float delay);
  void Clear();

  // The callbacks may play on the track or clear it.
  void Advance(float seconds, const Signal<const std::string&>& onEvent);
  void Apply(RigPose& pose) const;

  // How long a cross-fade takes.
  float mixSeconds = 0;

 private:
  struct Playing {
    std::shared_ptr<TrackEntry> entry;
    float age = 0;
  };
  struct Queued {
    TrackEntry entry;
    double startsAt = 0;  // On the clock of the entry before it.
  };

  void Start(TrackEntry entry);
  void Report(const std::shared_ptr<TrackEntry>& entry, double from, const Signal<const std::string&>& onEvent) const;

  std::vector<Playing> playing_;  // Those still fading out, then the current one.
  std::deque<Queued> queue_;
};
