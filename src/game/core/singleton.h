#pragma once

// The managers' base and the persistent root: several classes of one topic.

#include "engine/scene/component.h"
#include "engine/scene/per_run.h"
#include "engine/scene/world.h"

void LogMissingSingleton(const std::type_info& type);

// The base of a manager that others reach through `T::Instance()`. It never makes an instance and keeps none alive:
// a scene holds the manager, and this only finds it, remembers it and refuses later copies. A class that overrides
// OnCreate calls this one first.
template <class T, class Base = Component>
class SingletonComponent : public Base {
 public:
  // Searches the scene, inactive objects included, unless a live instance is known. Logs an error if there is none.
  static Ref<T> Instance() {
    if (!Known()) Known() = World::Current().FindFirst<T>();
    if (!Known()) LogMissingSingleton(typeid(T));
    return Known();
  }

  // Never searches and never logs: the test for a manager that may be absent.
  static bool IsInstanceValid() { return static_cast<bool>(Known()); }

  void OnCreate() override {
    T* self = static_cast<T*>(this);
    if (Known() && Known().Get() != self) {
      this->GetObject().Destroy();
    } else {
      Known() = self;
    }
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
  static Ref<T>& Known() { return PerRun<Slot>().instance; }
};

// Keeps its object, with the managers under it, across scene loads. A later copy destroys itself.
class PersistentRoot : public SingletonComponent<PersistentRoot> {
 public:
  void OnCreate() override;
};
