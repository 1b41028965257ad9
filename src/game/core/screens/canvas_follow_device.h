#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Camera;
class Canvas;

// The camera size for one shape of screen.
struct ResolutionInfor {
  std::string Name;
  // Width over height.
  float AspectCam = 0;
  float CamSize = 0;
};

// Fits a canvas, and if asked the camera's size, to the shape of the screen when its scene starts.
class CanvasFollowDevice : public Component {
 public:
  // The canvas on this object and the main camera, if empty.
  Ref<Canvas> scaler;
  Ref<Camera> cam;
  // In ascending order of aspect. Between two rows the size is interpolated; outside them it is left alone.
  std::vector<ResolutionInfor> Resolutions = {
      {"Fold 2 5G Tablet", 1.2488688f}, {"Ipad", 1.3339844f},  {"Iphone 7", 1.7777778f},
      {"Iphone XS Max", 2.1662223f},    {"Redmi", 2.2222223f}, {"Fold2 5G Phone", 2.76875f}};
  // Looks the rows up by height over width.
  bool IsInvert = false;
  bool changeCamSize = false;

  void OnStart() override { ChangeAll(); }
  void ChangeAll();
  // Matches the width on a screen narrower than the reference, and the height otherwise.
  void ChangeScaler();
  float Aspect() const { return aspect_; }

 private:
  void FixCamSizeFollowScreen();

  float aspect_ = 1;
};
