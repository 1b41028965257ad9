/*
 * Keeps the run's cameras newest first, and maps between world and pixels through the first one
 * that is running. Both directions use ToScreen of the same view, one of them inverted, so they
 * undo each other.
 */
#include "engine/render/camera.h"

#include "engine/scene/engine.h"

namespace {

struct Cameras {
  std::vector<Ref<Camera>> all;
};

Rect ViewAround(Vec2 center, float size) { return Rect::Around(center, Vec2{Camera::Aspect(), 1} * (2 * size)); }

}  // namespace

Camera::Camera(float orthographicSize) : orthographicSize(orthographicSize) {
  std::vector<Ref<Camera>>& all = PerRun<Cameras>().all;
  std::erase(all, nullptr);
  all.insert(all.begin(), this);
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : PerRun<Cameras>().all) {
    if (camera && camera->IsRunning()) return camera;
  }
  return nullptr;
}

Rect Camera::MainView() {
  const Ref<Camera> camera = Main();
  return camera ? camera->View() : ViewAround({}, kDefaultSize);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) { return ToScreen(MainView()).Inverse() * pixel; }

Vec2 Camera::WorldToScreen(Vec2 point) { return ToScreen(MainView()) * point; }

Affine Camera::DrawnWorldToScreen() {
  Vec2 offset;
  if (const Ref<Camera> camera = Main()) {
    // Offsets add up along the parents; the sum is negated below, as a camera drawn further right
    // shows the world further left.
    for (Ref<Object> object = camera->GetObject(); object; object = object->Parent()) offset += object->drawOffset;
  }
  return ToScreen(MainView()) * Affine::From(-offset);
}

float Camera::Aspect() {
  const Vec2 screen = Engine::Current().ScreenSize();
  return screen.x / screen.y;
}

Rect Camera::View() const { return ViewAround(Position(), orthographicSize); }

Affine ToScreen(const Rect& view) {
  // Height alone sets the scale: a view 10.8 high on 1080 lines gives 100 pixels a unit, and its
  // top left lands at pixel (0, 0).
  const float scale = Engine::Current().ScreenSize().y / view.Size().y;
  return {{scale, 0}, {0, -scale}, Vec2{-view.min.x, view.max.y} * scale};
}
