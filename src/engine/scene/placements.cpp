#include "engine/scene/placements.h"

#include "engine/scene/object.h"

// Follows the parent as `Object::Parent` does, without a handle to it: placing is asked for thousands of times a frame.
Affine Placements::Of(const Object& object) {
  if (&object == last_) return lastPlacement_;
  const Object* parent = object.parent_ && object.parent_->parent_ ? object.parent_ : nullptr;
  if (!parent) return object.LocalToParent();
  if (parent != parent_) {
    parentPlacement_ = parent->LocalToWorld();
    parent_ = parent;
  }
  last_ = &object;
  lastPlacement_ = parentPlacement_ * object.LocalToParent();
  return lastPlacement_;
}
