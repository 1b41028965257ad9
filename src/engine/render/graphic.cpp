/*
 * Keeps track of which world graphics the main camera sees, and queues graphics for drawing. Each
 * one registers with the run's watch on construction, and at the end of a frame the watch compares
 * its bounds with the view and tells its object's components of a change. Enlisting is separate:
 * it tests against the scenery's screen and doesn't touch the stored visibility.
 */
#include "engine/render/graphic.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/scenery.h"
#include "engine/scene/per_run.h"
#include "engine/scene/placements.h"
#include "engine/ui/canvas.h"

// Tells the objects of the world's graphics when they enter and leave the view.
class Graphic::Watch : public System {
 public:
  void Add(Graphic& graphic) { unsorted_.push_back(graphic); }

  void Tick(Stage stage) override {
    if (stage != Stage::EndOfFrame) return;
    // Each graphic is sorted once, and one that is on a canvas by then is not watched afterwards.
    for (const Ref<Graphic>& graphic : std::exchange(unsorted_, {})) {
      if (graphic && !graphic->IsOnCanvas()) watched_.push_back(graphic);
    }
    std::erase(watched_, nullptr);
    const Rect view = Camera::MainView();
    Placements placements;
    for (const Ref<Graphic>& graphic : watched_) {
      // Hooks may have moved objects, so placements worked out before them are dropped.
      if (IsHeard(*graphic) && Check(*graphic, view, placements)) placements.Forget();
    }
  }

  static bool IsInView(const Graphic& graphic, const Rect& view, Placements& placements) {
    // A graphic that isn't running counts as out of view, wherever it is.
    return graphic.IsRunning() && placements.Of(graphic.GetObject()).Bounds(graphic.LocalBounds()).Overlaps(view);
  }

 private:
  // Whether a component of its object hears it come and go, or its visibility has been asked for.
  static bool IsHeard(const Graphic& graphic) {
    if (graphic.asked_) return true;
    const auto& components = graphic.GetObject().Components();
    return std::ranges::any_of(components, [](const auto& component) { return component->HearsVisibility(); });
  }

  // Returns whether the hooks were told.
  static bool Check(Graphic& graphic, const Rect& view, Placements& placements) {
    const Object& object = graphic.GetObject();
    const bool visible = IsInView(graphic, view, placements);
    // The new value is stored before the hooks run, so each change is told once.
    if (std::exchange(graphic.visible_, visible) == visible) return false;
    // By index: a hook may add a component.
    for (size_t i = 0; i < object.Components().size() && object.IsActiveInScene(); ++i) {
      Component& component = *object.Components()[i];
      if (visible) {
        component.Send("OnBecameVisible", &Component::OnBecameVisible);
      } else {
        component.Send("OnBecameInvisible", &Component::OnBecameInvisible);
      }
    }
    return true;
  }

  std::vector<Ref<Graphic>> unsorted_;
  std::vector<Ref<Graphic>> watched_;
};

Graphic::Graphic() { PerRun<Watch>().Add(*this); }

bool Graphic::IsVisible() const {
  // Asking also marks the graphic as heard, so the watch keeps the answer up to date from then on.
  if (!std::exchange(asked_, true) && !IsOnCanvas()) {
    Placements placements;
    visible_ = Watch::IsInView(*this, Camera::MainView(), placements);
  }
  return visible_;
}

bool Graphic::IsOnCanvas() const {
  const std::pair now{Object::Moves(), Canvas::Changes()};
  // A null canvas_ alone could mean that none was found; with foundCanvas_ set it means the canvas
  // has gone, so the search is repeated.
  if (now != canvasFoundAt_ || (foundCanvas_ && !canvas_)) {
    canvas_ = Canvas::Of(GetObject());
    foundCanvas_ = canvas_ != nullptr;
    canvasFoundAt_ = now;
  }
  return canvas_ != nullptr;
}

float Graphic::ArtScale() const { return IsOnCanvas() ? 1 : kWorldUnitsPerArtUnit; }

void Graphic::Enlist(const DrawState& state, Scenery& scenery) {
  if (!state.canvas && (scenery.canvasesOnly || !state.transform.Bounds(LocalBounds()).Overlaps(scenery.screen)))
    return;
  DrawState& own = scenery.graphics.emplace_back(Scenery::Item{this, state}).state;
  // This is the queued copy, so children still inherit the clip.
  if (state.canvas && !maskable) own.clip.reset();
  // An ungrouped graphic is sorted as a group of its own. One on "UI" inside a "Character" group
  // also gets its own, with rank 7 instead of 4.
  if (!state.canvas && (!state.group || sorting.IsInterface()))
    own.group = {sorting, state.transform.origin.y, state.serial};
}
