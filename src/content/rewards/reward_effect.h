#pragma once

// The builder of the flying rewards, as a function: no class.

#include "engine/scene/object.h"

class AddItemEffectManager;

// The manager of the flying coins and diamonds, with its canvas. It belongs under the persistent root.
AddItemEffectManager& BuildRewardEffect(Object& root);
void RegisterRewardEffect();
