#pragma once

// Routines and what they wait for: several classes of one topic.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

// What a suspended routine waits for. Made by the functions below.
struct Wait {
  enum class Kind { Frame, GameTime, RealTime, Condition };

  Kind kind = Kind::Frame;
  double until = 0;
  std::function<bool()> condition;
};

// Waits for a time always last into a later frame, also for 0 s. Game time stands still while the time scale is 0.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
inline Wait NextFrame() { return {}; }
// Tested at once and then once a frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

// A timed sequence, written top to bottom as a member function of the component that starts it:
//
//   Routine Lantern::Flicker(int times) {
//     for (int i = 0; i < times; ++i) { Toggle(); co_await Seconds(0.2f); }
//   }
//   StartRoutine(Flicker(3));
//
// It does nothing until it is started, or awaited by another routine, which then goes on when it has ended. Take
// parameters by value and never make a lambda a routine: references and captures would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct Pause {
      bool ready;
      bool await_ready() const { return ready; }
      void await_suspend(Handle) const {}
      void await_resume() const {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Pause await_transform(Wait next) {
      wait = std::move(next);
      return {wait.kind == Wait::Kind::Condition && wait.condition()};
    }
    Pause await_transform(Routine inner) {
      child = std::exchange(inner.handle_, {});
      return {false};
    }
    ~promise_type() {
      if (child) child.destroy();
    }

    Wait wait;
    Handle child;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};
