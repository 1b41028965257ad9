/*
 * Returns an object to its pool when it is deactivated, whether at once or by a timer.
 */
#include "game/core/pooling/base_pooling.h"

#include "game/core/pooling/pooling_manager.h"

// Text that names no key leaves poolName as it was.
void BasePooling::CheckEnum() { poolName = ParseEnum<ePrefabPool>(poolNameString).value_or(poolName); }

void BasePooling::OnDisable() {
  if (PoolingManager::IsInstanceValid()) PoolingManager::Instance()->PushToPooler(*this);
}

Routine BasePooling::DisableAfter(float time) {
  co_await Seconds(time);
  Disable();
}
