/*
 * Turns requests from gameplay code into settings and tweens on the scene's camera, its follower
 * and its shaker. Following is a list of weighted targets that the follower reads, while zooms and
 * scripted moves are tweens held here so that a new one can replace the old. AutoReferences must
 * have filled the references before the other methods are used.
 */
#include "game/characters/camera_controller.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr float kAuthoredAspect = 16.f / 9;
constexpr float kConstantShakeFade = 0.3f;

// Returns a reference into the given list, and the first match if names repeat.
const CameraShake::Preset& PresetNamed(const std::vector<CameraShake::Preset>& presets, std::string_view name) {
  const auto found = std::ranges::find(presets, name, &CameraShake::Preset::name);
  if (found == presets.end()) throw std::out_of_range("no shake named " + std::string(name));
  return *found;
}

}  // namespace

void CameraController::AutoReferences() {
  GetObject().name = "Main Camera";
  mainCamera = Get<Camera>();
  follower = Get<CameraFollow>();
  shake = Get<CameraShake>();
  SetFollowTiming(CameraFollow::Timing::PhysicsStep);
}

void CameraController::OnCreate() {
  SingletonComponent::OnCreate();
  // Taken before any resizing, as ChangeCameraSizeFollowResolution always works from this value
  // and so doesn't compound when called again.
  originalOrthographicSize = mainCamera->orthographicSize;
}

void CameraController::SetFollow(Ref<Object> followTrans, Vec2 offset, float targetInfluenceH, float targetInfluenceV) {
  // Adds to the targets rather than replacing them, so following the same object twice gives it
  // two entries.
  follower->targets.push_back({followTrans, offset, {targetInfluenceH, targetInfluenceV}});
}

void CameraController::ClearFollow(int index) {
  auto& targets = follower->targets;
  // An index out of range is ignored. Removing a target moves the later ones down by one.
  if (index >= 0 && index < std::ssize(targets)) targets.erase(targets.begin() + index);
}

void CameraController::ClearFollow(Ref<Object> followTrans) {
  std::erase_if(follower->targets, [&](const CameraFollow::Target& target) { return target.object == followTrans; });
}

void CameraController::ChangeOrthorSizeCameraSmooth(float value, float speed) {
  zoom_.Kill();
  // The speed is in units a second: from 8.5 to 13.5 at 5 takes one second.
  zoom_ = Tween::Field(mainCamera, mainCamera->orthographicSize, value, speed).SpeedBased().Ease(Ease::Linear);
}

void CameraController::ChangeCameraSizeFollowResolution() {
  // At 4:3 a size of 8.5 becomes 11.33, and size times aspect stays 15.11. The clamp leaves wider
  // screens at the original size, and stops the growth at 9:16.
  const float aspect = Clamp(Camera::Aspect(), 1 / kAuthoredAspect, kAuthoredAspect);
  ChangeOrthorSizeCamera(originalOrthographicSize / aspect * kAuthoredAspect);
}

void CameraController::ShakeCamera(std::string_view name) { shake->Shake(PresetNamed(shake->presets, name)); }

void CameraController::ConstantShakeCamera(std::string_view name) {
  shake->StartConstant(PresetNamed(shake->constantPresets, name));
}

void CameraController::StopConstantShake() { shake->StopConstant(kConstantShakeFade); }

void CameraController::SetEnableCameraBoundaries(bool enable) {
  if (follower->bounds) follower->bounds->SetEnabled(enable);
}

void CameraController::SmoothMoveCameraToPos(Vec2 pos, float speed, Ease easeMove, Callback<> callback) {
  move_.Kill();
  move_ = Tween::Move(GetObject(), pos, speed).SpeedBased().Ease(easeMove).OnComplete(std::move(callback));
}
