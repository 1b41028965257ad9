/*
 * Sends a step as an event and marks it in the preferences. The mark is made only after sending,
 * so a step skipped for an old user leaves none.
 */
#include "game/services/analytics/game_flow_tracking.h"

#include "game/services/analytics/tracking_manager.h"
#include "platform/platform.h"
#include "platform/preferences.h"

void GameFlowTracking::TrackingFlow(FlowStep flowStep) {
  Preferences& preferences = *Platform::Current().preferences;
  const std::string key = NameOf(flowStep);
  if (preferences.GetFlag(key) || !TrackingManager::Instance()->IsNewUser()) return;
  TrackingManager::Instance()->TrackEvent(key);
  preferences.SetFlag(key, true);
}
