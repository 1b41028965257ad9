/*
 * Writes one tagged information line; the text is an argument, so braces in it stay literal.
 */
#include "game/services/service_log.h"

#include "engine/base/log.h"

void ApiDebug(std::string_view content) { Log::Info("Tag Veltrix log {0}", content); }
