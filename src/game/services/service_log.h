#pragma once

#include "engine/base/log.h"

// An information line under the maker's tag.
inline void ApiDebug(std::string_view content) { Log::Info("Tag Veltrix log {0}", content); }
