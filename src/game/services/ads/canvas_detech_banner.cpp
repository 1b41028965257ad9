/*
 * Lays the element out by the last banner state heard, then follows BannerShowing until it is
 * disabled. That state is shared by the elements, so one enabled between two events still starts
 * from it.
 */
#include "game/services/ads/canvas_detech_banner.h"

#include "engine/scene/per_run.h"
#include "game/core/events.h"

namespace {

// The last that any element has heard.
struct BannerState {
  bool isShowBanner = false;
};

}  // namespace

void CanvasDetechBanner::OnEnable() {
  CheckBanner(PerRun<BannerState>().isShowBanner);
  RegisterListener(this, EventID::BannerShowing, &CanvasDetechBanner::CheckBanner);
}

void CanvasDetechBanner::OnDisable() { RemoveListener(this, EventID::BannerShowing, &CanvasDetechBanner::CheckBanner); }

void CanvasDetechBanner::CheckBanner(bool isShow) {
  PerRun<BannerState>().isShowBanner = isShow;
  Object& element = GetObject();
  if (useForAnchor) {
    element.SetLocalPosition(isShow ? anchorPosBanner : anchorPosNormal);
  } else if (isShow) {
    // With top 100, bottom 50 and a pivot of 0.5, the height becomes -150 and y is 50 - 75 = -25.
    element.sizeDelta = {0, -top - bottom};
    element.SetLocalPosition(Vec2{0, bottom} + element.sizeDelta * element.pivot);
  } else {
    BackToNormal();
  }
}
