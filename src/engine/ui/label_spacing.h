#pragma once

// Keeping floating labels apart: two classes of one topic.

#include <vector>

#include "engine/scene/component.h"

class Text;

// Keeps the labels that float over a crowd, such as the names over figures, off each other and off faces. In every
// frame, once everyone has moved, the labels are placed one by one, the highest rank first: each takes the first of
// its spots that is clear of the labels placed before it and of every face, and is hidden while none is. The label of
// the highest rank is never hidden, so give the one that must stay readable a rank of its own.

// What of a figure no label may cover: a rectangle in its object's local units.
class KeepClear : public Component {
 public:
  explicit KeepClear(Rect area) : area(area) {}

  Rect area;

  void OnEnable() override;
  void OnDisable() override;
};

// On the object of a Text: the local positions where it may stand, its usual one first.
class SpacedLabel : public Component {
 public:
  SpacedLabel(Ref<Text> text, std::vector<Vec2> spots, int rank = 0);

  Ref<Text> text;
  std::vector<Vec2> spots;
  int rank;

  void OnEnable() override;
  void OnDisable() override;
};
