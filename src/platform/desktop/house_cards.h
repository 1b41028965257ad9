#pragma once

// The house cards, as functions in a namespace: no class.

#include "platform/ads.h"

// What the desktop shows in place of ads: cards with tips about the game, on canvases of their own that outlive scenes.
namespace HouseCards {

// A rewarded card earns its reward after this long, in real time. Closing it sooner earns nothing.
inline constexpr float kRewardSeconds = 3;

// It covers everything until its "closeAd" button is pressed, and raises `rewarded`, `clicked` and `closed`.
void ShowFullScreen(AdFormat format, const FullScreenAdEvents& events);
bool IsFullScreenShowing();

Object& ShowBanner(ScreenEdge edge, Callback<> onClick);

}  // namespace HouseCards
