/*
 * Leaves fading copies behind a moving graphic. At each interval AfterImage checks how far the
 * source has moved, has it draw into a Recorder that stores polygons instead of showing them, and
 * gives these to a FadingCopy on a new object. That copy replays them until its alpha runs out,
 * then destroys its object.
 */
#include "engine/render/after_image.h"

#include "engine/render/painter.h"
#include "engine/scene/time.h"

namespace {

// A copy stands this far above its source, which sorts it behind.
constexpr Vec2 kBehind{0, 0.05f};
constexpr float kLeastTravel = 0.05f;

struct Shape {
  Sprite sprite;
  std::vector<Corner> corners;
  float scale = 0;
};

class Recorder : public Painter {
 public:
  Recorder() : Painter(Graphic::kEverywhere) {}

  std::vector<Shape> shapes;

 private:
  void Collect(const Sprite& sprite, std::span<const Corner> corners, float scale) override {
    // Glows are light, not body, and leave no trace.
    if (!state.additive) shapes.push_back({sprite, {corners.begin(), corners.end()}, scale});
  }
};

class FadingCopy : public Graphic {
 public:
  // The alpha falls evenly to zero over the lifetime: 0.5 in 0.3 s is about 1.67 a second.
  FadingCopy(std::vector<Shape> shapes, Color tint, float lifetime)
      : shapes_(std::move(shapes)), fadeRate_(tint.a / lifetime) {
    color = tint;
  }

  void OnUpdate() override {
    color.a -= fadeRate_ * Time::Delta();
    if (color.a <= 0) GetObject().Destroy();
  }

  void Draw(Painter& painter) override {
    painter.UseWorldSpace();
    for (const Shape& shape : shapes_) painter.DrawPolygon(shape.sprite, shape.corners, shape.scale);
  }

  Rect LocalBounds() const override { return kEverywhere; }

 private:
  std::vector<Shape> shapes_;
  float fadeRate_;
};

}  // namespace

void AfterImage::OnLateUpdate() {
  sinceLast_ += Time::Delta();
  if (sinceLast_ < interval) return;
  sinceLast_ = 0;
  if (!source) source = GetObject().GetInChildren<Graphic>();
  if (!source || !source->IsVisible()) return;
  // The place is noted even when no copy is left, so travel counts per interval: at 0.07 s,
  // anything slower than about 0.7 units a second leaves none.
  if (Distance(std::exchange(lastPlace_, source->Position()), source->Position()) >= kLeastTravel) LeaveCopy();
}

void AfterImage::LeaveCopy() {
  Recorder recorder;
  recorder.state = {
      .transform = source->GetObject().LocalToWorld(), .tint = source->color, .artScale = source->ArtScale()};
  source->Draw(recorder);

  // A source within a sorting group takes the group's sorting and position, so the copy sorts
  // against the whole figure.
  const Ref<SortingGroup> group = source->GetObject().GetInParents<SortingGroup>();
  const auto build = [&](Object& root) {
    root.Add<FadingCopy>(std::move(recorder.shapes), color, lifetime).sorting =
        group ? group->sorting : source->sorting;
  };
  Instantiate("afterImage", build, nullptr, (group ? group->Position() : source->Position()) + kBehind);
}
