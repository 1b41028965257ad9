#pragma once

#include "engine/base/math.h"

class Object;

// Where objects are in the world, for a run of objects that mostly share their parent, as a level's tiles or a
// figure's parts do: the parent's placement is worked out once for the run, and an object's own once for as many times
// as it is asked for in a row, as for the many colliders of a maze's ground. It gives what `Object::LocalToWorld`
// gives, to the last bit, for as long as nothing moves; once anything may have moved, forget what it knows.
class Placements {
 public:
  Affine Of(const Object& object);
  void Forget() { parent_ = last_ = nullptr; }

 private:
  const Object* parent_ = nullptr;
  Affine parentPlacement_;
  const Object* last_ = nullptr;
  Affine lastPlacement_;
};
