/*
 * Plays at random for a span of real time, then lets go of the fingers and keys it may have left
 * down. One generator, seeded from the game's seed and the current frame, draws the acts and their
 * details. Some acts leave a finger or key held, so later ones overlap with it.
 */
#include "engine/base/rng.h"
#include "engine/scene/time.h"
#include "playtest/autoplay.h"

namespace {

constexpr const char* kKeys[] = {"Left", "Right", "Up", "Down", "W", "A", "S", "D", "Space", "Escape", "Backspace"};
constexpr const char* kTexts[] = {"a", "Zoë", "<color=red>", "{0}%s", " ", "\"\\", "木"};
constexpr int kFingers = 2;

class RandomPlayer {
 public:
  explicit RandomPlayer(Driver& driver) : driver_(driver), rng_(Engine::Current().Options().seed + Time::Frame()) {}

  void Act() {
    // Taps on real buttons get it furthest; the rest is there to trip things up.
    const int roll = rng_.Range(0, 100);
    // The bounds are cumulative: a roll of 60 passes the first three and falls under 67, so
    // MoveFinger has 12 chances in 100. Rolls from 85 up wait.
    if (roll < 35) return TapButton();
    if (roll < 45) return driver_.Tap(AnyPixel());
    if (roll < 55) return DragSomewhere();
    if (roll < 67) return MoveFinger();
    if (roll < 82) return driver_.Key(Pick(kKeys), rng_.Range(0, 2));
    if (roll < 84) return driver_.Type(Pick(kTexts));
    if (roll < 85) return LeaveAndReturn();
    driver_.Wait(rng_.Range(0.f, 4.f));
  }

  void LetGo() {
    for (int finger = 0; finger < kFingers; ++finger) driver_.Up(finger);
    for (const char* key : kKeys) driver_.Key(key, false);
    driver_.Step();
  }

 private:
  template <class List>
  std::decay_t<decltype(std::declval<const List&>()[0])> Pick(const List& list) {
    return list[rng_.Range(0, static_cast<int>(std::size(list)))];
  }
  Vec2 AnyPixel() { return Vec2{rng_.Value(), rng_.Value()} * Engine::Current().ScreenSize(); }

  void TapButton() {
    const auto buttons = driver_.Buttons();
    if (buttons.empty()) return driver_.Wait(0.2f);
    // Taken once: the first tap may move or close the button, and a second still lands on the same
    // spot.
    const Vec2 pixel = Driver::PixelOf(*Pick(buttons));
    // Double taps find what a single one never would.
    for (int taps = rng_.Range(0, 4) == 0 ? 2 : 1; taps > 0; --taps) driver_.Tap(pixel);
  }

  void DragSomewhere() {
    // Drawn in two statements because the order in which call arguments are evaluated is
    // unspecified, and a seed must give the same drag.
    const Vec2 from = AnyPixel();
    const Vec2 to = AnyPixel();
    driver_.Drag(from, to, rng_.Range(0.05f, 0.8f));
  }

  void MoveFinger() {
    const int finger = rng_.Range(0, kFingers);
    const int gesture = rng_.Range(0, 3);
    if (gesture == 0) driver_.Down(AnyPixel(), finger);
    if (gesture == 1) driver_.Move(AnyPixel(), finger);
    if (gesture == 2) driver_.Up(finger);
    driver_.Step();
  }

  void LeaveAndReturn() {
    driver_.SetFocus(false);
    driver_.Wait(rng_.Range(0.f, 1.f));
    driver_.SetFocus(true);
  }

  Driver& driver_;
  Rng rng_;
};

}  // namespace

void Monkey(Driver& driver, float seconds) {
  RandomPlayer player(driver);
  // The clock is read between acts, so the last one may run past the end.
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) player.Act();
  player.LetGo();
}
