#pragma once

#include <unordered_map>

#include "engine/base/math.h"

class Object;

// Where objects are in the world, each object above them worked out once: for many objects that share those above
// them, as a level's tiles or the world's graphics do. It gives what `Object::LocalToWorld` gives, to the last bit,
// for as long as nothing moves; once anything may have moved, forget what it knows.
class Placements {
 public:
  Affine Of(const Object& object);
  void Forget();

 private:
  Affine Above(const Object& parent);

  std::unordered_map<const Object*, Affine> known_;
  // Neighbours in a list mostly share a parent.
  const Object* last_ = nullptr;
  Affine lastPlacement_;
};
