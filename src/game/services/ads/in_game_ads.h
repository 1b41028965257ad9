#pragma once

// The ad surfaces in the world: several classes of one topic.

#include "engine/scene/component.h"

// Components for scenes that carry ad surfaces in their world.

// Marks such a surface.
class AdsIngame : public Component {
 public:
  void OnStart() override { SetActive(true); }
};

// Starts the in-game ads.
class AdvertyManager : public Component {
 public:
  void OnStart() override;
};

// Starts them, and names the camera through which their surfaces are seen.
class InitializeAdvertySDK : public AdvertyManager {
 public:
  // The main camera, if empty.
  Ref<Object> GameCamera;

  void OnStart() override;
};
