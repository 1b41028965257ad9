#include "engine/render/renderer.h"

#include "engine/base/failure.h"
#include "engine/render/camera.h"
#include "engine/render/light_mesh.h"
#include "engine/scene/per_run.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace {

// The light map's height in pixels. Stretching it over the screen is what softens the shadows' edges.
constexpr float kLightMapHeight = 270;
// Art is kept sharp up to this many times its size on a canvas. What is blown up further is a glow or a shade.
constexpr float kFinestMagnification = 4;
// In pixels around the screen: further than any level reaches.
constexpr float kPreloadMargin = 40000;
// Repaints of a frame whose regions moved; one is nearly always enough.
constexpr int kMostRepaints = 4;

// Takes the hole out of each of the rectangles.
void Subtract(std::vector<Rect>& rects, const Rect& hole) {
  for (const Rect& rect : std::exchange(rects, {})) {
    const Rect cut = rect.Intersection(hole);
    for (const Rect& side : {Rect{rect.min, {cut.min.x, rect.max.y}}, Rect{{cut.max.x, rect.min.y}, rect.max},
                             Rect{{cut.min.x, rect.min.y}, {cut.max.x, cut.min.y}},
                             Rect{{cut.min.x, cut.max.y}, {cut.max.x, rect.max.y}}}) {
      if (side.HasArea()) rects.push_back(side);
    }
  }
}

// The parts of `area` that the masks leave to a graphic.
std::vector<Rect> Unmasked(const Rect& area, std::span<const Rect> masks, MaskInteraction interaction) {
  const bool inside = interaction == MaskInteraction::VisibleInsideMask;
  std::vector<Rect> parts;
  if (!inside) parts.push_back(area);
  for (const Rect& mask : masks) {
    Subtract(parts, mask);
    if (inside) parts.push_back(area.Intersection(mask));
  }
  return parts;
}

struct WholeSceneWanted {
  bool wanted = false;
  bool waited = false;
  int framesToSkip = 0;
  // Painted one a frame, first to last. None for the whole scene.
  std::vector<Ref<Object>> trees;
};

// The frame that asks has made what the scene shows, which is work enough for one frame.
constexpr int kFramesBeforeTrees = 1;

}  // namespace

int Frame::DrawCalls() const {
  return static_cast<int>(lit.batches.size() + unlit.batches.size() + lights.batches.size()) + hasLighting;
}

void Renderer::RasterizeWholeSceneNext() { PerRun<WholeSceneWanted>() = {.wanted = true, .waited = true}; }

void Renderer::RasterizeTreesAside(std::vector<Ref<Object>> trees) {
  WholeSceneWanted& wanted = PerRun<WholeSceneWanted>();
  std::ranges::reverse(trees);
  if (!wanted.wanted) wanted = {.wanted = true, .framesToSkip = kFramesBeforeTrees, .trees = std::move(trees)};
}

const Frame& Renderer::Build(bool finished) {
  PreloadNewScene();
  RasterizeWholeScene();
  scenery_.Gather();
  PaintScenery();
  if (finished && atlas_.FinishAside()) PaintScenery();
  // What was drawn with regions that moved in the frame must be drawn again: a page that grew took a new number, and
  // the device no longer has the old one. A repaint can itself move regions (a repack that still overflows, at a
  // window of many pixels), so it repeats until nothing moved; each pass finds more of the frame's pictures in place.
  for (int repaint = 0; atlas_.HasMoved() && repaint < kMostRepaints; ++repaint) PaintScenery();
  const Ref<Camera> camera = Camera::Main();
  frame_.background = camera ? camera->background : Camera::kDefaultBackground;
  BuildLighting();
  return frame_;
}

// Rasterises all of a level while the curtain still hides it, rather than bit by bit as it scrolls into view; and what
// is drawn ahead, such as the screens that it has made ready, as it would look shown: also what is faded out, as a
// popup is until it springs open.
void Renderer::PreloadNewScene() {
  const Object& scene = World::Current().SceneRoot();
  if (sceneWitness_ || scene.ChildCount() == 0) return;
  sceneWitness_ = scene.Child(0);
  atlas_.BeginScene();
  scenery_.Gather(kPreloadMargin, true);
  PaintScenery(true);
  atlas_.Settle();
  LetGoOfWholeScene();
}

void Renderer::RasterizeWholeScene() {
  WholeSceneWanted& asked = PerRun<WholeSceneWanted>();
  if (!asked.wanted || asked.framesToSkip-- > 0) return;
  if (asked.trees.empty()) {
    const bool waited = std::exchange(asked, {}).waited;
    scenery_.Gather(kPreloadMargin);
    PaintScenery(true);
    if (waited) atlas_.FinishAside();
  } else {
    const Ref<Object> tree = asked.trees.back();
    asked.trees.pop_back();
    if (asked.trees.empty()) asked = {};
    scenery_.GatherTrees({&tree, 1}, kPreloadMargin);
    PaintScenery(true);
  }
  LetGoOfWholeScene();
}

// The whole scene is painted only for its pictures, and is never drawn. Its lists would keep room for it in every
// frame after.
void Renderer::LetGoOfWholeScene() {
  frame_.lit = {};
  frame_.unlit = {};
  scenery_.graphics = {};
}

void Renderer::PaintScenery(bool fadedToo) {
  atlas_.BeginFrame();
  const std::span<const Scenery::Item> items = scenery_.graphics;
  Paint(items.first(scenery_.litCount), frame_.lit, fadedToo);
  Paint(items.subspan(scenery_.litCount), frame_.unlit, fadedToo);
}

void Renderer::Paint(std::span<const Scenery::Item> items, DrawList& list, bool fadedToo) {
  list.Clear();
  DrawListPainter painter(list, atlas_, scenery_.screen, kFinestMagnification * Canvas::PixelsPerUnit());
  painter.paintsFaded = fadedToo;
  for (const Scenery::Item& item : items) {
    Graphic& graphic = *item.graphic;
    const DrawState& state = item.state;
    const Color tint = graphic.color.WithAlpha(graphic.color.a * state.alpha);
    if (tint.a <= 0 && !fadedToo) continue;

    painter.clips.clear();
    if (graphic.maskInteraction != MaskInteraction::None && !state.canvas) {
      painter.clips = Unmasked(state.clip.value_or(scenery_.screen), scenery_.masks, graphic.maskInteraction);
      if (painter.clips.empty()) continue;
    } else if (state.clip) {
      painter.clips.push_back(*state.clip);
    }
    painter.state = {state.view, state.transform, tint, graphic.material.additive,
                     state.canvas ? 1 : kWorldUnitsPerArtUnit};
    Guarded("Draw", [&] { graphic.Draw(painter); });
  }
}

void Renderer::BuildLighting() {
  frame_.lights.Clear();
  frame_.hasLighting = scenery_.ambient.has_value();
  if (!frame_.hasLighting) return;

  const Vec2 screen = scenery_.screen.Size();
  frame_.ambient = *scenery_.ambient;
  frame_.lightMapSize = {std::ceil(kLightMapHeight * screen.x / screen.y), kLightMapHeight};
  for (const Scenery::Light& light : scenery_.lights)
    AddLightMesh(light, scenery_.shadowCasters, scenery_.screen, frame_.lights);
  const Vec2 toLightMap{frame_.lightMapSize.x / screen.x, frame_.lightMapSize.y / screen.y};
  for (DrawList::Vertex& vertex : frame_.lights.vertices) vertex.at = vertex.at * toLightMap;
}
