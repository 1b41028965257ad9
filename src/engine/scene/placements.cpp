#include "engine/scene/placements.h"

#include "engine/scene/object.h"

Affine Placements::Of(const Object& object) {
  if (&object == last_) return lastPlacement_;
  const Ref<Object> parent = object.Parent();
  if (!parent) return object.LocalToParent();
  if (parent.Get() != parent_) {
    parentPlacement_ = parent->LocalToWorld();
    parent_ = parent.Get();
  }
  last_ = &object;
  lastPlacement_ = parentPlacement_ * object.LocalToParent();
  return lastPlacement_;
}
