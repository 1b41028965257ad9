/*
 * Names the missing manager in the log, and keeps across scenes only the root that registered as
 * the instance.
 */
#include "game/core/singleton.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"

void LogMissingSingleton(const std::type_info& type) { Log::Error("{}is Null", TypeName(type)); }

void PersistentRoot::OnCreate() {
  SingletonComponent::OnCreate();
  if (Instance() == this) GetObject().KeepAcrossScenes();
}
