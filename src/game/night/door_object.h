#pragma once

#include "engine/render/particle_system.h"

class AudioSource;
class SpriteRenderer;
class Text;

// A door. A switch door opens for five seconds when a monster or a rope works one of its switches; a timed door counts
// down, opens, blinks a warning and shuts, over and over. Neither moves before the level's clock has started.
class DoorObject : public Component {
 public:
  // A timed door: the seconds before its first countdown, then those that it stays shut and open.
  bool doorModeRun = false;
  float delayOnStart = 0;
  float delayDoorOpenModeRun = 5;
  float delayDoorCloseModeRun = 5;

  // The leaf, a child tagged "Door". It either shrinks to no height or slides from the height of the first point to
  // that of the second.
  Ref<Object> door;
  Ref<Collider> myBox;
  bool isVertical = false;
  Ref<Object> point1;
  Ref<Object> point2;
  // Children, which are tagged "ItemActivated" while they can be used.
  std::vector<Ref<SpriteRenderer>> switchDoor;
  Ref<AudioSource> audioSource;
  // The countdown, if it shows one, and the warning.
  Ref<Text> timeOpenTxt;
  Ref<SpriteRenderer> line;

  // True while the door stands open, from the moment its leaf starts to move away until it starts to come back.
  bool opened = false;

  bool IsShut() const { return !opened; }
  // Whether a companion or monster that bumps into this should choose another goal: a shut door, or a cabinet. Only
  // a shut door turns a walker back; one that turned back at an open door would never pass through a doorway.
  static bool TurnsWalkersBack(const Collider& obstacle);
  // A timed door ignores it.
  void ActivatedDoor();

  void OnStart() override;

 private:
  Routine DelayDoor();
  Routine CooldownTime();
  Routine LineWarning();
  void Open();
  void Shut();
  void ArmSwitches(bool armed);
};

// Colours the particles of the system on its object: red as they enter the system's trigger, green as they leave it.
class TriggerScript : public Component {
 public:
  void OnStart() override;

 private:
  void OnParticleTrigger(ParticleSystem::Particles entered, ParticleSystem::Particles left);
};
