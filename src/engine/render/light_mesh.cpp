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

// A ray's angle in degrees, with its direction.
struct Aim {
  float angle = 0;
  Vec2 direction;
};

// The evenly spaced rays are the same for every light: a frame of the room race has 30 to 40 lights, and working out
// their directions anew was a large share of their meshes.
const std::array<Aim, kEvenRays>& EvenAims() {
  static const std::array<Aim, kEvenRays> aims = [] {
    std::array<Aim, kEvenRays> even;
    for (int i = 0; i < kEvenRays; ++i) {
      const float angle = i * 360.f / kEvenRays - 180 + kCornerMiss;
      even[i] = {angle, Vec2::FromAngle(angle)};
    }
    return even;
  }();
  return aims;
}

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
    const std::array<Aim, kEvenRays>& even = EvenAims();
    std::vector<Ray> rays;
    // Without casters the even rays, already in order, all reach the outer radius: most lights are a figure's own.
    if (casters_.empty()) {
      rays.reserve(even.size());
      for (const Aim& aim : even) rays.push_back({aim.direction, radius_});
      return rays;
    }
    std::vector<Aim> aims(even.begin(), even.end());
    for (const Rect& caster : casters_) {
      for (const Vec2 corner : {caster.min, caster.At({1, 0}), caster.max, caster.At({0, 1})}) {
        if (corner.Length() > radius_) continue;
        for (const float miss : {-kCornerMiss, kCornerMiss}) {
          const float angle = std::remainder(corner.Angle() + miss, 360.f);
          aims.push_back({angle, Vec2::FromAngle(angle)});
        }
      }
    }
    std::ranges::sort(aims, {}, &Aim::angle);
    rays.reserve(aims.size());
    for (const Aim& aim : aims) rays.push_back({aim.direction, Reach(aim.direction)});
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

// Makes a light's spokes, whose points are kept between two distances. `dim` says what becomes of the light's strength
// there. The colour of a point depends on its distance alone, so it is worked out once for each ring, and again only
// where a spoke is cut short: a frame of the room race makes 30 to 40 lights' spokes, and their colours were most of
// it.
template <typename Dim>
class SpokeMaker {
 public:
  SpokeMaker(const Scenery::Light& light, Dim dim) : light_(light), dim_(dim) {
    for (size_t i = 0; i < rings_.size(); ++i) {
      rings_[i] = i == 0 ? 0 : Lerp(light.innerRadius, light.outerRadius, (i - 1.f) / kFadeSteps);
      ringColors_[i] = ColorAt(rings_[i]);
    }
  }

  Spoke Make(Vec2 direction, float nearest, float farthest) const {
    Spoke spoke;
    // The points beyond where a spoke is cut short all lie at the same distance.
    float cutAt = -1;
    Pixel cutColor;
    for (size_t i = 0; i < spoke.size(); ++i) {
      const float distance = Clamp(rings_[i], nearest, farthest);
      Pixel color = ringColors_[i];
      if (distance != rings_[i]) {
        if (distance != cutAt) cutColor = ColorAt(cutAt = distance);
        color = cutColor;
      }
      spoke[i] = {light_.at + direction * distance, color};
    }
    return spoke;
  }

 private:
  Pixel ColorAt(float distance) const {
    const float left = 1 - InverseLerp(light_.innerRadius, light_.outerRadius, distance);
    const float strength = Clamp01(light_.color.a * left * left * (3 - 2 * left));
    return ToPixel(light_.color.WithAlpha(dim_(strength)));
  }

  const Scenery::Light& light_;
  Dim dim_;
  std::array<float, kFadeSteps + 2> rings_;
  std::array<Pixel, kFadeSteps + 2> ringColors_;
};

// A spoke whose points are in the list, by the number of the first.
struct Placed {
  Spoke spoke;
  int first = 0;
};

// Leaves out the quads that are no more than lines.
void AddStrip(const Placed& from, const Placed& to, DrawList& list) {
  std::array<DrawList::Quad, kFadeSteps + 1> quads;
  size_t count = 0;
  for (int i = 1; i < static_cast<int>(to.spoke.size()); ++i) {
    if (from.spoke[i].at == from.spoke[i - 1].at && to.spoke[i].at == to.spoke[i - 1].at) continue;
    quads[count++] = {from.first + i - 1, from.first + i, to.first + i, to.first + i - 1};
  }
  list.AddQuads({quads.data(), count});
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
// `edges` makes the spokes of the edge's light, which on top of the light that gets through the shadow makes up the
// full strength.
void AddPenumbra(const Scenery::Light& light, const auto& edges, const Ray& first, const Ray& second, DrawList& list) {
  if (Cross(first.direction, second.direction) > 3 * kCornerMiss * kDegToRad) return;
  if (std::abs(first.reach - second.reach) < kNarrowestPenumbra) return;
  const bool firstPasses = first.reach > second.reach;
  const auto [near, far] = std::minmax(first.reach, second.reach);
  const Vec2 direction = firstPasses ? first.direction : second.direction;
  const Spoke edge = edges.Make(direction, near, far);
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
  const SpokeMaker lit(light, std::identity());
  AddFan(rays, list, [&](const Ray& ray) { return lit.Make(ray.direction, 0, ray.reach); });
  if (shadows.IsEmpty()) return;

  const SpokeMaker edges(light, [shade = light.shadowIntensity](float strength) {
    return strength * shade / (1 - strength * (1 - shade));
  });
  for (size_t i = 0; i < rays.size(); ++i) AddPenumbra(light, edges, rays[i], rays[(i + 1) % rays.size()], list);
  if (light.shadowIntensity >= 1) return;
  const SpokeMaker shaded(light, [&light](float strength) { return strength * (1 - light.shadowIntensity); });
  AddFan(rays, list, [&](const Ray& ray) { return shaded.Make(ray.direction, ray.reach, light.outerRadius); });
}
