#pragma once

#include "engine/anim/tween.h"
#include "engine/render/light.h"

// The map booster: the light that the player carries reaches the whole level, through the walls.
inline void LightEverything(PointLight& light) {
  constexpr float kWholeLevel = 100;
  Tween::Kill(light);
  light.shadowIntensity = 0;
  light.innerRadius = light.outerRadius = kWholeLevel;
}
