#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <span>

#include "engine/assets/sprite.h"
#include "engine/base/math.h"

// A corner of a painted polygon. `uv` is its place in the sprite: (0, 0) bottom left, (1, 1) top right.
struct Corner {
  Vec2 at;
  Vec2 uv = {};
  Color color = {};
};

class Recording;

// Where a graphic keeps what it drew, for a painter that can draw it again (see Painter::Replay). A copy starts empty:
// what was drawn belongs to the graphic that drew it.
class RecordingSlot {
 public:
  RecordingSlot();
  RecordingSlot(const RecordingSlot&);
  RecordingSlot& operator=(const RecordingSlot&);
  ~RecordingSlot();

  Recording& Get();

 private:
  std::unique_ptr<Recording> recording_;
};

// What a Graphic draws with. Places are in the graphic's local units, y up, and every colour is multiplied by the
// graphic's own. A sprite with no picture paints plain colour. Everything comes down to convex polygons, which a
// subclass collects.
class Painter {
 public:
  static constexpr size_t kMostCorners = 8;

  // Set by whoever calls Graphic::Draw. The graphic may change it as it goes.
  struct State {
    Affine view = {};       // From the world to the target.
    Affine transform = {};  // From local units to the target.
    Color tint = {};
    bool additive = false;
    float artScale = 1;  // Local units per art unit: 1 on a canvas, kWorldUnitsPerArtUnit in the world.
  };
  State state;
  // What is faded out is painted as well, as it will look once it fades in: for drawing ahead.
  bool paintsFaded = false;

  virtual ~Painter() = default;

  // A sprite's quad placed in local units, as sharp as `scale` local units per art unit: for what draws the same quads
  // frame after frame, which can keep them.
  struct PlacedQuad {
    std::array<Vec2, 4> at;
    float scale = 0;
  };
  static PlacedQuad Place(const Sprite& sprite, const Affine& placement);
  static PlacedQuad Place(const Rect& area);
  void Draw(const Sprite& sprite, const PlacedQuad& quad, Color color = {});

  // `placement` takes the sprite's art units, measured from its pivot, to local units: it includes `state.artScale`.
  void Draw(const Sprite& sprite, const Affine& placement, Color color = {});
  // The same, as sharp as `scale` local units per art unit: for what turns its edge to the view and is as large as
  // ever, as a tumbling scrap of paper.
  void Draw(const Sprite& sprite, const Affine& placement, Color color, float scale);
  // Many sprites, each as the Draw above draws one, in turn: what a particle system draws in a frame.
  struct Stamp {
    Affine placement;
    Color color;
    float scale = 0;
    int sprite = 0;  // Which of those that they are drawn with.
  };
  virtual void DrawStamps(std::span<const Sprite> sprites, std::span<const Stamp> stamps);
  // Stretched over the area.
  void Draw(const Sprite& sprite, const Rect& area, Color color = {});
  // The rim keeps its size, at `scale` local units per art unit; it shrinks if the area is too small for it.
  void DrawSliced(const Sprite& sprite, const Rect& area, float scale);
  // Repeated from the area's bottom left corner, at `scale` local units per art unit, and moved by `shift` tiles.
  void DrawTiled(const Sprite& sprite, const Rect& area, float scale, Vec2 shift = {});
  // A convex polygon. `scale` is about how many local units an art unit covers; it decides the sharpness.
  void DrawPolygon(const Sprite& sprite, std::span<const Corner> corners, float scale);

  // For a graphic that draws the same frame after frame, such as a text: whether what it drew into the slot has been
  // drawn again, as the painter's state, `content` (all else that the drawing depends on, which the graphic tells) and
  // the pictures' places are what they were. If not, the graphic draws as it always does, and then calls EndRecording,
  // for a painter that keeps what it draws, from the second frame in a row that draws it alike. Nothing is kept by
  // default.
  virtual bool Replay(RecordingSlot& slot, std::span<const std::byte> content);
  virtual void EndRecording();

  // From here on, places are in the world.
  void UseWorldSpace() { state.transform = state.view; }
  // The part of `area` that can show on the target. Large graphics draw only that.
  Rect VisiblePart(const Rect& area) const;

 protected:
  explicit Painter(const Rect& target) : target_(target) {}
  // The corners are on the target, tinted; `scale` is in target units per art unit.
  virtual void Collect(const Sprite& sprite, std::span<const Corner> corners, float scale) = 0;
  // The same for a quad of one colour that shows the part `uv` of the picture upright, its corners in order round it
  // from the one at `uv.min`, as a sprite, a slice of one or a letter is drawn: most of what is painted. A painter may
  // take these faster; by default they are collected as any other polygon.
  virtual void CollectUpright(const Sprite& sprite, const std::array<Vec2, 4>& at, const Rect& uv, Color color,
                              float scale);
  // By how much lengths grow, on average.
  static float Magnification(const Affine& transform) { return std::sqrt(std::abs(transform.Determinant())); }
  static std::array<Vec2, 4> CornersOf(const Rect& area) {
    return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
  }

 private:
  void DrawPart(const Sprite& sprite, const Rect& area, const Rect& uv, Color color, float scale);
  // An upright quad of one colour in local units, placed and tinted as DrawPolygon places and tints.
  void DrawUpright(const Sprite& sprite, const std::array<Vec2, 4>& at, const Rect& uv, Color color, float scale);
  // Hands on corners already on the target, unless nothing of them shows.
  void CollectPlaced(const Sprite& sprite, std::span<const Corner> placed, float scale);

  Rect target_;
};
