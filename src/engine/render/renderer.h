#pragma once

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/scenery.h"

// What a device has to do for one picture: clear to `background`, draw `lit`, multiply by the light map if there is
// lighting, and draw `unlit`. The light map is `lights` drawn over `ambient`.
struct Frame {
  int DrawCalls() const;

  Color background;
  DrawList lit;
  DrawList unlit;

  bool hasLighting = false;
  Vec2 lightMapSize;
  Color ambient;
  DrawList lights;
};

// Turns the running scene into a Frame. It needs no device, and may outlive a run.
class Renderer {
 public:
  static constexpr int kPageSize = 3072;

  explicit Renderer(int pageSize = kPageSize) : atlas_(pageSize) {}

  // Has the next frame rasterise all that the scene shows, out of view or faded out too: for when much appears at once,
  // such as the figures of a level as it starts, which would otherwise cost a frame each as they come into view.
  // The frame waits for it, as what is drawn behind a scene's curtain should be ready before the curtain opens.
  static void RasterizeWholeSceneNext();
  // The same while the scene is in play, for what has come into those trees, a tree a frame from the next on: with
  // the atlas rasterising aside, no frame waits, and what is in view shows as soon as its pixels are ready. The rest of
  // the scene was drawn as it loaded, and painting it all again would take a frame as long as two.
  static void RasterizeTreesAside(std::vector<Ref<Object>> trees);

  const Frame& BuildFrame() { return Build(false); }
  // The same, once all of its art is ready, what is rasterised aside too: for a picture to keep.
  const Frame& BuildFinishedFrame() { return Build(true); }
  // Has the next frame draw the scene afresh, as it draws a new scene: the atlas lets go of all it holds and rasterises
  // the whole scene at the size that it then shows. For a screen whose size has changed for good.
  void StartOver() { sceneWitness_ = {}; }
  const Frame& LastFrame() const { return frame_; }
  Atlas& Sprites() { return atlas_; }

 private:
  const Frame& Build(bool finished);
  void PreloadNewScene();
  void RasterizeWholeScene();
  void LetGoOfWholeScene();
  // With `fadedToo` what is faded out is painted as well, as it will be once it fades in.
  void PaintScenery(bool fadedToo = false);
  void Paint(std::span<const Scenery::Item> items, DrawList& list, bool fadedToo);
  void BuildLighting();

  Atlas atlas_;
  Scenery scenery_;
  Frame frame_;
  // An object of the scene that was drawn last; it dies with that scene.
  Ref<Object> sceneWitness_;
};
