#pragma once

// The builder of the currency bar, as a function with its options: no class.

#include "engine/scene/object.h"

class Button;

// Where the counters' icons stand, from the screen's top right corner. The reward effect flies to these points.
inline constexpr Vec2 kCoinIconAt{-742, -80};
inline constexpr Vec2 kDiamondIconAt{-422, -80};
// The corner beside the counters, for the gear or a close button.
inline constexpr Vec2 kCornerButtonAt{-90, -80};

struct CurrencyBarOptions {
  // Whether tapping a counter offers more.
  bool tappable = true;
  bool settingButton = false;
};

// The coin and diamond counters. `screen` must cover the screen: on a popup it is the root, not the body.
Object& AddCurrencyBar(Object& screen, const CurrencyBarOptions& options = {});

// The gear in a level's corner. The back key presses it too, since the settings are the way out of a level.
Button& AddLevelGear(Object& hud, std::string name = "settingButton");
