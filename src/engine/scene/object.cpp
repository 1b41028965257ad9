/*
 * Keeps the tree of objects, in which a parent owns its children. World position, rotation and
 * scale are worked out on demand by walking up the parents, whereas activity is cached in each
 * object and has to be spread down the tree after a change. Methods that use `parent_` unchecked,
 * such as SetPosition and SiblingIndex, must not be called on a root.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

Object& Instantiate(std::string name, const Template& build, Ref<Object> parent) {
  return World::Current().Build(std::move(name), build, parent);
}

Object& Instantiate(std::string name, const Template& build, Ref<Object> parent, Vec2 position) {
  const auto buildThere = [&](Object& root) {
    if (build) build(root);
    // Comes after the template, so it overrides a position that the template gave the root.
    root.SetPosition(position);
  };
  // `buildThere` refers to the arguments of this call, so it must not be kept beyond it.
  return Instantiate(std::move(name), buildThere, parent);
}

Object::Object(std::string objectName, Object* parent)
    : name(std::move(objectName)), parent_(parent), activeInScene_(!parent || parent->activeInScene_) {}

Object::~Object() { Expire(); }

Object& Object::AddChild(std::string childName, Vec2 localPosition) {
  Object& child = *children_.emplace_back(new Object(std::move(childName), this));
  child.SetLocalPosition(localPosition);
  return child;
}

// Depth first: everything below one child is searched before the next sibling. The object itself
// doesn't count.
Ref<Object> Object::Find(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return *child;
    if (Ref<Object> found = child->Find(childName)) return found;
  }
  return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->IsUnder(ancestor));
}

std::string Object::Path() const { return Parent() ? parent_->Path() + "/" + name : name; }

void Object::SetParent(Ref<Object> parent) { MoveUnder(parent ? *parent : World::Current().SceneRoot()); }
void Object::KeepAcrossScenes() { MoveUnder(World::Current().PersistentRoot()); }

void Object::MoveUnder(Object& parent) {
  if (&parent == parent_) return;
  if (&parent == this || parent.IsUnder(*this)) throw std::logic_error("can't put " + Path() + " under itself");
  // Read before the move, because these are computed through `parent_` and would otherwise come
  // out relative to the new parent.
  const Vec2 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = Scale();
  // Detach looks in the old parent, so it has to run before `parent_` changes.
  parent.children_.push_back(Detach());
  parent_ = &parent;
  ++moves_;
  const Vec2 parentScale = parent.Scale();
  // A world scale of 6 under a parent scaled by 2 becomes 3 locally. Where the parent's scale is 0
  // there is nothing to divide by, and the local scale stays.
  SetLocalScale({parentScale.x != 0 ? scale.x / parentScale.x : scale_.x,
                 parentScale.y != 0 ? scale.y / parentScale.y : scale_.y});
  SetRotation(rotation);
  SetPosition(position);
  RefreshActivity();
}

// Leaves `parent_` as it was; SetSiblingIndex relies on that to put the object back.
std::unique_ptr<Object> Object::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = Detach();
  auto& siblings = parent_->children_;
  // The index counts without the object itself: among three siblings, 9 is clamped to 2, the last
  // place.
  siblings.insert(siblings.begin() + Clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Object::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

void Object::Destroy() { World::Current().DestroyLater(*this); }

// Hooks may switch objects themselves, so all flags are settled first and each hook is then run only if still due.
void Object::RefreshActivity() {
  std::vector<Ref<Component>> changed;
  SpreadActivity(changed);
  for (const auto& component : changed) component->SyncCreated();
  for (const auto& component : changed) component->SyncRunning();
}

void Object::SpreadActivity(std::vector<Ref<Component>>& changed) {
  const bool activeInScene = active_ && !dormant_ && (!parent_ || parent_->activeInScene_);
  // What is below depends on this flag, so if it stays the same the walk can end here.
  if (activeInScene == activeInScene_) return;
  activeInScene_ = activeInScene;
  for (const auto& component : components_) {
    // Routines stop during the spread, so they have already been stopped when OnDisable is sent.
    if (!activeInScene) component->StopAllRoutines();
    changed.push_back(*component);
  }
  for (const auto& child : children_) child->SpreadActivity(changed);
}

void Object::Attach(std::unique_ptr<Component> component, uint8_t frameHooks) {
  Component& added = *components_.emplace_back(std::move(component));
  // Filled in before the hooks, which may use the object. The component's constructor has already
  // run by now, with `object_` still null.
  added.object_ = this;
  added.frameHooks_ = frameHooks;
  added.serial_ = World::Current().NextSerial();
  added.SyncCreated();
  added.SyncRunning();
}

void Object::SetLocalRotation(float degrees) {
  rotation_ = degrees;
  local_ = Affine::From(local_.origin, rotation_, scale_);
}

void Object::SetLocalScale(Vec2 scale) {
  scale_ = scale;
  local_ = Affine::From(local_.origin, rotation_, scale_);
}

void Object::SetPosition(Vec2 position) {
  // The origin is counted from the anchor point: with a plain parent at x = 10 and an anchor point
  // at 2, a position of 15 gives 15 - 10 - 2 = 3.
  local_.origin = parent_->LocalToWorld().Inverse() * position - AnchorPoint();
}

// Under a mirrored parent, turning one way locally turns the other way in the world.
float Object::Rotation() const {
  if (!parent_) return 0;
  return parent_->Rotation() + (parent_->IsMirrored() ? -rotation_ : rotation_);
}

void Object::SetRotation(float degrees) {
  // To face 90 under a parent at 30 takes 60 locally, or -60 if the parent is mirrored; Rotation
  // undoes the same sign.
  const float local = degrees - parent_->Rotation();
  SetLocalRotation(parent_->IsMirrored() ? -local : local);
}

Vec2 Object::Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }

Affine Object::LocalToWorld() const {
  // The root's own transform is left out for what is below it, so roots have to stay at the
  // identity.
  return parent_ && parent_->parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec2 Object::Size() const {
  // With anchors apart, `sizeDelta` is added to the span between them: anchors 0 and 1 in a parent
  // 200 wide with a delta of -20 give 180.
  return anchorMin == anchorMax ? sizeDelta : sizeDelta + (anchorMax - anchorMin) * parent_->Size();
}

Rect Object::LocalRect() const {
  const Vec2 size = Size();
  // The pivot is the local zero: a width of 100 with a pivot of 0.25 runs from -25 to 75.
  return {-size * pivot, size - size * pivot};
}

void Object::Stretch(Vec2 margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // Twice the margin, as it comes off both sides.
  sizeDelta = margin * -2;
  local_.origin = {};
}
