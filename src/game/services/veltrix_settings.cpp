/*
 * The settings file is parsed by a member initializer, so creating the per-run holder is what
 * loads it.
 */
#include "game/services/veltrix_settings.h"

#include "engine/assets/assets.h"
#include "engine/scene/per_run.h"

namespace {

struct LoadedSettings {
  VeltrixSettings settings = FromJson<VeltrixSettings>(Assets::ReadJson("config/VeltrixSettings.json"));
};

}  // namespace

VeltrixSettings& VeltrixSettings::LoadInstance() { return PerRun<LoadedSettings>().settings; }
