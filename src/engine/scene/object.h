#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

class Component;
class Object;

// A builder that furnishes a new object with components and children. No hook runs until it has returned.
using Template = std::function<void(Object& root)>;

// Makes an object under `parent` (default: the scene), runs the builder on it, moves it to the world position if one
// is given, and then runs the creation and enabling hooks of the whole tree.
Object& Instantiate(std::string name, const Template& build, Ref<Object> parent = nullptr);
Object& Instantiate(std::string name, const Template& build, Ref<Object> parent, Vec2 position);

// A node of the scene tree: a name, a placement relative to its parent, and the components that give it looks and
// behaviour. Its parent owns it. Component describes the lifecycle.
class Object final : public Tracked {
 public:
  ~Object() override;

  std::string name;
  // What contact handlers recognise the object by.
  std::string tag = "Untagged";
  Layer layer;

  // --- The tree ---

  // Empty at the top of a scene.
  Ref<Object> Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  Object& AddChild(std::string childName, Vec2 localPosition = {});
  // The first object of that name anywhere below this one, active or not.
  Ref<Object> Find(std::string_view childName) const;
  bool IsUnder(const Object& ancestor) const;
  // "Canvas/Popup/closeButton", for messages.
  std::string Path() const;
  // How many times, in all the run so far, an object has been moved under another parent: what is worked out from an
  // object's ancestors holds for as long as this stays the same.
  static uint64_t Moves() { return moves_; }

  // Keeps the world placement. Null means the top of the scene.
  void SetParent(Ref<Object> parent);
  // Among siblings on a canvas, later ones draw over earlier ones.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  // --- Life ---

  // The object's own switch. It is "active in the scene" when its ancestors' switches are on as well.
  bool IsActive() const { return active_; }
  bool IsActiveInScene() const { return activeInScene_; }
  void SetActive(bool active);
  // Takes effect at the end of the frame, with everything under it.
  void Destroy();
  // Moves it out of the scene, so that it survives scene loads.
  void KeepAcrossScenes();

  // --- Components ---

  // On an object that is already active in the scene, the component's first hooks run inside this call.
  template <class T, class... Args>
  T& Add(Args&&... args);
  // The first component that is a T; empty if there is none.
  template <class T>
  Ref<T> Get() const;
  // These look at this object too, and at inactive ones.
  template <class T>
  Ref<T> GetInParents() const;
  template <class T>
  Ref<T> GetInChildren() const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // --- Placement. A negative scale mirrors. ---

  // On a canvas this is the anchored position: from the anchor to the pivot.
  Vec2 LocalPosition() const { return local_.origin; }
  void SetLocalPosition(Vec2 position) { local_.origin = position; }
  // Kept as given, also beyond 360 degrees.
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return scale_; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

  Vec2 Position() const { return LocalToWorld().origin; }
  void SetPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 Scale() const;

  // Inline: drawing and the view's watch ask it of every object in every frame.
  Affine LocalToParent() const { return {local_.xAxis, local_.yAxis, local_.origin + AnchorPoint()}; }
  Affine LocalToWorld() const;

  // Added, in world units, where this object and all under it are drawn, and nowhere else. Physics uses it to smooth
  // the motion between its steps.
  Vec2 drawOffset;
  // Its art, and that of all under it, is drawn ahead with its scene's, behind the curtain, even while it is hidden.
  bool drawnAhead = false;
  // Drawn ahead, it counts at its full size whatever its scale: it springs open from smaller, as a popup does, and
  // may be caught in the middle of that while its scene loads.
  bool springsOpen = false;

  // --- The rectangle of a canvas element ---

  // Shares of the parent's rectangle, (0, 0) being its bottom left. Where the two differ the element stretches.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  // The share of its own rectangle at which the element is placed, turned and scaled.
  Vec2 pivot{0.5f, 0.5f};
  // Added to the span of the anchors; without stretching, simply the size.
  Vec2 sizeDelta;

  Vec2 Size() const;
  void SetSize(Vec2 size) { sizeDelta += size - Size(); }
  Rect LocalRect() const;
  void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
  // Fills the parent, leaving a margin on every side.
  void Stretch(Vec2 margin = {});

 private:
  friend class Component;
  friend class Placements;
  friend class World;

  Object(std::string objectName, Object* parent);
  void Attach(std::unique_ptr<Component> component, uint8_t frameHooks);
  std::unique_ptr<Object> Detach();
  void MoveUnder(Object& parent);
  Vec2 AnchorPoint() const {
    if (!parent_) return {};
    const Vec2 share = anchorMin + (anchorMax - anchorMin) * pivot - parent_->pivot;
    return share == Vec2{} ? share : share * parent_->Size();
  }
  bool IsMirrored() const { return LocalToWorld().Determinant() < 0; }
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& changed);

  static inline uint64_t moves_ = 0;

  Object* parent_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Affine local_;
  float rotation_ = 0;
  Vec2 scale_{1, 1};
  bool active_ = true;
  bool activeInScene_ = false;
  // Holds the hooks off while a builder is at work, and from the start of the destruction on.
  bool dormant_ = false;
};
