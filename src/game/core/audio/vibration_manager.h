#pragma once

#include "engine/base/named_enum.h"
#include "game/core/singleton.h"

enum class Haptic;

NAMED_ENUM(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
           SoftImpact, None);

// Asks the device for haptic feedback, if the player allows it.
class VibrationManager : public SingletonComponent<VibrationManager> {
 public:
  void Vibrate(HapticType type);
  // The device's name for it. A value that is not listed counts as None.
  static Haptic GetHapticType(HapticType type);
};
