/*
 * Fits the canvas and the main camera to the aspect read at the last ChangeAll. ChangeAll must
 * store that aspect first, since both steps after it work from the stored value.
 */
#include "game/core/screens/canvas_follow_device.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kAspectTolerance = 1e-5f;

}  // namespace

void CanvasFollowDevice::ChangeAll() {
  if (!scaler) scaler = Get<Canvas>();
  if (!cam) cam = Camera::Main();
  aspect_ = Camera::Aspect();
  ChangeScaler();
  FixCamSizeFollowScreen();
}

void CanvasFollowDevice::ChangeScaler() {
  constexpr float kReferenceAspect = Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
  scaler->match = aspect_ < kReferenceAspect ? Canvas::Match::Width : Canvas::Match::Height;
}

void CanvasFollowDevice::FixCamSizeFollowScreen() {
  if (!IsEnabled() || !cam || !changeCamSize) return;
  const float aspectCam = IsInvert ? 1 / aspect_ : aspect_;
  for (size_t i = 0; i < Resolutions.size(); ++i) {
    const ResolutionInfor& row = Resolutions[i];
    // On the last row `next` is the row itself, so only a match within the tolerance can use it.
    const ResolutionInfor& next = Resolutions[std::min(i + 1, Resolutions.size() - 1)];
    const bool matches = std::abs(aspectCam - row.AspectCam) < kAspectTolerance;
    if (!matches && !(row.AspectCam < aspectCam && aspectCam < next.AspectCam)) continue;
    // With the default rows an aspect of 1.5 lies between 1.3339844 and 1.7777778, about 0.37 of
    // the way from one CamSize to the next.
    cam->orthographicSize = Lerp(row.CamSize, next.CamSize, InverseLerp(row.AspectCam, next.AspectCam, aspectCam));
    return;
  }
}
