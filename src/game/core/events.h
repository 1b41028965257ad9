#pragma once

// The game's broadcast channel, as functions and records: no class of that name.

#include <array>
#include <bit>
#include <optional>

#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

// The game's one broadcast channel. A post calls the listeners of its id at once, in the order they registered:
//
//   RegisterListener(this, EventID::Lose, &HolePipe::Close);               // void Close()
//   RegisterListener(this, EventID::SkinClick, &SkinPopup::OnSkinclick);   // void OnSkinclick(int id)
//   PostEvent(this, EventID::SkinClick, skinId);
//
// A listener ends with its owner, so it needs removing only if the owner outlives its interest.

// These carry a parameter: BannerShowing a flag, PlayerRevive a player id (none in the side modes), SkinClick and
// PetClick an id, MissionCompleled a MissionIngameName, PlayerDead the run mode's kind of death.
NAMED_ENUM(EventID, UpdateData, SetMusic, SetSound, SetVibrate, BannerShowing = 5, UpdateSkin, StartGame, PauseGame,
           ContinueGame, Victory, Lose, PlayerDead, PlayerRevive, PlayerPause, PlayerContinue, StartTimeCountdown,
           EndTimeCountdown, SetupMenu = 19, UpdateSkill = 21, PrivateCollectObject, SkinClick, UpdatePlayerInfo,
           LoseNoRevive, MoreTime, ChangeSkin = 28, UpdateDiamondInProgress, MissionCompleled, SetupItemIngame,
           DoneTutMiniTask, ColliderWin, SkillDummy, ActiveMagnet, DeactiveMagnet, PetClick);

// Nothing, a flag, a whole number or an enum value.
class EventParam {
 public:
  EventParam() = default;
  template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
  EventParam(T value) : value_(static_cast<int>(value)) {}

  bool HasValue() const { return value_.has_value(); }
  // Throws if there is none.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, EventParam>) {
      return *this;
    } else {
      return static_cast<T>(value_.value());
    }
  }

 private:
  std::optional<int> value_;
};

// An owner and one of its member functions. The function takes nothing, or the parameter (as its own type or as an
// EventParam), or the sender and the parameter. Listeners made from the same owner and function are equal.
class EventListener {
 public:
  template <class Owner, class Class, class Result, class... Params>
  EventListener(Owner* owner, Result (Class::*method)(Params...))
      : owner_(owner),
        method_(std::bit_cast<MethodBytes>(method)),
        call_([owner, method]([[maybe_unused]] Ref<Component> sender, [[maybe_unused]] EventParam param) {
          if constexpr (sizeof...(Params) == 2) {
            (owner->*method)(sender, param);
          } else {
            (owner->*method)(param.As<Params>()...);
          }
        }) {}

  Ref<Component> Owner() const { return owner_; }
  void operator()(Ref<Component> sender, EventParam param) const { call_(sender, param); }
  bool operator==(const EventListener& other) const { return owner_ == other.owner_ && method_ == other.method_; }

 private:
  using MethodBytes = std::array<char, sizeof(&Component::OnStart)>;

  Ref<Component> owner_;
  MethodBytes method_;
  std::function<void(Ref<Component>, EventParam)> call_;
};

namespace EventDispatcher {

// One that is registered twice is called twice. One that is registered during a post is first called by the next.
void RegisterListener(EventID id, EventListener listener);
// A listener that throws counts as a failure and is dropped; the post goes on.
void PostEvent(EventID id, Ref<Component> sender, EventParam param = {});
// Removes the first equal listener.
void RemoveListener(EventID id, const EventListener& listener);
// Removes everybody's listeners of that id.
void RemoveListener(EventID id);
// Drops the listeners whose owner is gone.
// Nothing in the game calls these.
void RemoveRedundancies();
void ClearAllListener();

}  // namespace EventDispatcher

// The forms that components use.

template <class Owner, class Method>
void RegisterListener(Owner* owner, EventID id, Method method) {
  EventDispatcher::RegisterListener(id, {owner, method});
}

template <class Owner, class Method>
void RemoveListener(Owner* owner, EventID id, Method method) {
  EventDispatcher::RemoveListener(id, {owner, method});
}

inline void PostEvent(Component* sender, EventID id, EventParam param = {}) {
  EventDispatcher::PostEvent(id, sender, param);
}
