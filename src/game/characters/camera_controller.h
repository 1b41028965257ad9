#pragma once

#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "engine/render/camera_motion.h"
#include "game/core/singleton.h"

// The game's one way to steer a gameplay scene's camera: whom it follows, how much it shows, shakes, and scripted
// moves.
class CameraController : public SingletonComponent<CameraController> {
 public:
  Ref<Camera> mainCamera;
  Ref<CameraFollow> follower;
  Ref<CameraShake> shake;
  // The size that belongs to a 16:9 screen; taken from the camera at creation.
  float originalOrthographicSize = 8.5f;

  // For templates: names the object and takes its camera, follower and shake.
  void AutoReferences();
  void OnCreate() override;

  void SetFollow(Ref<Object> followTrans, Vec2 offset = {}, float targetInfluenceH = 1, float targetInfluenceV = 1);
  void ClearAllFollow() { follower->targets.clear(); }
  void ClearFollow(int index);
  void ClearFollow(Ref<Object> followTrans);
  // Nothing in the game calls this.
  void SetCameraFollow(bool isFollow) { follower->followX = follower->followY = isFollow; }
  void SetFollowTiming(CameraFollow::Timing timing) { follower->timing = timing; }

  void ChangeOrthorSizeCamera(float value) { mainCamera->orthographicSize = value; }
  // Nothing in the game calls these.
  void ChangeOrthorSizeCameraSmooth(float value, float speed = 5);
  float CurrentOrthoSizeCam() const { return mainCamera->orthographicSize; }
  // Keeps the authored width in view on a screen that is narrower than 16:9.
  void ChangeCameraSizeFollowResolution();

  // An unknown preset throws.
  void ShakeCamera(int index = 0) { shake->Shake(shake->presets.at(index)); }
  void ShakeCamera(std::string_view name);
  // Nothing in the game calls this.
  void StopShake() { shake->Stop(); }
  void ConstantShakeCamera(int index = 0) { shake->StartConstant(shake->constantPresets.at(index)); }
  void ConstantShakeCamera(std::string_view name);
  // Nothing in the game calls this.
  void StopConstantShake();

  void SetCameraBoundaries(Ref<CameraBounds> boundaries) { follower->bounds = boundaries; }
  // Nothing in the game calls this.
  void SetEnableCameraBoundaries(bool enable);
  // 0 without boundaries.
  // Nothing in the game calls these.
  float TopBoundarie() const { return Limits().max.y; }
  float BottomBoundarie() const { return Limits().min.y; }
  float LeftBoundarie() const { return Limits().min.x; }
  float RightBoundarie() const { return Limits().max.x; }

  // Nothing in the game calls these.
  float HeightCam() const { return mainCamera->View().Size().y; }
  float WidthCam() const { return mainCamera->View().Size().x; }
  Vec2 CurrentCamPos() const { return mainCamera->Position(); }

  float MaxPosXWithScreen() const { return mainCamera->View().max.x; }
  // Nothing in the game calls these.
  float MinPosXWithScreen() const { return mainCamera->View().min.x; }
  float MaxPosYWithScreen() const { return mainCamera->View().max.y; }
  float MinPosYWithScreen() const { return mainCamera->View().min.y; }

  // Replaces a move that is under way. Following goes on, so clear or switch it off first.
  void SmoothMoveCameraToPos(Vec2 pos, float speed, Ease easeMove = Ease::InOutQuad, Callback<> callback = {});

 private:
  Rect Limits() const { return follower->bounds ? follower->bounds->limits : Rect{}; }

  Tween move_;
  Tween zoom_;
};
