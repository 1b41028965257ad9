/*
 * Turns a component's life and presses into screen events: a Screen reports on enable and steps
 * back on disable, while a Button connects once at start.
 */
#include "game/services/analytics/screen_analytics.h"

#include "engine/ui/button.h"
#include "game/services/analytics/tracking_manager.h"

void ScreenAnalytics::OnEnable() {
  if (trackingType != TrackingType::Screen) return;
  TrackingManager::Instance()->TrackButtonGameScreen(screenID, NameOf(AnalyticID::ScreenState::open));
}

void ScreenAnalytics::OnDisable() {
  // The tracking manager may already be gone when a scene is torn down.
  if (trackingType != TrackingType::Screen || !TrackingManager::IsInstanceValid()) return;
  TrackingManager::Instance()->BackToPreviousScreen();
}

void ScreenAnalytics::OnStart() {
  if (trackingType != TrackingType::Button) return;
  // A toggle is looked for first, and both its switching on and its switching off count as a
  // press.
  if (const Ref<Toggle> toggle = Get<Toggle>()) {
    toggle->onValueChanged.Connect(this, [this](bool) { TrackPress(); });
  } else if (const Ref<Button> button = Get<Button>()) {
    button->onClick.Connect(this, &ScreenAnalytics::TrackPress);
  }
}

void ScreenAnalytics::TrackPress() { TrackingManager::Instance()->TrackButtonGameScreen(screenID, NameOf(buttonID)); }
