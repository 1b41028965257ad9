#pragma once

#include "engine/anim/tween.h"

// The way of a tween, fixed at the moment it sets out.
struct TweenRoute {
  // Writes the value at a share of the way. Overshooting eases and incremental loops go beyond 0 and 1.
  std::function<void(float share)> apply;
  float distance = 0;
};

// What lies behind a Tween handle. Only the tween sources include this.
struct TweenState {
  using Group = std::vector<std::shared_ptr<TweenState>>;

  bool IsActive() const { return !ended && target; }
  // Returns the seconds left over after its end.
  float Advance(float seconds);
  void Rewind();

  Ref<Tracked> target;
  // A speed when `speedBased`.
  float duration = 0;
  // Empty in a sequence, which has groups of parts that play side by side.
  std::function<TweenRoute(bool relative)> plan;
  Ease ease = Ease::OutQuad;
  std::vector<Group> groups;

  float delay = 0;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  bool speedBased = false;
  bool relative = false;
  bool unscaled = false;
  Callback<> onUpdate;
  Callback<> onComplete;

  TweenRoute route;
  double elapsed = 0;
  int loopsDone = 0;
  bool started = false;
  bool paused = false;
  bool ended = false;
  // Part of a sequence, which advances it.
  bool nested = false;
  // On the run's list of playing tweens.
  bool listed = false;
};
