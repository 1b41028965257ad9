#pragma once

#include "engine/scene/component.h"
#include "game/services/analytics/analytic_id.h"

// Reports each opening of the screen that it is on, or each press of the button or toggle that it is on:
//
//   root.Add<ScreenAnalytics>(AnalyticID::ScreenID::spin);
//   close.GetObject().Add<ScreenAnalytics>(AnalyticID::ScreenID::spin, AnalyticID::ButtonID::close);
class ScreenAnalytics : public Component {
 public:
  enum class TrackingType { Screen, Button };

  explicit ScreenAnalytics(AnalyticID::ScreenID screen) : screenID(screen), trackingType(TrackingType::Screen) {}
  ScreenAnalytics(AnalyticID::ScreenID screen, AnalyticID::ButtonID button) : screenID(screen), buttonID(button) {}

  AnalyticID::ScreenID screenID;
  AnalyticID::ButtonID buttonID = AnalyticID::ButtonID::none;
  TrackingType trackingType = TrackingType::Button;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void TrackPress();
};
