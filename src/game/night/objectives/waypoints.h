#pragma once

class Object;

// The one rule for the arrows that point at a night's objectives. Each takes the arrow's object, and does nothing in
// a lesson, whose director shows the arrows itself.
namespace Waypoints {

// Shows it to a hider in the last half minute, and hides it before that and once the level is decided.
void Refresh(Object& waypoint);
void CameIntoView(Object& waypoint);

}  // namespace Waypoints
