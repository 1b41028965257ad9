#pragma once

#include <deque>

#include "playtest/driver.h"

// Takes the player's figure across a place that has a path-finding grid, with a thumb on the stick.
class Walker {
 public:
  // Finds a way round walls, shut gates and these areas, as near to the goal as it can get.
  void Plan(Vec2 from, Vec2 goal, const std::vector<Rect>& keepOut = {});
  // Holds the stick for the next frame. Returns whether there is still some way to go.
  bool Step(Driver& driver, Vec2 position);
  void Stop(Driver& driver);

 private:
  std::deque<Vec2> corners_;
  bool holding_ = false;
};
