#pragma once

#include "engine/scene/component.h"

class AudioObjectController;
class Collider;
class LineRenderer;
class ParticleSystem;
class VFXController;

// A beam from its object, with a glare at each end. Shot along the object's x axis it stops at the first thing in its
// way and kills a runner; aimed at `endPos` it is only a show.
class LaserController : public Component {
 public:
  Ref<LineRenderer> line;
  // Optional.
  Ref<AudioObjectController> audioControl;
  bool canSpawnStartLaserParticle = true;
  bool canSpawnEndLaserParticle = true;
  LayerMask detectLayerMask;
  float textureScrollSpeed = 8;
  // The length of one repeat of the line's sprite.
  float textureLengthScale = 3;
  bool canUpdateLaser = false;
  bool isLaserToPos = false;
  Vec2 endPos;

  void StartLaser();
  void StopLaser();
  // Nothing in the game calls these.
  void ActiveStartBeamLaser();
  void SetCanUpdateLaser(bool can) { canUpdateLaser = can; }

  void SetLaserToPos(bool toPos) { isLaserToPos = toPos; }
  // Nothing in the game calls this.
  void SetEndPosLaser(float x, float y) { endPos = {x, y}; }

  void OnUpdate() override;

 private:
  // Returns where the beam ends.
  Vec2 Shoot();
  void ShowStartGlare();
  void ShowEndGlare(Vec2 end);

  // Taken from their pools at first use, and kept.
  Ref<VFXController> beamStartParticle_;
  Ref<ParticleSystem> beamEndParticle_;
  // What it hit in the last frame. One touch is one strike, however long it lasts, or a shield would be no use.
  Ref<Collider> touched_;
};
