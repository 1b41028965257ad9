#pragma once

#include "engine/scene/ref.h"

class Object;

// What a monster does to the hider that it has caught. Each kind of monster chooses it (BossManager::TakedownOf), and
// the hider plays it (CharacterManager::DeadState).
struct Takedown {
  enum class Way {
    Falls,    // It drops where it stands.
    Struck,   // A blow throws it down, with an animation of the monster's own.
    Carried,  // After a pause, it hangs from the monster, to be dropped into a hole pipe.
  };

  Way way = Way::Falls;
  // Struck: the hider's animator trigger.
  const char* trigger = nullptr;
  // Carried: the seconds that its colour takes to go, and where it hangs; held in front of the monster or behind it.
  float pause = 0;
  Ref<Object> carryPoint;
  bool heldInFront = false;

  static Takedown Falls() { return {}; }
  static Takedown Struck(const char* trigger) { return {.way = Way::Struck, .trigger = trigger}; }
  static Takedown Carried(float pause, Ref<Object> carryPoint, bool heldInFront = false) {
    return {.way = Way::Carried, .pause = pause, .carryPoint = carryPoint, .heldInFront = heldInFront};
  }
};
