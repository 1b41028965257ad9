#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace {

// After whatever moves the camera.
constexpr int kUpdateOrder = 1'000'000;

// All canvases there are. Graphics in the world ask for theirs several times a frame, each up the whole of its
// branch, so the objects that hold a canvas are listed beside them: a step up is then a look along a short list of
// addresses, and only a match is checked. A component never changes its object, so a canvas that is still there is
// where it was listed; one that is gone leaves an address that a new object may take, and the list is made again.
class Canvases {
 public:
  void Add(Canvas& canvas) {
    all_.push_back(canvas);
    listed_ = false;
  }

  Ref<Canvas> Holding(const Object& object) {
    if (!listed_) List();
    const auto place = std::ranges::find(objects_, &object);
    if (place == objects_.end()) return nullptr;
    const Ref<Canvas>& canvas = all_[place - objects_.begin()];
    if (canvas && &canvas->GetObject() == &object) return canvas;
    listed_ = false;
    return nullptr;
  }

 private:
  // Not as a canvas is made: its object is given to it only after.
  void List() {
    std::erase(all_, nullptr);
    objects_.clear();
    for (const Ref<Canvas>& canvas : all_) objects_.push_back(&canvas->GetObject());
    listed_ = true;
  }

  std::vector<Ref<Canvas>> all_;
  std::vector<const Object*> objects_;  // Of each canvas of `all_`, in its order.
  bool listed_ = false;
};

}  // namespace

Canvas::Canvas(Sorting sorting, Match match) : sorting(sorting), match(match) {
  updateOrder = kUpdateOrder;
  PerRun<Canvases>().Add(*this);
  ++changes_;
}

Canvas::~Canvas() { ++changes_; }

Ref<Canvas> Canvas::Of(const Object& object) {
  Canvases& canvases = PerRun<Canvases>();
  for (const Object* ancestor = &object; ancestor; ancestor = ancestor->Parent().Get()) {
    if (Ref<Canvas> canvas = canvases.Holding(*ancestor)) return canvas;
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
