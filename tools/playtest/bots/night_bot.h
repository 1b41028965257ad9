#pragma once

#include "playtest/autoplay.h"

// How well the nights are played. The times are in seconds.
struct NightSkill {
  // Between one look at the screen and the next.
  float reaction;
  // The area round a monster that it stays out of.
  Vec2 berth;
  // The share of the time that it stands and wonders, while no monster is in sight.
  float dithering;
  // To work out what a task's popup wants.
  float puzzling;
};
inline constexpr NightSkill kPractised{0.35f, {9, 7.5f}, 0, 0};
inline constexpr NightSkill kNewcomer{0.6f, {8, 6.5f}, 0.35f, 5};

// Plays the four nights. It knows the map, but an objective only once it has been on the screen or an arrow has pointed
// to it, and it avoids only the monsters that it can see.
std::unique_ptr<Bot> MakeNightBot(const NightSkill& skill = kPractised);
