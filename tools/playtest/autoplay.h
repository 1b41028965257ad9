#pragma once

#include "playtest/driver.h"

// Plays one kind of level. It may look at the game's state, but changes it by touch alone.
class Bot {
 public:
  virtual ~Bot() = default;
  // Called before each frame in which no offer or ad is in the way. It may run frames itself, to finish a gesture.
  virtual void Play(Driver& driver) = 0;
};

// Plays the running level or lesson, taking every revive and more-time offer, until it is over. The result is "win",
// "lose", "lesson" or "timeout". Throws DriverError in a scene that no bot plays.
std::string Autoplay(Driver& driver, float seconds = 300);
bool CanAutoplay(const Driver& driver);
std::string Autoplay(Driver& driver, Bot& bot, float seconds = 300);

// A player who does what it takes to start the running level, closing the booster shop and tapping to play (or, where
// the first push starts it, pushing once), and then leaves the game alone, offers and all. The result is "win", "lose",
// or else the screens that are left waiting.
std::string PlayIdle(Driver& driver, float seconds = 300);
// The same, but one who declines each revive and more-time offer, so that a level that can be lost is.
std::string PlayIdleDecliningOffers(Driver& driver, float seconds = 300);

// Random taps, drags, keys and focus changes, from a stream of its own.
void Monkey(Driver& driver, float seconds);
