#pragma once

// The templates of the nights' props, as functions: no class.

#include "engine/scene/object.h"
#include "game/core/game_enums.h"

// The templates of what stands in the nights' layouts and does something.
namespace nights {

// The nest or the vat, as the night has it.
void BuildGatheringPoint(Object& root);
// With None its task is drawn at the level's set-up.
void BuildStation(Object& root, MissionIngameName task);
// Its back belongs against a wall, 0.55 north of it.
void BuildCabinet(Object& root);
void BuildHolePipe(Object& root);
void BuildMachine(Object& root);

// Gates across a gap of that width in a wall that runs from west to east.
void BuildTimedGate(Object& root, float width, float secondsShut);
void BuildSwitchGate(Object& root, float width);
// Lines of that width. The finish's name must be "finish" and a checkpoint's its number.
void BuildCheckpoint(Object& root, float width);
void BuildFinish(Object& root, float width);
void BuildEndPoint(Object& root);

// Gives the hider on `owner` a rope to shoot.
void AddRope(Object& owner);

}  // namespace nights
