#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/scene/component.h"

class Display;

// What the driver throws when it is asked for something that a player couldn't do, or when a wait runs out.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs the real application at 60 simulated frames a second, as fast as it can, and plays it the way a person would:
// everything goes in as touches and keys. The playtest command and the scenario tests are both built on it.
// Pixels are counted from the screen's top left.
class Driver {
 public:
  static constexpr float kFrame = 1.f / 60;
  static constexpr float kPatience = 30;

  // With `watch` it plays in a window, in real time. With `audio` it opens an audio device as the game does, and
  // plays in real time so that what is heard keeps pace with what happens.
  explicit Driver(const AppOptions& options, bool watch = false, bool audio = false);
  ~Driver();

  // --- Time ---

  void Step();
  void Wait(float seconds);
  // Returns whether the condition came true in time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = kPatience);
  // Until the scene is loaded and its curtain open, as a player first sees it.
  void UntilScene(const std::string& name, float seconds = kPatience);
  // Until the scene's first frame has run, while its curtain may still be closed: a time taken from here is the
  // scene's own.
  void UntilLoaded(const std::string& name, float seconds = kPatience);
  void UntilScreen(const std::string& name, float seconds = kPatience);
  // Scrolls a list, by dragging it, if that is what it takes.
  void UntilButton(const std::string& name, float seconds = kPatience);
  void UntilText(const std::string& text, float seconds = kPatience);

  // --- Fingers and keys. Tap, Drag and Type take some frames; the others take effect in the next. ---

  void Tap(const std::string& name);
  void Tap(Vec2 pixel);
  // Taps a button with that tag, and returns whether there was one.
  bool TapTagged(std::string_view tag);
  // Waits for the button, then taps it.
  void TapWhenReady(const std::string& name, float seconds = kPatience);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.4f);
  void Down(Vec2 pixel, int finger = 0);
  void Move(Vec2 pixel, int finger = 0);
  void Up(int finger = 0);
  // Holds a joystick over in that direction with the first finger; the zero vector lets go of it.
  void Tilt(const Object& stick, Vec2 direction);
  void Key(const std::string& name, bool down);
  void PressKey(const std::string& name);
  void Type(const std::string& text);
  // Sits through the ad that is showing, or about to, and closes it.
  void WatchAd();
  // At home: taps the mode's card and waits until its scene shows.
  void StartMode(int mode);

  // --- The device ---

  void SetFocus(bool focused);
  void SetOnline(bool online);
  void SetDate(DateTime date);

  // --- Looking ---

  std::string Scene() const;
  // Loaded, with the curtain open.
  bool IsInScene(const std::string& name) const;
  std::vector<std::string> Screens() const;
  bool IsShowing(const std::string& screen) const;
  std::vector<std::string> Texts() const;
  // Whether a visible text contains this.
  bool HasText(const std::string& text) const;
  // All that a finger could press now.
  std::vector<Ref<Object>> Buttons() const;
  Ref<Object> FindButton(const std::string& name) const;
  bool CanTap(const std::string& name) const { return static_cast<bool>(FindButton(name)); }
  // The tagged objects of the world, walls aside, and every figure that walks, tagged or not.
  std::vector<Ref<Object>> Actors() const;
  // The notice that shows over everything, while it shows.
  std::vector<std::string> Toasts() const;
  // Where the main camera looks, in the world.
  std::optional<Vec2> CameraPosition() const;
  // The middle of a canvas element.
  static Vec2 PixelOf(const Object& element);
  void Shot(const std::string& file);

  // For playing on in real time, in a window of one's own.
  App& Application() { return app_; }

  // Called around every frame; the benchmark measures with them.
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;

 private:
  void Require(const std::function<bool()>& condition, float seconds, const std::string& what);
  bool ScrollTowards(const std::string& name);
  void KeepPace();

  App app_;
  bool watch_;
  bool audio_;
  std::unique_ptr<Display> display_;
  std::vector<std::optional<Vec2>> fingers_;
  double nextFrameAt_ = 0;
};
