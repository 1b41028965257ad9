/*
 * Turns the floor and the solid colliders round an object into walkable and blocked cells. Scan
 * rebuilds them all, floor first and obstacles after, so a collider can only take cells away. The
 * grid enabled last in a run is the one that Active hands out.
 */
#include "engine/nav/nav_grid.h"

#include "engine/physics/physics.h"
#include "engine/scene/per_run.h"

namespace {

struct ActiveGrid {
  Ref<NavGrid> grid;
};

}  // namespace

Ref<NavGrid> NavGrid::Active() { return PerRun<ActiveGrid>().grid; }

void NavGrid::OnEnable() { PerRun<ActiveGrid>().grid = this; }

void NavGrid::Scan() {
  nodes_ = Grid(Position(), width, depth, nodeSize);
  for (int y = 0; hasFloor && y < depth; ++y) {
    for (int x = 0; x < width; ++x) nodes_.SetWalkable({x, y}, hasFloor(nodes_.CentreOf({x, y})));
  }
  for (const auto& collider : Physics::OverlapBox(Position(), {width * nodeSize, depth * nodeSize}, obstacles)) {
    if (!collider->isTrigger) Block(*collider);
  }
}

void NavGrid::Block(const Collider& collider) {
  const Outline outline = collider.WorldOutline();
  const Rect reach = outline.Bounds().Grown({clearance, clearance});
  const Grid::Cell low = nodes_.CellAt(reach.min);
  const Grid::Cell high = nodes_.CellAt(reach.max);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      // The bounds only narrow the search: a node inside them but clear of a slanted edge stays
      // walkable.
      if (outline.Touches(Outline::Circle(nodes_.CentreOf({x, y}), clearance))) nodes_.SetWalkable({x, y}, false);
    }
  }
}
