/*
 * Turns a goal into a queue of corners and steers the stick at the front one. Plan replaces the
 * queue, and Step, called once a frame with the current position, drops the corners reached and
 * tilts towards the next. The finger stays down between frames until Stop or the end of the queue.
 */
#include "playtest/bots/walker.h"

#include <algorithm>

#include "engine/nav/nav_grid.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/characters/controls/single_joystick.h"

namespace {

constexpr float kRadius = 0.45f;
constexpr float kCornerReached = 0.25f;
constexpr float kLookAhead = 8;
constexpr int kDirectionsTried = 16;

void Block(Grid& grid, const Rect& area) {
  const Grid::Cell low = grid.CellAt(area.min);
  const Grid::Cell high = grid.CellAt(area.max);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) grid.SetWalkable({x, y}, false);
  }
}

// How far a dash in that direction gets before something is in the way.
float FreeRun(const Grid& grid, Vec2 from, Vec2 direction) {
  // Probes in pieces one unit long: if the piece from 3 to 4 is blocked, the result is 3.
  float run = 0;
  while (run < kLookAhead && grid.IsClear(from + direction * run, from + direction * (run + 1), kRadius / 2)) ++run;
  return run;
}

// From inside a dangerous area: a dash that gains distance at once, has room to go on, and if possible helps.
Vec2 WayOut(const Grid& grid, Vec2 from, Vec2 danger, Vec2 goal) {
  const auto merit = [&](Vec2 direction) {
    const float run = FreeRun(grid, from, direction);
    const float away = Dot(direction, (from - danger).Normalized());
    // The first two units of room weigh most. Leaving goal aside, 8 free units sideways score 6 +
    // 4.8 + 0 = 10.8, and 1 unit straight away scores 3 + 0.6 + 5 = 8.6, so the open way wins over
    // a dead end.
    return std::min(run, 2.f) * 3 + run * 0.6f + away * 5 + Dot(direction, (goal - from).Normalized());
  };
  std::vector<Vec2> directions;
  for (int i = 0; i < kDirectionsTried; ++i) directions.push_back(Vec2::FromAngle(360.f * i / kDirectionsTried));
  // Gives a heading more than a place to reach: the point is kLookAhead away even where the free
  // run is shorter.
  return from + std::ranges::max(directions, {}, merit) * kLookAhead;
}

}  // namespace

void Walker::Plan(Vec2 from, Vec2 goal, const std::vector<Rect>& keepOut) {
  const Ref<NavGrid> place = NavGrid::Active();
  Grid grid = place->Nodes();
  const Vec2 size{static_cast<float>(place->width), static_cast<float>(place->depth)};
  for (const Ref<Collider>& obstacle : Physics::OverlapBox(place->Position(), size, {"Prop", "Door"})) {
    // An obstacle around the goal itself stays walkable, or no path could end there.
    if (!obstacle->Bounds().Contains(goal)) Block(grid, obstacle->Bounds());
  }

  const auto around = std::ranges::find_if(keepOut, [&](const Rect& area) { return area.Contains(from); });
  if (around != keepOut.end()) {
    corners_ = {WayOut(grid, from, around->Center(), goal)};
    return;
  }
  // Shrunk, so that a path may brush the edge of an area.
  for (const Rect& area : keepOut) Block(grid, area.Grown({-0.5f, -0.5f}));
  const std::vector<Vec2> path = grid.FindPath(from, goal, kRadius);
  corners_.assign(path.begin(), path.end());
}

bool Walker::Step(Driver& driver, Vec2 position) {
  while (!corners_.empty() && Distance(position, corners_.front()) < kCornerReached) corners_.pop_front();
  const Ref<SingleJoystick> stick = World::Current().FindFirst<SingleJoystick>();
  if (corners_.empty() || !stick->IsRunning()) {
    Stop(driver);
    // With the stick out of action this still reports way to go, so the walk can resume.
    return !corners_.empty();
  }
  holding_ = true;
  driver.Tilt(stick->GetObject(), (corners_.front() - position).Normalized());
  return true;
}

void Walker::Stop(Driver& driver) {
  // Lifts the finger only if this walker put it down, leaving other touches alone.
  if (std::exchange(holding_, false)) driver.Up();
}
