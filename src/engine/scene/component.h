#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

class Collider;
class DrawNode;

// A piece of looks or behaviour on an Object, which owns it. The engine calls its hooks in this order:
//
//   OnCreate    once, when its object first becomes active in the scene, whether or not the component is enabled
//   OnEnable    whenever it begins to run: it is enabled and its object is active in the scene
//   OnStart     once, after whatever made it has returned, and before its first update
//   OnFixedUpdate, the contact hooks, OnUpdate, OnLateUpdate    while it runs
//   OnDisable   whenever it stops running, also ahead of its destruction
//   OnDestroy   once, if it was created: at the end of the frame that asked for it, or when its scene goes
//
// OnCreate and OnEnable run inside Instantiate or SetActive: first every OnCreate of the tree, parents before children,
// then every OnEnable. What a hook throws is counted as a failure and the frame goes on.
class Component : public Tracked {
 public:
  Object& GetObject() const { return *object_; }
  template <class T>
  Ref<T> Get() const {
    return object_->Get<T>();
  }
  Vec2 Position() const { return object_->Position(); }
  void SetPosition(Vec2 position) { object_->SetPosition(position); }
  // Switches the whole object.
  void SetActive(bool active) { object_->SetActive(active); }

  // The component's own switch.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsRunning() const { return enabled_ && object_->IsActiveInScene(); }
  // Removes only this component, at the end of the frame.
  void Remove();

  // Components update by this number, lowest first, and then in the order they were added. Set it in the template.
  int updateOrder = 0;

  // A routine runs at once up to its first wait. It ends when its object is deactivated or destroyed; starting one on
  // an inactive object does nothing. Several may share a name. One that stops itself goes on up to its next wait.
  void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
  void StartRoutine(std::string_view name, Routine routine);
  // Stops all of that name, then starts this one.
  void RestartRoutine(std::string_view name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Delayed calls wait in game time. Unlike routines they go on while the object is inactive.
  void Delay(float seconds, std::function<void()> call) { Delay({}, seconds, std::move(call)); }
  void Delay(std::string_view name, float seconds, std::function<void()> call);
  void Repeat(std::string_view name, float firstAfter, float interval, std::function<void()> call);
  void CancelDelayed(std::string_view name);
  void CancelAllDelayed();

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Sent after a physics step to the components of both objects that override one of them.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collider&) {}
  virtual void OnCollisionStay(Collider&) {}
  virtual void OnCollisionExit(Collider&) {}

  // A graphic on the same object entered or left the camera's view.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  // The application went to the background or came back.
  virtual void OnFocusChanged(bool /*focused*/) {}

  // Drawing asks every component in every frame, which a dynamic_cast is too slow for.
  virtual DrawNode* AsDrawNode() { return nullptr; }

  bool HearsContacts() const { return (frameHooks_ & kContacts) != 0; }
  bool HearsVisibility() const { return (frameHooks_ & kVisibility) != 0; }

  // Calls a hook and turns what it throws into a failure of this component.
  template <class... Params, class... Args>
  void Send(const char* hookName, void (Component::*hook)(Params...), Args&&... args) {
    try {
      (this->*hook)(args...);
    } catch (const std::exception& error) {
      ReportFailureOf(this, hookName, error);
    }
  }

 private:
  friend class Object;
  friend class Scheduler;
  friend class World;

  // Bits of the per-frame hooks that a class overrides; only those are called. So are the contact hooks, which are
  // told to every component of an object that touches: a maze's ground holds a collider for each stretch of its
  // floor, and each runner standing on it was told to all of them, in every step.
  // The view's watch places a graphic only where its object hears whether it is in view: placing the room race's
  // 1,500 graphics in the world took a tenth of its frame, and few of them are heard.
  enum FrameHook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kContacts = 8, kVisibility = 16 };
  template <class T>
  static constexpr uint8_t FrameHooksOf() {
    using Inherited = void (Component::*)();
    using InheritedContact = void (Component::*)(Collider&);
    constexpr bool hearsContacts = !(requires {
      { &T::OnTriggerEnter } -> std::same_as<InheritedContact>;
      { &T::OnTriggerStay } -> std::same_as<InheritedContact>;
      { &T::OnTriggerExit } -> std::same_as<InheritedContact>;
      { &T::OnCollisionEnter } -> std::same_as<InheritedContact>;
      { &T::OnCollisionStay } -> std::same_as<InheritedContact>;
      { &T::OnCollisionExit } -> std::same_as<InheritedContact>;
    });
    constexpr bool hearsVisibility = !(requires {
      { &T::OnBecameVisible } -> std::same_as<Inherited>;
      { &T::OnBecameInvisible } -> std::same_as<Inherited>;
    });
    return (requires {
             { &T::OnFixedUpdate } -> std::same_as<Inherited>;
           } ? 0 : kFixedUpdate) | (requires {
             { &T::OnUpdate } -> std::same_as<Inherited>;
           } ? 0 : kUpdate) | (requires {
             { &T::OnLateUpdate } -> std::same_as<Inherited>;
           } ? 0 : kLateUpdate) | (hearsContacts ? kContacts : 0) | (hearsVisibility ? kVisibility : 0);
  }

  // Each runs the hook that is due, if any.
  void SyncCreated();
  void SyncRunning();

  Object* object_ = nullptr;
  uint64_t serial_ = 0;
  uint8_t frameHooks_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool toldRunning_ = false;
  bool hasRoutines_ = false;
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
  T* component = new T(std::forward<Args>(args)...);
  Attach(std::unique_ptr<Component>(component), Component::FrameHooksOf<T>());
  return *component;
}

template <class T>
Ref<T> Object::Get() const {
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
Ref<T> Object::GetInParents() const {
  for (const Object* object = this; object; object = object->parent_) {
    if (Ref<T> found = object->Get<T>()) return found;
  }
  return nullptr;
}

template <class T>
Ref<T> Object::GetInChildren() const {
  Ref<T> found = Get<T>();
  for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
  return found;
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren() const {
  std::vector<Ref<T>> all;
  const auto collect = [&all](const auto& self, const Object& object) -> void {
    for (const auto& component : object.components_) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const auto& child : object.children_) self(self, *child);
  };
  collect(collect, *this);
  return all;
}
