#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/callback.h"
#include "engine/scene/per_run.h"

// One change of a finger, in pixels from the screen's top left. The mouse is a finger too.
struct Touch {
  enum class Phase { Down, Move, Up, Cancel };

  Phase phase = Phase::Down;
  int finger = 0;
  Vec2 pixel;
};

// The player's fingers and keys. The window, or a test, feeds it at any time; the game sees what was fed at the start
// of the next frame. Keys go by their SDL names: "Left", "W", "Space", "Escape".
class Input : public System {
 public:
  static constexpr std::string_view kBackKey = "Escape";

  static Input& Current() { return PerRun<Input>(); }

  void FeedTouch(Touch touch) { fedTouches_.push_back(touch); }
  void FeedKey(std::string key, bool down) { fedKeys_.push_back({std::move(key), down}); }
  void FeedText(std::string_view text) { fedKeys_.push_back({std::string(text), true, true}); }
  // Turning the mouse wheel, in notches; positive is down or to the right.
  void FeedWheel(Vec2 pixel, float notches) { fedWheel_ = {pixel, fedWheel_.notches + notches}; }
  // Lets go of every finger and key, whose releases the application will not hear of in the background.
  void ReleaseAll();

  // Keys are silent while a text field takes them.
  bool IsKeyHeld(std::string_view key) const { return !IsTyping() && held_.contains(key); }
  bool WasKeyPressed(std::string_view key) const { return pressed_.contains(key); }
  // Keeps this frame's press from whoever asks later.
  void ConsumeKey(std::string_view key) { pressed_.erase(std::string(key)); }
  // "Horizontal" or "Vertical", from the arrow keys and WASD: -1, 0 or 1.
  float Axis(std::string_view name) const;
  // Both axes, no longer than 1.
  Vec2 Direction() const { return Vec2{Axis("Horizontal"), Axis("Vertical")}.Normalized(); }

  // Sends typed text and pressed keys to these callbacks instead of to the game, until StopTyping or their owner's end.
  void StartTyping(Callback<std::string_view> onText, Callback<std::string_view> onKey);
  void StopTyping() { StartTyping({}, {}); }
  bool IsTyping() const { return static_cast<bool>(onText_); }
  // From the key callback: the key being delivered reaches the game too, once the typing has taken it.
  void PassOn() { passOn_ = true; }

  void Tick(Stage stage) override;

 private:
  struct KeyEvent {
    std::string name;
    bool down = false;
    bool isText = false;
  };
  struct Wheel {
    Vec2 pixel;
    float notches = 0;
  };

  void Deliver(const KeyEvent& key);

  std::vector<Touch> fedTouches_;
  std::vector<KeyEvent> fedKeys_;
  Wheel fedWheel_;
  bool releaseAll_ = false;
  std::set<std::string, std::less<>> held_;
  std::set<std::string, std::less<>> pressed_;
  Callback<std::string_view> onText_;
  Callback<std::string_view> onKey_;
  bool passOn_ = false;
};
