#pragma once

#include "game/core/singleton.h"
#include "platform/device.h"

// Asks the device for haptic feedback, if the player allows it.
class VibrationManager : public SingletonComponent<VibrationManager> {
 public:
  void Vibrate(HapticType type);
  // A value that is not listed counts as None.
  static HapticType GetHapticType(HapticType type);
};
