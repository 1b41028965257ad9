#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/scene/callback.h"
#include "engine/scene/per_run.h"

struct EngineOptions {
  uint64_t seed = 1;
  // In pixels.
  Vec2 screenSize{1280, 720};
  // Searched in this order.
  std::vector<std::string> assetDirs;
  // The date at the first frame, from which it runs on in real time. Without one it is read from the system's clock.
  std::optional<DateTime> date;
};

// One run of the simulation: its clocks, its objects and all per-run state. It needs no window and no audio device.
// The same options and input give the same run. Only one exists at a time, and it lives on the main thread.
class Engine {
 public:
  // A longer frame is played as this long, so that a hitch never throws anything through a wall.
  static constexpr float kLongestFrame = 0.05f;

  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  const EngineOptions& Options() const { return options_; }

  // Plays one frame that took this long.
  void Step(float realSeconds);

  // Runs the action at the start of the next frame, in the order of posting.
  void Post(Callback<> action) { posted_.push_back(std::move(action)); }

  Vec2 ScreenSize() const { return options_.screenSize; }
  void SetScreenSize(Vec2 pixels) { options_.screenSize = pixels; }
  void SetFocus(bool focused);
  // How many frames a second a window should show; 0 leaves it to the screen. Only the window's loop reads it, so a
  // run plays the same at every rate.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = std::max(framesPerSecond, 0); }
  bool WantsToQuit() const { return wantsToQuit_; }
  void Quit() { wantsToQuit_ = true; }

 private:
  friend void detail::KeepForRun(void**, void*, void (*)(void*), System*);

  struct State {
    void** slot;
    void* state;
    void (*destroy)(void*);
  };

  void RunFixedSteps();
  void Tick(Stage stage);

  EngineOptions options_;
  std::vector<State> states_;
  std::vector<System*> systems_;
  std::vector<Callback<>> posted_;
  bool focused_ = true;
  int targetFrameRate_ = 0;
  bool wantsToQuit_ = false;
};
