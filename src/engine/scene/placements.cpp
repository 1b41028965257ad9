#include "engine/scene/placements.h"

#include "engine/scene/object.h"

Affine Placements::Of(const Object& object) {
  const Ref<Object> parent = object.Parent();
  if (!parent) return object.LocalToParent();
  if (parent.Get() != parent_) {
    parentPlacement_ = parent->LocalToWorld();
    parent_ = parent.Get();
  }
  return parentPlacement_ * object.LocalToParent();
}
