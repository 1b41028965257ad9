#pragma once

// Per-run state, as a function template and its systems: no class of that name.

#include <memory>
#include <type_traits>

// The places in a frame at which a System can work, in their order. docs/architecture.md shows the whole frame.
enum class Stage {
  Input,      // Before any update.
  Physics,    // Once for each fixed step, after the components' OnFixedUpdate.
  Tweens,     // After OnUpdate and the routines.
  Animation,  // Animators and skeletons.
  Layout,     // After OnLateUpdate: what follows the camera and the finished placements.
  EndOfFrame  // Last before destruction and drawing.
};

// Per-run state that has work to do in every frame. It is ticked from its first use through PerRun on.
class System {
 public:
  virtual ~System() = default;
  virtual void Tick(Stage stage) = 0;
};

namespace detail {
void KeepForRun(void** slot, void* state, void (*destroy)(void*), System* system);
}

// The running engine's one T, made on first use and destroyed with the engine, after all objects and in the reverse
// order of making. It takes the place of a mutable static, so that a process can start the application many times.
template <class T>
T& PerRun() {
  static void* slot = nullptr;
  if (!slot) {
    T* state = new T();
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) system = state;
    detail::KeepForRun(
        &slot, state, [](void* made) { delete static_cast<T*>(made); }, system);
  }
  return *static_cast<T*>(slot);
}
