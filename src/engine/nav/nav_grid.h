#pragma once

#include <functional>

#include "engine/nav/grid.h"
#include "engine/scene/component.h"

// The level's path-finding grid, centred on its object. It scans itself when it starts. Agents use the one that was
// enabled last.
class NavGrid : public Component {
 public:
  // In nodes.
  int width = 10;
  int depth = 10;
  float nodeSize = 1;
  // A node is blocked by a solid collider of these layers that comes within `clearance` of its centre,
  LayerMask obstacles;
  float clearance = 0.4f;
  // and, if this is given, wherever it answers false.
  std::function<bool(Vec2)> hasFloor;

  static Ref<NavGrid> Active();

  void Scan();
  const Grid& Nodes() const { return nodes_; }

  void OnEnable() override;
  void OnStart() override { Scan(); }

 private:
  void Block(const Collider& collider);

  Grid nodes_;
};
