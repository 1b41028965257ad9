/*
 * Checks the saved vibration setting before handing the device a haptic type.
 */
#include "game/core/audio/vibration_manager.h"

#include "game/core/data/game_data.h"
#include "platform/platform.h"

void VibrationManager::Vibrate(HapticType type) {
  if (GameData::Instance()->Vibrate()) Platform::Current().device->Vibrate(GetHapticType(type));
}

HapticType VibrationManager::GetHapticType(HapticType type) {
  // Relies on Selection standing before the other types and None after them.
  return type >= HapticType::Selection && type < HapticType::None ? type : HapticType::None;
}
