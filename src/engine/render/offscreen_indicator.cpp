#include "engine/render/offscreen_indicator.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kPulseDepth = 0.05f;
constexpr double kPulseRadiansPerSecond = 6;

}  // namespace

OffscreenIndicator::OffscreenIndicator(Sprite arrow, Sprite icon) : arrow(std::move(arrow)), icon(std::move(icon)) {
  sorting = {"UI", 1};
}

std::optional<Vec2> OffscreenIndicator::ScreenPosition() const { return PlaceFor(Camera::WorldToScreen(Position())); }

std::optional<Vec2> OffscreenIndicator::PlaceFor(Vec2 targetPixel) const {
  const Rect screen{{}, Engine::Current().ScreenSize()};
  if (screen.Contains(targetPixel)) return std::nullopt;
  const float unit = Canvas::PixelsPerUnit();
  const Rect inner{Vec2{margin.left, margin.top} * unit, screen.max - Vec2{margin.right, margin.bottom} * unit};
  // Where the line from the middle of the screen to the target leaves the inner rectangle.
  const Vec2 way = targetPixel - screen.Center();
  const Vec2 room = inner.Nearest(targetPixel) - screen.Center();
  return screen.Center() + way * std::min(way.x == 0 ? 1 : room.x / way.x, way.y == 0 ? 1 : room.y / way.y);
}

void OffscreenIndicator::Draw(Painter& painter) {
  const Vec2 target = painter.state.transform.origin;
  const std::optional<Vec2> place = PlaceFor(target);
  if (!place) return;
  const float pulse = 1 + kPulseDepth * static_cast<float>(std::sin(Time::RealNow() * kPulseRadiansPerSecond));
  painter.state.transform = Affine::From(*place, 0, Vec2{1, -1} * (Canvas::PixelsPerUnit() * pulse));
  if (arrow) painter.Draw(arrow, Affine::From({}, -(target - *place).Angle()));
  if (icon) painter.Draw(icon, Rect::Around({}, icon.Size() * (iconSize / std::max(icon.Size().x, icon.Size().y))));
}
