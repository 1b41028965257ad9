#pragma once

#include "engine/scene/object.h"

// The manager of the flying coins and diamonds, with its canvas. It belongs under the persistent root.
void BuildRewardEffect(Object& root);
void RegisterRewardEffect();
