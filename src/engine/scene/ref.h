#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

// The base of all that a Ref can point at: objects and components. Each borrows a generation counter that outlives it
// and is bumped at its death.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  // Kills every handle now, ahead of the memory's release.
  void Expire() { ++*counter_; }

 private:
  template <class T>
  friend class Ref;

  uint32_t* counter_;
  uint32_t generation_;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& refType);

// A weak, checked handle. It tests false once its target is destroyed, and following it then throws, which the engine
// turns into a failure. Every field that points at an object or component is one. T may be only declared where the
// handle is held, copied and tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : target_(target) {
    if (!target) return;
    counter_ = static_cast<const Tracked*>(target)->counter_;
    generation_ = static_cast<const Tracked*>(target)->generation_;
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  explicit operator bool() const { return counter_ && *counter_ == generation_; }
  // Null when empty or dead. Don't keep the pointer beyond the present callback.
  T* Get() const { return *this ? target_ : nullptr; }
  T* operator->() const {
    if (!*this) ThrowDeadRef(typeid(Ref));
    return target_;
  }
  T& operator*() const { return *operator->(); }

  // Empty when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  // Dead handles equal each other and nullptr.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  const uint32_t* counter_ = nullptr;
  uint32_t generation_ = 0;
};
