#pragma once

// A new player's first steps, as functions in a namespace: no class.

#include "engine/base/named_enum.h"

// The steps of a new player's first minutes. A value's name is both its event and its preference key.
NAMED_ENUM(FlowStep, spl_loaded_f, story_start_f, story_com_f, profile_start_f, profile_com_f, tut_start_f, tut_com_f,
           lv_start_f, home_setting_f, revive_show_f, revive_use_f, revive_deny_f, lose_show_f, home_lose_f,
           replay_lose_f, lv_com_f, revive_success_f, revive_success_free_f);

namespace GameFlowTracking {

// Reports the step once on each device, and only for a new user.
void TrackingFlow(FlowStep flowStep);

}  // namespace GameFlowTracking
