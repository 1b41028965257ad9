/*
 * Assembles a camera object from its components and returns the controller that steers it.
 */
#include "content/world/game_camera.h"

CameraController& AddGameCamera(Object& scene, const GameCameraOptions& options) {
  Object& object = scene.AddChild("camera", options.at);
  object.Add<Camera>(options.size);
  object.Add<CameraFollow>();
  auto& shake = object.Add<CameraShake>();
  shake.presets = {{"Blast", 0.25f, 0.7f}, {"Thud", 0.12f, 0.25f}};
  shake.constantPresets = {{"Rumble", 0.05f}};

  auto& controller = object.Add<CameraController>();
  controller.AutoReferences();
  // Without bounds, no CameraBounds component is added and the controller is given no boundaries.
  if (options.bounds) controller.SetCameraBoundaries(object.Add<CameraBounds>(*options.bounds));
  return controller;
}
