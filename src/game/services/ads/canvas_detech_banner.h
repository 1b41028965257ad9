#pragma once

#include "engine/scene/component.h"

// Keeps the canvas element that it is on clear of the banner, in one of two ways.
class CanvasDetechBanner : public Component {
 public:
  // Either the element moves between two anchored positions as the banner comes and goes,
  bool useForAnchor = false;
  Vec2 anchorPosBanner;
  Vec2 anchorPosNormal;
  // or it is stretched, and takes these margins for good once a banner has shown.
  float top = 0;
  float bottom = 0;

  void OnEnable() override;
  void OnDisable() override;
  void CheckBanner(bool isShow);
  // What a stretched element does when the banner goes: it keeps its margins, so that nothing jumps about.
  void BackToNormal() {}
};
