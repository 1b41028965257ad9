/*
 * Works in two passes: GatherRows sorts the active children into rows and measures them, then
 * Arrange adds the rows up to a block and places each child from the top left. A fitted object is
 * resized before its rectangle is read, since the positions depend on it.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

namespace {

struct Row {
  std::vector<Object*> children;
  Vec2 size;
};

std::vector<Row> GatherRows(const Object& parent, const LayoutGroup::Options& options) {
  std::vector<Row> rows;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Object& child = parent.Child(i);
    if (!child.IsActive()) continue;
    // A row is never empty here, so with kRow, which is 0, the count never matches and all
    // children share one row.
    if (rows.empty() || std::ssize(rows.back().children) == options.columns) rows.emplace_back();
    Row& row = rows.back();
    row.size.x += child.Size().x + (row.children.empty() ? 0 : options.spacing.x);
    row.size.y = std::max(row.size.y, child.Size().y);
    row.children.push_back(&child);
  }
  return rows;
}

}  // namespace

void LayoutGroup::Arrange() {
  const std::vector<Row> rows = GatherRows(GetObject(), options);
  // Starts one gap short because each row adds one: two rows of 30 with a spacing of 10 make 70.
  Vec2 block{0, rows.empty() ? 0 : -options.spacing.y};
  for (const Row& row : rows) block = {std::max(block.x, row.size.x), block.y + row.size.y + options.spacing.y};
  if (options.fit) GetObject().SetSize(block + options.padding * 2);

  const Rect area = Rect::Around({}, GetObject().Size()).Grown(-options.padding);
  // The room left over is shared out by `align.y`: with 40 to spare, 1 leaves none above the block
  // and 0.5 leaves 20.
  float top = area.max.y - (area.Size().y - block.y) * (1 - options.align.y);
  for (const Row& row : rows) {
    float left = area.min.x + (area.Size().x - row.size.x) * options.align.x;
    for (Object* child : row.children) {
      const Vec2 size = child->Size();
      // Centres the child in its row's height, then adds the pivot's share, as a position is that
      // of the pivot.
      child->SetLocalPosition(Vec2{left, top - (row.size.y + size.y) / 2} + size * child->pivot);
      left += size.x + options.spacing.x;
    }
    top -= row.size.y + options.spacing.y;
  }
}
