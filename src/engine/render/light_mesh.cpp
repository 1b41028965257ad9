#include "engine/render/light_mesh.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kEvenRays = 32;
constexpr int kFadeSteps = 5;
// A ray passes this many degrees to each side of a caster's corner.
constexpr float kCornerMiss = 0.01f;
// Casters that are no more pixels apart than this count as one block.
constexpr float kTouching = 0.5f;

struct Ray {
  Vec2 direction;
  float reach = 0;
};

// Casters are measured from the light.
class Shadows {
 public:
  Shadows(const Scenery::Light& light, std::span<const Rect> casters, const Rect& screen) : radius_(light.outerRadius) {
    if (light.shadowIntensity <= 0) return;
    const Rect matters = screen.Including(light.at);
    for (const Rect& caster : casters) {
      const float distance = Distance(caster.Nearest(light.at), light.at);
      if (distance > 0 && distance < radius_ && caster.Overlaps(matters))
        casters_.push_back({caster.min - light.at, caster.max - light.at});
    }
  }

  bool IsEmpty() const { return casters_.empty(); }

  // All the way round, with a pair at each corner so that the shadows' edges move smoothly.
  std::vector<Ray> Rays() {
    std::vector<float> angles;
    for (int i = 0; i < kEvenRays; ++i) angles.push_back(i * 360.f / kEvenRays - 180 + kCornerMiss);
    for (const Rect& caster : casters_) {
      for (const Vec2 corner : {caster.min, caster.At({1, 0}), caster.max, caster.At({0, 1})}) {
        if (corner.Length() > radius_) continue;
        for (const float miss : {-kCornerMiss, kCornerMiss})
          angles.push_back(std::remainder(corner.Angle() + miss, 360.f));
      }
    }
    std::sort(angles.begin(), angles.end());
    std::vector<Ray> rays;
    for (const float angle : angles) {
      const Vec2 direction = Vec2::FromAngle(angle);
      rays.push_back({direction, Reach(direction)});
    }
    return rays;
  }

 private:
  // Up to where the ray first comes out of a block.
  float Reach(Vec2 direction) {
    const Vec2 inverse{1 / direction.x, 1 / direction.y};
    crossings_.clear();
    for (const Rect& caster : casters_) {
      const Vec2 low = caster.min * inverse;
      const Vec2 high = caster.max * inverse;
      const float enter = std::max(std::min(low.x, high.x), std::min(low.y, high.y));
      const float leave = std::min(std::max(low.x, high.x), std::max(low.y, high.y));
      if (enter >= 0 && enter <= leave) crossings_.emplace_back(enter, leave);
    }
    if (crossings_.empty()) return radius_;
    std::sort(crossings_.begin(), crossings_.end());
    float reach = crossings_.front().second;
    for (const auto& [enter, leave] : crossings_) {
      if (enter <= reach + kTouching) reach = std::max(reach, leave);
    }
    return std::min(reach, radius_);
  }

  float radius_;
  std::vector<Rect> casters_;
  std::vector<std::pair<float, float>> crossings_;
};

// Adds the light along each ray, from where it is `shadowed` or else up to there.
void AddFan(const Scenery::Light& light, std::span<const Ray> rays, bool shadowed, DrawList& list) {
  using Spoke = std::array<DrawList::Vertex, kFadeSteps + 2>;
  const float strength = light.color.a * (shadowed ? 1 - light.shadowIntensity : 1);
  const auto spokeOf = [&](const Ray& ray) {
    Spoke spoke;
    for (int i = 0; i < static_cast<int>(spoke.size()); ++i) {
      const float ring = i == 0 ? 0 : Lerp(light.innerRadius, light.outerRadius, (i - 1.f) / kFadeSteps);
      const float distance = shadowed ? std::max(ring, ray.reach) : std::min(ring, ray.reach);
      const float left = 1 - InverseLerp(light.innerRadius, light.outerRadius, distance);
      spoke[i] = {light.at + ray.direction * distance,
                  ToPixel(light.color.WithAlpha(strength * left * left * (3 - 2 * left)))};
    }
    return spoke;
  };

  Spoke from = spokeOf(rays.back());
  for (const Ray& ray : rays) {
    const Spoke to = spokeOf(ray);
    for (size_t i = 1; i < to.size(); ++i) {
      if (from[i].at == from[i - 1].at && to[i].at == to[i - 1].at) continue;
      list.Add(DrawList::kNoPage, std::array{from[i - 1], from[i], to[i], to[i - 1]});
    }
    from = to;
  }
}

}  // namespace

void AddLightMesh(const Scenery::Light& light, std::span<const Rect> shadowCasters, const Rect& screen,
                  DrawList& list) {
  Shadows shadows(light, shadowCasters, screen);
  const std::vector<Ray> rays = shadows.Rays();
  AddFan(light, rays, false, list);
  if (!shadows.IsEmpty() && light.shadowIntensity < 1) AddFan(light, rays, true, list);
}
