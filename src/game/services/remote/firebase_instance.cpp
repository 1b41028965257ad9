/*
 * Lets several callers share one check of the cloud services and remembers for the run whether it
 * succeeded.
 */
#include "game/services/remote/firebase_instance.h"

#include "engine/base/log.h"
#include "engine/scene/per_run.h"
#include "engine/scene/world.h"
#include "platform/cloud.h"
#include "platform/platform.h"

namespace FirebaseInstance {
namespace {

struct Gate {
  bool isOpen = false;
  // A check is running while anybody waits.
  std::vector<Callback<>> waiting;
};

void OnChecked(CloudStatus status) {
  Gate& gate = PerRun<Gate>();
  gate.isOpen = status == CloudStatus::Available;
  if (gate.isOpen) {
    Log::Info("the cloud services are available");
  } else {
    Log::Error("the cloud services are not available: {}", NameOf(status));
  }
  // The list is emptied before the calls. A callback that asks again after a failure thus starts a
  // new check, and does not grow the list being walked.
  for (const Callback<>& callback : std::exchange(gate.waiting, {})) callback();
}

}  // namespace

bool HasInstance() { return PerRun<Gate>().isOpen; }

void CheckAndTryInit(Callback<> callback) {
  if (HasInstance()) return callback();
  auto& waiting = PerRun<Gate>().waiting;
  waiting.push_back(std::move(callback));
  // The first to wait starts the check and later ones join it. The callback is stored beforehand,
  // so even an immediate answer finds it.
  if (waiting.size() == 1) Platform::Current().cloud->Check({World::Current().PersistentRoot(), OnChecked});
}

}  // namespace FirebaseInstance
