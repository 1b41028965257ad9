#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace {

// After whatever moves the camera.
constexpr int kUpdateOrder = 1'000'000;

// All canvases there are. Graphics ask for theirs in every frame, and the list is short.
struct Canvases {
  std::vector<Ref<Canvas>> all;
};

}  // namespace

Canvas::Canvas(Sorting sorting, Match match) : sorting(sorting), match(match) {
  updateOrder = kUpdateOrder;
  std::vector<Ref<Canvas>>& all = PerRun<Canvases>().all;
  std::erase(all, nullptr);
  all.push_back(this);
}

Ref<Canvas> Canvas::Of(const Object& object) {
  const std::vector<Ref<Canvas>>& all = PerRun<Canvases>().all;
  for (const Object* ancestor = &object; ancestor; ancestor = ancestor->Parent().Get()) {
    for (const Ref<Canvas>& canvas : all) {
      if (canvas && &canvas->GetObject() == ancestor) return canvas;
    }
  }
  return nullptr;
}

float Canvas::PixelsPerUnit(Match match) {
  const Vec2 screen = Engine::Current().ScreenSize();
  const float byWidth = screen.x / kReferenceSize.x;
  const float byHeight = screen.y / kReferenceSize.y;
  if (match == Match::Expand) return std::min(byWidth, byHeight);
  return match == Match::Width ? byWidth : byHeight;
}

Vec2 Canvas::Size() const { return Engine::Current().ScreenSize() / PixelsPerUnit(match); }

Affine Canvas::CanvasToScreen() const { return ToScreen(Rect::Around({}, Size())); }

Affine Canvas::LocalToScreen(const Object& element) const {
  if (&element == &GetObject()) return CanvasToScreen();
  return LocalToScreen(*element.Parent()) * element.LocalToParent();
}

void Canvas::Fit() {
  Object& object = GetObject();
  const Rect view = Camera::MainView();
  const Vec2 inherited = object.Parent() ? object.Parent()->Scale() : Vec2{1, 1};
  const float scale = view.Size().y / Size().y;
  object.SetSize(Size());
  object.SetPosition(view.Center());
  if (inherited.x != 0 && inherited.y != 0) object.SetLocalScale({scale / inherited.x, scale / inherited.y});
}

void Canvas::Affect(DrawState& state) {
  state.transform = CanvasToScreen();
  state.view = state.transform * GetObject().LocalToWorld().Inverse();
  state.canvas = this;
  state.group = {sorting};
  state.clip.reset();
}
