#pragma once

#include "engine/render/draw_node.h"

// The root of a piece of interface. Its object's rectangle is the whole screen in canvas units, with the origin in the
// middle and y up, and the graphics under it are drawn in the tree's order. It keeps its object placed so that it fills
// the camera's view, which gives its elements world positions; but it is drawn straight onto the screen, so it never
// trembles with the camera.
//
// Canvases on the "UI" layer are drawn over the whole world, by order. On another layer a canvas sorts with the world,
// as a backdrop does. To lift a part of a canvas, give that part a SortingGroup.
class Canvas : public DrawNode {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};

  // How the reference size meets a screen of another shape.
  enum class Match {
    Expand,  // It is always whole, with more room to the sides or above and below.
    Width,
    Height
  };

  explicit Canvas(Sorting sorting = {"UI"}, Match match = Match::Expand);
  ~Canvas() override;

  // The canvas that the object is on or under; empty in the world.
  static Ref<Canvas> Of(const Object& object);
  // How many canvases have been made and gone, in all the run so far. With `Object::Moves` it says when the answer of
  // `Of` may have changed.
  static uint64_t Changes() { return changes_; }
  static float PixelsPerUnit(Match match = Match::Expand);

  // The screen in canvas units.
  Vec2 Size() const;
  // The screen is in pixels from its top left.
  Affine CanvasToScreen() const;
  // For an object under this canvas.
  Affine LocalToScreen(const Object& element) const;

  // Sizes and places the object. It happens by itself late in each frame.
  void Fit();

  void OnCreate() override { Fit(); }
  void OnEnable() override { Fit(); }
  void OnLateUpdate() override { Fit(); }
  void Affect(DrawState& state) override;

  Sorting sorting;
  Match match;

 private:
  static inline uint64_t changes_ = 0;
};
