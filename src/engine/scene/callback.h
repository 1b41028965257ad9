#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

// Reports the exception being handled as a failure of `owner`.
void ReportFailureOf(Ref<Tracked> owner, const char* where, const std::exception& error);

// A function bound to an owner (a component or an object). Calling it does nothing when it is empty or the owner is
// gone, and what it throws becomes a failure, so it is safe to keep and to call from anywhere:
//
//   api->ShowReward({this, [this](bool earned) { ... }});
//   controller->SetEventEndAnimClosePopup({this, &Popup::OnClosed});
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Ref<Tracked> owner, std::function<void(Args...)> function) : owner_(owner), function_(std::move(function)) {}
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(Owner* owner, Method method)
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

  explicit operator bool() const { return owner_ && function_; }

  void operator()(Args... args) const {
    if (!*this) return;
    const Callback running = *this;  // The function may replace the callback that holds it.
    try {
      running.function_(args...);
    } catch (const std::exception& error) {
      ReportFailureOf(running.owner_, "callback", error);
    }
  }

  // Empties the callback, then calls what it held.
  void CallOnce(Args... args) { std::exchange(*this, {})(args...); }
  Ref<Tracked> Owner() const { return owner_; }

 private:
  Ref<Tracked> owner_;
  std::function<void(Args...)> function_;
};

// A list of callbacks, called in the order they were connected: `button->onClick.Connect(this, &Menu::Play)`.
// One that is connected during an Emit is first called by the next.
template <class... Args>
class Signal {
 public:
  void Connect(Callback<Args...> callback) {
    std::erase_if(callbacks_, [](const auto& old) { return !old; });
    callbacks_.push_back(std::move(callback));
  }
  template <class Owner, class Function>
  void Connect(Owner&& owner, Function&& function) {
    Connect({std::forward<Owner>(owner), std::forward<Function>(function)});
  }
  void Disconnect(Ref<Tracked> owner) {
    std::erase_if(callbacks_, [&](const auto& callback) { return callback.Owner() == owner; });
  }
  void Clear() { callbacks_.clear(); }

  void Emit(Args... args) const {
    for (const auto& callback : std::vector(callbacks_)) callback(args...);
  }

 private:
  std::vector<Callback<Args...>> callbacks_;
};
