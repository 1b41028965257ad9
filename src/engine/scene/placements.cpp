#include "engine/scene/placements.h"

#include "engine/scene/object.h"

Affine Placements::Of(const Object& object) {
  const Ref<Object> parent = object.Parent();
  return parent ? Above(*parent) * object.LocalToParent() : object.LocalToParent();
}

void Placements::Forget() {
  known_.clear();
  last_ = nullptr;
}

Affine Placements::Above(const Object& parent) {
  if (&parent == last_) return lastPlacement_;
  const auto known = known_.find(&parent);
  const Affine placement = known != known_.end() ? known->second : known_.emplace(&parent, Of(parent)).first->second;
  last_ = &parent;
  lastPlacement_ = placement;
  return placement;
}
