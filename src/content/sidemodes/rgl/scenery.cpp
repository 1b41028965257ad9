/*
 * Dresses the level with a lawn, a glass wall with bunting, a fence with crops, the track and a
 * vegetable patch around it. BuildScenery runs one helper for each, and they overlap correctly
 * through the sorting orders in GroundOrder rather than through the order of the calls. Scatter,
 * size and sway come from Variant, fed with the position and a different second number for each
 * choice, so that the choices aren't tied to one another.
 */
#include <map>

#include "content/effects/effects.h"
#include "content/sidemodes/rgl/rgl_parts.h"

namespace rgl {
namespace {

using timed::Fill;
using timed::Put;
using timed::Variant;

constexpr auto kTiled = SpriteRenderer::Mode::Tiled;
// Wide and tall enough for every shape of screen.
constexpr Rect kAll{{-20, -10}, {20, 10}};
// The fence's foot is 0.2 lower, at 3.55, just clear of the track's top edge at 3.4. The lawn ends
// at the wall's foot, where the glass begins.
constexpr float kFenceLine = 3.75f;
constexpr float kWallFoot = 4.3f;

Sprite Furniture(const std::string& id) { return "scenery/furniture/" + id; }

void AddGlassWall(Object& root) {
  for (float x = kAll.min.x; x <= kAll.max.x; x += 2.4f) {
    Put(root, "scenery/walls/glass", {x, kWallFoot}, {"Ground", kLanes}, 0.6f);
    Put(root, "scenery/walls/glass", {x, kWallFoot + 2.8f}, {"Ground", kLanes}, 0.6f);
  }
  for (float x = kAll.min.x; x <= kAll.max.x; x += 4) Put(root, Harvest("bunting"), {x, 6.55f}, {"Ground", kMarkings});
}

void AddCrops(Object& root) {
  Fill(root, Harvest("fence"), kTiled, {{kAll.min.x, kFenceLine - 0.2f}, {kAll.max.x, kFenceLine + 1.04f}},
       {"Ground", kTrapBeds});
  // The plants use kKerbs, which comes before the fence's kTrapBeds, so they stand behind the
  // fence. Their feet lie between 3.85 and 4.09.
  for (float x = kAll.min.x; x <= kAll.max.x; x += 0.8f) {
    const Vec2 at{x, kFenceLine + 0.1f + 0.08f * Variant({x, 0}, 1, 4)};
    const float scale = 0.62f + 0.08f * Variant(at, 2, 4);
    Object& plant =
        Put(root, Harvest(Variant(at, 3, 5) < 2 ? "corn" : "sunflower"), at, {"Ground", kKerbs}, scale).GetObject();
    AddSway(plant, 3, 2.6f + 0.4f * Variant(at, 4, 4));
  }
}

void AddVegetablePatch(Object& root) {
  const std::pair<Sprite, float> kinds[] = {
      {Furniture("pumpkin"), 0.55f}, {Harvest("cabbage"), 0.9f},    {Harvest("bale"), 0.8f},
      {Harvest("cabbage"), 0.75f},   {Furniture("pumpkin"), 0.42f}, {Furniture("glowcaps"), 0.5f},
      {Furniture("sacks"), 0.5f},    {Harvest("corn"), 0.6f},       {"scenery/floors/daisies", 0.8f}};
  // Keeps the plants off the track and a margin around it. The test uses the shifted point, not
  // the grid point, because the shift can reach 0.75 across and 0.15 up.
  const Rect keptClear = kTrack.Grown({0.9f, 1.2f});
  for (float y = 2.8f; y > kAll.min.y; y -= 1.32f) {
    for (float x = kAll.min.x; x <= kAll.max.x; x += 1.7f) {
      const Vec2 at{x + 0.15f * Variant({x, y}, 5, 6), y + 0.05f * Variant({x, y}, 6, 4)};
      if (keptClear.Contains(at)) continue;
      // Pumpkins and cabbages are listed twice, at two sizes, so they have twice the places of the
      // other kinds.
      const auto& [sprite, scale] = kinds[Variant(at, 7, std::size(kinds))];
      Put(root, sprite, at, {}, scale);
    }
  }
}

void AddTrack(Object& root, uint32_t color) {
  Fill(root, Harvest("lane", {color}), kTiled, kTrack, {"Ground", kLanes});
  const auto line = [&](const char* art, float x, float width) {
    Fill(root, Harvest(art), kTiled, {{x, kTrack.min.y}, {x + width, kTrack.max.y}}, {"Ground", kMarkings});
  };
  line("chalk", kStartLine, 0.2f);
  line("chequer", kFinishLine - 0.1f, 0.5f);
  for (const float x : {-5.5f, -0.5f, 4.5f}) {
    for (const float dx : {-0.35f, 0.35f})
      Put(root, Harvest("arrow"), {x + dx, kHazardsMiddle.y}, {"Ground", kMarkings});
  }

  const Rect kerbs = kTrack.Grown({0.1f, 0.1f});
  // Share 0 gives the bottom and left edges, share 1 the top and right. Each pass lays 23 kerbs
  // along and 7 up the side, and plants a flag at x = 7.55, the middle of the chequered strip.
  for (const float share : {0.f, 1.f}) {
    for (float x = -11; x <= 11; ++x) Put(root, Harvest("kerb"), {x, kerbs.At({0, share}).y}, {"Ground", kKerbs});
    for (float y = kTrack.min.y + 0.5f; y < kTrack.max.y; ++y) {
      Put(root, Harvest("kerb"), {kerbs.At({share, 0}).x, y}, {"Ground", kKerbs}).GetObject().SetLocalRotation(90);
    }
    AddSway(Put(root, Harvest("flag"), {kFinishLine + 0.15f, kerbs.At({0, share}).y}, {}, 0.8f).GetObject(), 2, 2);
  }
  Put(root, Harvest("mound"), kDollAt, {"Ground", kKerbs}, 0.8f);
}

}  // namespace

// Throws std::out_of_range if the track's name isn't one of these four.
void BuildScenery(Object& root, const std::string& track) {
  const std::map<std::string, uint32_t> colors{
      {"sand", 0x9a7a62}, {"clay", 0x8a6470}, {"slate", 0x587a9c}, {"moss", 0x5c8770}};
  Fill(root, "scenery/floors/lawn0", kTiled, {kAll.min, {kAll.max.x, kWallFoot}}, {"Ground", kLawn});
  AddGlassWall(root);
  AddCrops(root);
  AddTrack(root, colors.at(track));
  AddVegetablePatch(root);
  effects::Motes(root, "fireflies", {2400, 1300});
}

}  // namespace rgl
