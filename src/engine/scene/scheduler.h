#pragma once

#include <list>
#include <optional>
#include <string>

#include "engine/scene/component.h"

// Holds the running routines and delayed calls, and resumes them once a frame in the order they were started.
// Game code reaches it through Component.
class Scheduler {
 public:
  enum class Kind { Routine, Delayed };

  static Scheduler& Current();

  void Start(Component& owner, Kind kind, std::string_view name, Routine routine);
  // Without a name: all of the owner's, of that kind.
  void Stop(const Component& owner, Kind kind, std::optional<std::string_view> name = std::nullopt);
  void Tick();

 private:
  struct Task {
    Ref<Component> owner;
    Kind kind;
    std::string name;
    Routine routine;
    int64_t pausedInFrame = 0;
    // A task is only ever marked: it may be the one that is running. Tick frees it.
    bool ended = false;
  };

  static bool IsDue(const Task& task);
  static void Resume(Task& task);
  static void Advance(Task& task);

  std::list<Task> tasks_;
};
