#pragma once

#include "engine/scene/component.h"

// Lines up the active children of its object, in sibling order, in a row, a column or a grid, and keeps them so as
// they come and go. It sets their positions only; they keep their own sizes and their centred anchors.
class LayoutGroup : public Component {
 public:
  static constexpr int kRow = 0;
  static constexpr int kColumn = 1;

  struct Options {
    // Children to a row. A short last row is aligned like the whole.
    int columns = kRow;
    Vec2 spacing;
    // Where the block sits in the object's rectangle: (0, 1) is the top left.
    Vec2 align{0.5f, 0.5f};
    // Sizes the object to the block, plus this padding on every side.
    bool fit = false;
    Vec2 padding;
  };

  explicit LayoutGroup(Options layout) : options(layout) {}

  Options options;

  // Happens in every frame; call it when the positions are needed sooner.
  void Arrange();

  void OnEnable() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }
};
