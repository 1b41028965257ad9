#pragma once

// The gate in front of the cloud services, as functions in a namespace: no class.

#include "engine/scene/callback.h"

// The gate in front of the cloud services: their start-up check runs before analytics or remote values are used.
namespace FirebaseInstance {

// Whether a check has succeeded.
bool HasInstance();
// Calls back at once after a successful check; otherwise when the next check is over, whatever it finds.
void CheckAndTryInit(Callback<> callback);

}  // namespace FirebaseInstance
