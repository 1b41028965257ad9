/*
 * Builds a level's backdrop as tiled strips, each with a component that shifts its pattern by a
 * share of the course's position. The strips stay in place, so they cannot run out however far the
 * course moves. One counter numbers them as they are added, from back to front.
 */
#include "content/effects/effects.h"
#include "content/sidemodes/run/run_parts.h"

namespace run {
namespace {

// Enough for the widest screen.
constexpr float kHalfWidth = 24;

// Moves the pattern of a tiled sprite at a share of the course's speed.
class Parallax : public Component {
 public:
  Parallax(Ref<SpriteRenderer> layer, Ref<Object> course, float share)
      : layer_(layer), course_(course), share_(share) {}

  void OnLateUpdate() override {
    const float tileWidth = layer_->sprite.Size().x * kWorldUnitsPerArtUnit;
    // Counted in tiles and wrapped to stay small: with a tile 8 wide and a share of 0.5, a course
    // at -20 gives -1.25, so -0.25.
    layer_->tileShift.x = std::fmod(course_->Position().x * share_ / tileWidth, 1.f);
  }

 private:
  Ref<SpriteRenderer> layer_;
  Ref<Object> course_;
  float share_;
};

}  // namespace

void AddScenery(Object& level, std::string_view theme, Object& course) {
  Object& scenery = level.AddChild("scenery");
  int order = 0;
  const auto addLayer = [&](const std::string& id, float y, float share, const char* sortingLayer = "Background") {
    const Sprite sprite("run/scenery/" + id);
    const Rect art = sprite.Bounds();
    const Rect area{{-kHalfWidth, art.min.y * kWorldUnitsPerArtUnit}, {kHalfWidth, art.max.y * kWorldUnitsPerArtUnit}};
    Object& layer = scenery.AddChild(id, {0, y});
    layer.Add<Parallax>(
        layer.Add<SpriteRenderer>(sprite, SpriteRenderer::Mode::Tiled, area, Sorting(sortingLayer, order++)), course,
        share);
  };
  const std::string place(theme);
  addLayer("stars", 3.4f, 0.02f);
  scenery.AddChild("moon", {5.5f, 6.7f}).Add<SpriteRenderer>("run/scenery/moon", Sorting("Background", order++));
  addLayer("hills", 0, 0.1f);
  addLayer(place + "Wall", 0, 0.3f);
  addLayer(place + "Near", 0.3f, 0.6f);
  // A share of 1 keeps the floor in step with the course; smaller shares lag as if far away.
  addLayer(place + "Floor", 0, 1, "Ground");
  addLayer("front", -3.1f, 1.4f, "Attack");

  ParticleSystem& motes = effects::Motes(scenery, "motes", {2 * kHalfWidth / kWorldUnitsPerArtUnit, 800});
  motes.GetObject().SetLocalPosition({0, 5});
  motes.sorting = Sorting("Ground");
}

}  // namespace run
