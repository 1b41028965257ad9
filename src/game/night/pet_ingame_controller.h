#pragma once

#include "engine/scene/component.h"

class AudioObjectController;
class Collider;
class ParticleSystem;
class SpineAnimationController;

// A pet that waits to be found, in one night out of ten. It is one that the player has yet to buy; touching it lends it
// for the level, and the victory popup then offers it.
class PetIngameController : public Component {
 public:
  std::vector<Ref<Collider>> listCollider;
  Ref<SpineAnimationController> animationControl;
  Ref<AudioObjectController> audioControl;
  Ref<ParticleSystem> particle;
  int idPet = 0;

  void SetDataPet(int id);

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Collect();
};
