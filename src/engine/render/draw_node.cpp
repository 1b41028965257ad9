/*
 * Turns layer names into ranks, and lets each node change the draw state that the objects below it
 * inherit. Fades multiply and clips intersect as they nest, while a sprite mask leaves the state
 * alone and adds its screen bounds to the scenery.
 */
#include "engine/render/draw_node.h"

#include <algorithm>
#include <array>

#include "engine/base/failure.h"
#include "engine/render/scenery.h"

namespace {

// A name's index is its rank, so "Character" is 4, and IsInterface relies on "UI" being last.
constexpr std::array<std::string_view, 8> kLayers{"Background", "Ground", "Default", "Obstacle",
                                                  "Character",  "Player", "Attack",  "UI"};

}  // namespace

std::string_view Sorting::Layer() const { return kLayers[rank_]; }

void Sorting::SetLayer(std::string_view name) {
  const auto found = std::find(kLayers.begin(), kLayers.end(), name);
  if (found == kLayers.end()) {
    Failures::Report("There is no sorting layer \"" + std::string(name) + '"');
    // This ends after one more call only because "Default" is in the table.
    return SetLayer("Default");
  }
  rank_ = static_cast<int>(found - kLayers.begin());
}

bool Sorting::IsInterface() const { return rank_ + 1 == kLayers.size(); }

void SortingGroup::Affect(DrawState& state) {
  if (state.canvas) {
    state.group = {sorting};
    state.clip.reset();
  } else if (!state.group) {
    // In the world the outermost group wins; on a canvas the innermost does.
    state.group = {sorting, state.transform.origin.y, state.serial};
  }
}

void CanvasGroup::Affect(DrawState& state) {
  state.alpha *= alpha;
  state.takesInput &= blocksInput;
}

void RectMask::Affect(DrawState& state) {
  const Rect own = state.transform.Bounds(GetObject().LocalRect());
  state.clip = state.clip ? state.clip->Intersection(own) : own;
}

void SpriteMask::Enlist(const DrawState& state, Scenery& scenery) {
  scenery.masks.push_back(state.transform.Bounds(area));
}
