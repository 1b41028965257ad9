#include "engine/render/scenery.h"

#include <algorithm>
#include <bit>
#include <compare>
#include <cstdint>
#include <set>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"

namespace {

enum class Pass { Lit, Unlit, Interface };

// The pass, layer and order; the group's depth and serial; the order inside the group; the place in the list. Packed
// into three words that compare as the seven would, one after the other: a frame sorts a thousand graphics.
struct SortKey {
  uint64_t layer;
  uint64_t place;
  uint64_t within;

  auto operator<=>(const SortKey&) const = default;
  size_t Index() const { return within & UINT32_MAX; }
};

// Signed numbers, and floats but for NaN, in the order of their unsigned bits. The two zeros are one.
constexpr uint64_t Ordered(int value) { return static_cast<uint32_t>(value) ^ 0x80000000u; }
uint64_t Ordered(float value) {
  const uint32_t bits = std::bit_cast<uint32_t>(value == 0 ? 0.f : value);
  return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

// A layer's place is one of a few, below 2^8.
SortKey KeyOf(Pass pass, int rank, int order, float depth, int serial, int innerOrder, size_t index) {
  return {static_cast<uint64_t>(pass) << 40 | static_cast<uint64_t>(rank & 0xff) << 32 | Ordered(order),
          Ordered(depth) << 32 | Ordered(serial), Ordered(innerOrder) << 32 | index};
}

// Where the object is drawn. Drawn ahead, what springs open counts at its full size, also from nothing.
Affine LocalToParent(const Object& object, bool ahead) {
  const Affine local = object.LocalToParent();
  const Vec2 scale = object.LocalScale();
  if (!ahead || (scale.x != 0 && scale.y != 0 && !object.springsOpen)) return local;
  return Affine::From(local.origin, object.LocalRotation());
}

// Where only some trees are gathered: the objects above them, which are visited for what they do to the trees' drawing,
// and the trees, whose graphics are gathered.
struct Trees {
  std::set<const Object*> above;
  std::set<const Object*> roots;

  bool Has(const Object& object) const { return above.contains(&object) || roots.contains(&object); }
};

// Inactive objects are visited under one that is drawn ahead (`hiddenToo`), when that is asked for (`aheadToo`). With
// `trees`, only they and what is above them are visited, and only their graphics enlisted.
void Visit(const Object& object, DrawState state, int& serial, Scenery& scenery, bool hiddenToo, bool aheadToo,
           const Trees* trees = nullptr) {
  state.transform = state.transform * LocalToParent(object, hiddenToo);
  // Most objects have no offset, and adding none leaves the transform as it is.
  if (object.drawOffset != Vec2{}) state.transform.origin += state.view.Direction(object.drawOffset);
  state.serial = ++serial;
  const auto forEachNode = [&object](auto action) {
    for (const auto& component : object.Components()) {
      if (DrawNode* node = component->AsDrawNode(); node && node->IsEnabled()) action(*node);
    }
  };
  // Many objects draw nothing themselves; they are asked once.
  bool draws = false;
  forEachNode([&](DrawNode& node) {
    node.Affect(state);
    draws = true;
  });
  const bool inTrees = trees && trees->roots.contains(&object);
  if (draws && (!trees || inTrees)) forEachNode([&](DrawNode& node) { node.Enlist(state, scenery); });
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Object& child = object.Child(i);
    const bool ahead = hiddenToo || (aheadToo && child.drawnAhead);
    if (trees && !inTrees && !trees->Has(child)) continue;
    if (ahead || child.IsActiveInScene())
      Visit(child, state, serial, scenery, ahead, aheadToo, inTrees ? nullptr : trees);
  }
}

Pass PassOf(const Scenery::Item& item, bool hasLighting) {
  if (item.state.group->sorting.IsInterface()) return item.state.canvas ? Pass::Interface : Pass::Unlit;
  return hasLighting && !item.graphic->material.lit ? Pass::Unlit : Pass::Lit;
}

void Sort(Scenery& scenery) {
  // Room kept from one frame to the next: a frame that allocates has the main thread wait for the allocator's lock
  // while the atlas rasterises on its own thread.
  thread_local std::vector<SortKey> keys;
  keys.clear();
  keys.reserve(scenery.graphics.size());
  scenery.litCount = 0;
  for (const Scenery::Item& item : scenery.graphics) {
    const DrawState::Group& group = *item.state.group;
    const Pass pass = PassOf(item, scenery.ambient.has_value());
    const int innerOrder = item.state.canvas ? 0 : item.graphic->sorting.order;
    keys.push_back(
        KeyOf(pass, group.sorting.Rank(), group.sorting.order, group.depth, group.serial, innerOrder, keys.size()));
    scenery.litCount += pass == Pass::Lit;
  }
  std::sort(keys.begin(), keys.end());

  // In place, cycle by cycle, with one item held aside: a sorted copy would keep a second list as long as the scene's
  // whole drawing, which is largest as a scene loads, when memory peaks. A key's index is spent once its place is
  // filled.
  std::vector<Scenery::Item>& items = scenery.graphics;
  constexpr uint64_t kFilled = UINT32_MAX;
  for (size_t start = 0; start < keys.size(); ++start) {
    if (keys[start].Index() == kFilled) continue;
    const Scenery::Item held = items[start];
    size_t at = start;
    for (size_t from = keys[at].Index(); from != start; from = keys[at].Index()) {
      items[at] = items[from];
      keys[at].within |= kFilled;
      at = from;
    }
    items[at] = held;
    keys[at].within |= kFilled;
  }
}

void GatherInto(Scenery& scenery, float margin, bool aheadToo, const Trees* trees) {
  scenery.screen = Rect{{}, Engine::Current().ScreenSize()}.Grown({margin, margin});
  scenery.graphics.clear();
  scenery.ambient.reset();
  scenery.lights.clear();
  scenery.shadowCasters.clear();
  scenery.masks.clear();

  const Affine view = Camera::DrawnWorldToScreen();
  int serial = 0;
  for (const Object* root : {&World::Current().SceneRoot(), &World::Current().PersistentRoot()}) {
    Visit(*root, {.view = view, .transform = view}, serial, scenery, false, aheadToo, trees);
  }
  Sort(scenery);
}

}  // namespace

void Scenery::Gather(float margin, bool aheadToo) { GatherInto(*this, margin, aheadToo, nullptr); }

void Scenery::GatherTrees(std::span<const Ref<Object>> trees, float margin) {
  Trees wanted;
  for (const Ref<Object>& tree : trees) {
    if (!tree) continue;
    wanted.roots.insert(&*tree);
    for (Ref<Object> above = tree->Parent(); above; above = above->Parent()) wanted.above.insert(&*above);
  }
  GatherInto(*this, margin, false, &wanted);
}

Ref<Graphic> Scenery::HitTest(Vec2 pixel) const {
  for (auto item = graphics.rbegin(); item != graphics.rend(); ++item) {
    const auto& [graphic, state] = *item;
    if (!state.canvas || !state.takesInput || !graphic->blocksInput || state.transform.Determinant() == 0) continue;
    if (state.clip && !state.clip->Contains(pixel)) continue;
    if (graphic->GetObject().LocalRect().Contains(state.transform.Inverse() * pixel)) return graphic;
  }
  return nullptr;
}
