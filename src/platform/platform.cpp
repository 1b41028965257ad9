/*
 * Holds one Platform for each run, reached through Current().
 */
#include "platform/platform.h"

#include "engine/scene/per_run.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/cloud.h"
#include "platform/device.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/web.h"

// Defined here, where the slots' classes are complete, as unique_ptr can't delete a class that is
// only declared.
Platform::Platform() = default;
Platform::~Platform() = default;

Platform& Platform::Current() { return PerRun<Platform>(); }
