#include "engine/render/light_mesh.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr int kEvenRays = 32;
constexpr int kFadeSteps = 5;
// A ray passes this many degrees to each side of a caster's corner.
constexpr float kCornerMiss = 0.01f;
// Casters that are no more pixels apart than this count as one block.
constexpr float kTouching = 0.5f;
// A shadow's edge is this many pixels wide where it begins, and widens by this share of its length.
constexpr float kNarrowestPenumbra = 5;
constexpr float kPenumbraSpread = 0.16f;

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

// Points along a ray: at the light, and on each ring from the inner radius to the outer one.
using Spoke = std::array<DrawList::Vertex, kFadeSteps + 2>;

// The spoke's points are kept between the two distances. `dim` says what becomes of the light's strength there.
Spoke MakeSpoke(const Scenery::Light& light, Vec2 direction, float nearest, float farthest, auto dim) {
  Spoke spoke;
  for (size_t i = 0; i < spoke.size(); ++i) {
    const float ring = i == 0 ? 0 : Lerp(light.innerRadius, light.outerRadius, (i - 1.f) / kFadeSteps);
    const float distance = Clamp(ring, nearest, farthest);
    const float left = 1 - InverseLerp(light.innerRadius, light.outerRadius, distance);
    const float strength = Clamp01(light.color.a * left * left * (3 - 2 * left));
    spoke[i] = {light.at + direction * distance, ToPixel(light.color.WithAlpha(dim(strength)))};
  }
  return spoke;
}

// A spoke whose points are in the list, by the number of the first.
struct Placed {
  Spoke spoke;
  int first = 0;
};

// Leaves out the quads that are no more than lines.
void AddStrip(const Placed& from, const Placed& to, DrawList& list) {
  for (int i = 1; i < static_cast<int>(to.spoke.size()); ++i) {
    if (from.spoke[i].at == from.spoke[i - 1].at && to.spoke[i].at == to.spoke[i - 1].at) continue;
    list.AddQuad(from.first + i - 1, from.first + i, to.first + i, to.first + i - 1);
  }
}

// Neighbouring strips share their spoke: its points go into the list once. The last strip ends on the first spoke.
void AddFan(std::span<const Ray> rays, DrawList& list, auto spokeOf) {
  const auto place = [&list](const Spoke& spoke) { return Placed{spoke, list.AddCorners(DrawList::kNoPage, spoke)}; };
  const Placed first = place(spokeOf(rays.back()));
  Placed from = first;
  for (size_t i = 0; i < rays.size(); ++i) {
    const Placed to = i + 1 == rays.size() ? first : place(spokeOf(rays[i]));
    AddStrip(from, to, list);
    from = to;
  }
}

// Where one of two neighbouring rays slips past a corner, lets its light fade out into the other's shadow.
void AddPenumbra(const Scenery::Light& light, const Ray& first, const Ray& second, DrawList& list) {
  if (Cross(first.direction, second.direction) > 3 * kCornerMiss * kDegToRad) return;
  if (std::abs(first.reach - second.reach) < kNarrowestPenumbra) return;
  const bool firstPasses = first.reach > second.reach;
  const auto [near, far] = std::minmax(first.reach, second.reach);
  const Vec2 direction = firstPasses ? first.direction : second.direction;
  // On top of the light that gets through the shadow, this makes up the full strength.
  const Spoke edge = MakeSpoke(light, direction, near, far, [shade = light.shadowIntensity](float strength) {
    return strength * shade / (1 - strength * (1 - shade));
  });
  const Vec2 intoShadow = direction.Rotated(firstPasses ? 90 : -90);
  Spoke faded = edge;
  for (DrawList::Vertex& vertex : faded) {
    vertex.at += intoShadow * (kNarrowestPenumbra + (Distance(vertex.at, light.at) - near) * kPenumbraSpread);
    vertex.color = {};
  }
  const Placed lit{edge, list.AddCorners(DrawList::kNoPage, edge)};
  AddStrip(lit, {faded, list.AddCorners(DrawList::kNoPage, faded)}, list);
}

}  // namespace

void AddLightMesh(const Scenery::Light& light, std::span<const Rect> shadowCasters, const Rect& screen,
                  DrawList& list) {
  Shadows shadows(light, shadowCasters, screen);
  const std::vector<Ray> rays = shadows.Rays();
  AddFan(rays, list, [&](const Ray& ray) { return MakeSpoke(light, ray.direction, 0, ray.reach, std::identity()); });
  if (shadows.IsEmpty()) return;

  for (size_t i = 0; i < rays.size(); ++i) AddPenumbra(light, rays[i], rays[(i + 1) % rays.size()], list);
  if (light.shadowIntensity >= 1) return;
  const auto shaded = [&light](float strength) { return strength * (1 - light.shadowIntensity); };
  AddFan(rays, list,
         [&](const Ray& ray) { return MakeSpoke(light, ray.direction, ray.reach, light.outerRadius, shaded); });
}
