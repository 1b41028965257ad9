#pragma once

#include "engine/scene/component.h"

class AudioObjectController;
class SpineAnimationController;

namespace BossMarlowickAnimState {
inline constexpr const char* Idles[] = {"idle1", "idle2", "idle3", "idle4"};
inline constexpr char Hit[] = "hit";
}  // namespace BossMarlowickAnimState

// The figure that gives the blood of the third night. It idles until a hider touches it, then bursts and fades away.
class BossMarlowick : public Component {
 public:
  Ref<SpineAnimationController> spineAnimation;
  Ref<AudioObjectController> audioObjectController;
  Ref<Collider> myCollider;
  Ref<Object> waypoint;
  // A hider with an empty tube has touched it.
  bool isTriggerFisrt = false;

  void RandomIdle();
  // The hider that takes its blood calls this.
  void ColliderWithPlayer();
  void DisableBoss();
  // Makes it whole and ready again, whether it is gone or still fading.
  void BringBack();
  void CheckWaypoint();
  void ShowWayPoint(bool show) { waypoint->SetActive(show); }

  void OnStart() override { RandomIdle(); }
  void OnTriggerEnter(Collider& other) override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 private:
  void CountIdleLoop();

  int timeIdle_ = 1;
};
