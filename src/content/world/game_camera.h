#pragma once

// The builder of a gameplay camera, as a function with its options: no class.

#include <optional>

#include "game/characters/camera_controller.h"

struct GameCameraOptions {
  // Half the height of the view.
  float size = 8.5f;
  Vec2 at = {};
  // What a following camera keeps its view inside.
  std::optional<Rect> bounds = {};
};

// The camera of a gameplay scene, with its follower, its shakes and its controller.
CameraController& AddGameCamera(Object& scene, const GameCameraOptions& options = {});
