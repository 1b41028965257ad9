/*
 * Shows markers at the screen's edge for objects out of view. Enabled indicators register in one
 * shared Indicators list, which places them all together on the first question in a frame and
 * answers later ones from that result. For each it asks PlaceAlone for the spot, turns that into a
 * distance along the edge, and shifts it past those already placed. Draw then paints arrow and
 * icon at the pixel it gets back.
 */
#include "engine/render/offscreen_indicator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/engine.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kPulseDepth = 0.05f;
constexpr double kPulseRadiansPerSecond = 6;
// Between the middles of two that stand side by side, in sizes of one.
constexpr float kSpacing = 1.1f;
// An indicator moved by exactly one spacing may come out a hair too near through rounding; without
// this slack it would count as covering still.
constexpr float kSlack = 0.01f;

// The edge of a rectangle as one line, clockwise from its top left corner (pixels grow downwards).
struct Edge {
  Rect rect;

  float Length() const { return 2 * (rect.Size().x + rect.Size().y); }

  // How far along the edge the point of the edge nearest to `p` lies.
  float Along(Vec2 p) const {
    const Vec2 size = rect.Size();
    const float distances[] = {std::abs(p.y - rect.min.y), std::abs(p.x - rect.max.x), std::abs(p.y - rect.max.y),
                               std::abs(p.x - rect.min.x)};
    // At a corner two sides tie and the first wins, with the same result. On an edge from (0, 0)
    // to (100, 50), the point (100, 20) is nearest to the right side and gives 100 + 20 = 120.
    switch (std::ranges::min_element(distances) - std::begin(distances)) {
      case 0: return Clamp(p.x - rect.min.x, 0.f, size.x);
      case 1: return size.x + Clamp(p.y - rect.min.y, 0.f, size.y);
      case 2: return size.x + size.y + Clamp(rect.max.x - p.x, 0.f, size.x);
      default: return 2 * size.x + size.y + Clamp(rect.max.y - p.y, 0.f, size.y);
    }
  }

  Vec2 At(float along) const {
    const Vec2 size = rect.Size();
    // Wraps any distance into one lap, negative ones too: on a lap of 300, 310 becomes 10 and -10
    // becomes 290.
    along = std::fmod(std::fmod(along, Length()) + Length(), Length());
    if (along < size.x) return {rect.min.x + along, rect.min.y};
    if ((along -= size.x) < size.y) return {rect.max.x, rect.min.y + along};
    if ((along -= size.y) < size.x) return {rect.max.x - along, rect.max.y};
    return {rect.min.x, rect.max.y - (along - size.x)};
  }
};

// The indicators that are switched on, and where each shows in this frame, once none covers another: each that would
// cover one placed before it moves on clockwise along the edge until it is clear.
class Indicators {
 public:
  void Add(const OffscreenIndicator& indicator) {
    switchedOn_.push_back(&indicator);
    // Makes the next PlaceOf spread anew, even if this frame's places were worked out already.
    frame_ = -1;
  }
  void Remove(const OffscreenIndicator& indicator) {
    std::erase(switchedOn_, &indicator);
    frame_ = -1;
  }

  // Gives nothing for an indicator that is in view or not switched on, as neither has an entry in
  // `places_`.
  std::optional<Vec2> PlaceOf(const OffscreenIndicator& indicator) {
    if (frame_ != Time::Frame()) Spread();
    const auto found = std::ranges::find(places_, &indicator, &Place::indicator);
    if (found == places_.end()) return std::nullopt;
    return found->pixel;
  }

 private:
  struct Place {
    const OffscreenIndicator* indicator;
    Vec2 pixel;
  };

  void Spread() {
    frame_ = Time::Frame();
    places_.clear();
    std::vector<float> taken;
    for (const OffscreenIndicator* indicator : switchedOn_) {
      const std::optional<Vec2> alone = indicator->PlaceAlone();
      if (!alone) continue;
      const Edge edge{indicator->Inner()};
      const float spacing = kSpacing * indicator->Size() * Canvas::PixelsPerUnit();
      float along = edge.Along(*alone);
      const auto covers = [&](float other) {
        const float apart = std::abs(along - other);
        // The edge is a closed loop, so the shorter way round counts: on a lap of 300, 290 and 10
        // are 20 apart.
        return std::min(apart, edge.Length() - apart) < spacing - kSlack;
      };
      // Each move can land on another indicator, so all are checked again. The limit on moves ends
      // the search when the edge is too full; the last spot is then taken as it is.
      for (size_t moves = 0; moves < taken.size(); ++moves) {
        const auto covered = std::ranges::find_if(taken, covers);
        if (covered == taken.end()) break;
        along = *covered + spacing;
      }
      taken.push_back(along);
      places_.push_back({indicator, edge.At(along)});
    }
  }

  std::vector<const OffscreenIndicator*> switchedOn_;
  std::vector<Place> places_;
  int64_t frame_ = -1;
};

}  // namespace

OffscreenIndicator::OffscreenIndicator(Sprite arrow, Sprite icon) : arrow(std::move(arrow)), icon(std::move(icon)) {
  sorting = {"UI", 1};
}

float OffscreenIndicator::Size() const {
  // The arrow counts with its longer side, as it may be turned any way.
  return std::max({iconSize, arrow ? arrow.Size().x : 0, arrow ? arrow.Size().y : 0});
}

void OffscreenIndicator::OnEnable() { PerRun<Indicators>().Add(*this); }
void OffscreenIndicator::OnDisable() { PerRun<Indicators>().Remove(*this); }

std::optional<Vec2> OffscreenIndicator::ScreenPosition() const { return PerRun<Indicators>().PlaceOf(*this); }

Rect OffscreenIndicator::Inner() const {
  const Rect screen{{}, Engine::Current().ScreenSize()};
  const float unit = Canvas::PixelsPerUnit();
  // Pixels grow downwards, so the top margin is added to `min` and the bottom one taken from
  // `max`.
  return {Vec2{margin.left, margin.top} * unit, screen.max - Vec2{margin.right, margin.bottom} * unit};
}

std::optional<Vec2> OffscreenIndicator::PlaceAlone() const {
  const Vec2 targetPixel = Camera::WorldToScreen(Position());
  const Rect screen{{}, Engine::Current().ScreenSize()};
  if (screen.Contains(targetPixel)) return std::nullopt;
  const Vec2 way = targetPixel - screen.Center();
  const Vec2 room = Inner().Nearest(targetPixel) - screen.Center();
  // The smaller ratio belongs to the side that the line meets first. With the centre at (500,
  // 300), an inner rectangle from (100, 100) to (900, 500) and a target at (1500, 500), the ratios
  // are 0.4 and 1, which gives (900, 380). An axis without any distance sets no limit.
  return screen.Center() + way * std::min(way.x == 0 ? 1 : room.x / way.x, way.y == 0 ? 1 : room.y / way.y);
}

void OffscreenIndicator::Draw(Painter& painter) {
  // Must be read before the transform is replaced below, which loses the object's own place.
  const Vec2 target = painter.state.transform.origin;
  const std::optional<Vec2> place = ScreenPosition();
  if (!place) return;
  const float pulse = 1 + kPulseDepth * static_cast<float>(std::sin(Time::RealNow() * kPulseRadiansPerSecond));
  // The negative y scale turns the painter's upward y into downward pixels, so the pictures stand
  // upright.
  painter.state.transform = Affine::From(*place, 0, Vec2{1, -1} * (Canvas::PixelsPerUnit() * pulse));
  // The angle is measured in downward pixels and used with y up, hence the minus: a target
  // straight above measures -90 and turns the arrow by 90.
  if (arrow) painter.Draw(arrow, Affine::From({}, -(target - *place).Angle()));
  if (icon) painter.Draw(icon, Rect::Around({}, icon.Size() * (iconSize / std::max(icon.Size().x, icon.Size().y))));
}
