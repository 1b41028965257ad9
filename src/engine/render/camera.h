#pragma once

#include "engine/scene/component.h"

// The upright view of the world that fills the screen, centred on its object. The screen is measured in pixels from
// its top left. A scene needs no camera: without one the view is that of a new camera at the origin.
class Camera : public Component {
 public:
  // At this size a canvas unit and an art unit of the world are equally large on a 16:9 screen.
  static constexpr float kDefaultSize = 5.4f;
  static constexpr Color kDefaultBackground = Color::Hex(0x1d1433);

  explicit Camera(float orthographicSize = kDefaultSize);

  // The running camera that was made last; empty if there is none.
  static Ref<Camera> Main();
  // The part of the world that the screen shows.
  static Rect MainView();
  static Vec2 ScreenToWorld(Vec2 pixel);
  static Vec2 WorldToScreen(Vec2 point);
  // With the camera's draw offset.
  static Affine DrawnWorldToScreen();
  // The screen's width over its height.
  static float Aspect();

  Rect View() const;

  // Half the height of the view, in world units.
  float orthographicSize;
  Color background = kDefaultBackground;
};

// Maps the rectangle, y up, onto the whole screen.
Affine ToScreen(const Rect& view);
