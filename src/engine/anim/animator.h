#pragma once

#include <list>
#include <map>

#include "engine/anim/ease.h"
#include "engine/scene/component.h"

// A point of a curve, in seconds from the start of its clip. The ease shapes the way to it from the key before.
struct CurveKey {
  float time = 0;
  float value = 0;
  Ease ease = Ease::InOutSine;
};

// A state of an Animator together with its clip: curves that drive values, and events. The clip lasts until its last
// key or event; then it holds or loops. Values that a clip has no curve for stay as they are.
class AnimatorState {
 public:
  using Keys = std::vector<CurveKey>;

  explicit AnimatorState(std::string name) : name_(std::move(name)) {}

  // Entered, from any state, when that bool parameter changes to that value.
  AnimatorState& When(std::string parameter, bool value = true);
  AnimatorState& Looping();

  // Keys are given in the order of time. The curve is skipped once `target` is gone.
  AnimatorState& Curve(Ref<Tracked> target, std::function<void(float)> set, Keys keys);
  AnimatorState& X(Ref<Object> object, Keys keys);
  AnimatorState& Y(Ref<Object> object, Keys keys);
  AnimatorState& Rotation(Ref<Object> object, Keys keys);
  AnimatorState& Scale(Ref<Object> object, Keys keys);
  // Active while the curve is above 0.
  AnimatorState& Active(Ref<Object> object, Keys keys);
  // Takes a Ref or pointer to a graphic.
  template <class Handle>
  AnimatorState& Alpha(const Handle& graphic, Keys keys) {
    return Curve(
        graphic, [&alpha = graphic->color.a](float value) { alpha = value; }, std::move(keys));
  }

  AnimatorState& Event(float time, Callback<> callback);
  AnimatorState& OnEnter(Callback<> callback) { return Event(0, std::move(callback)); }

 private:
  friend class Animator;

  struct Track {
    Callback<float> set;
    Keys keys;
  };

  std::string name_;
  std::pair<std::string, bool> condition_;
  bool looping_ = false;
  float length_ = 0;
  std::vector<Track> tracks_;
  std::multimap<float, Callback<>> events_;
};

// A state machine whose states play clips. A template declares the states; the first is the entry state:
//
//   animator.AddState("Idle");
//   animator.AddState("Open").When("open").Scale(body, {{0, 0.5f}, {0.3f, 1, Ease::OutBack}}).Event(0.3f, opened);
//   animator.AddState("Run").OnEnter({&hider, [&hider] { ... }});   // entered by SetTrigger("Run")
//
// Changes of state take effect later in the same frame, in the order asked for, also at time scale 0. Nothing plays
// and no event fires unless the component is running. Disabling it freezes it; deactivating its object rebinds it.
class Animator : public Component {
 public:
  // Plays in real time.
  bool unscaled = false;
  float speed = 1;

  AnimatorState& AddState(std::string name) { return states_.emplace_back(std::move(name)); }

  // A trigger leads from any state to the start of the state of its name; without such a state it does nothing.
  void SetTrigger(std::string_view name);
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;
  // Plays that state from its start, in place of any change still pending. An unknown name throws.
  void Play(std::string_view state);
  // Back to before the entry state, with every bool false and no trigger pending.
  void Rebind();
  // The engine calls this every frame. Rebind() and Update(0) enter and report the entry state at once.
  void Update(float seconds);

  // A clip that ends is still on its way there, or a change of state is pending.
  bool IsPlaying() const {
    return IsRunning() && (!pending_.empty() || (current_ && !holding_ && !current_->looping_));
  }
  // Empty until the entry state has been entered.
  std::string_view CurrentState() const { return current_ ? current_->name_ : std::string_view(); }

  void OnCreate() override;
  void OnDisable() override;

 private:
  const AnimatorState* FindState(std::string_view name) const;
  void Request(const AnimatorState& state);
  void Enter(const AnimatorState& state);
  void Advance(float seconds);
  // Returns false when an event has rebound the animator or switched it off.
  bool PlayTo(float time);

  std::list<AnimatorState> states_;
  std::map<std::string, bool, std::less<>> bools_;
  std::vector<const AnimatorState*> pending_;
  const AnimatorState* current_ = nullptr;
  float time_ = 0;
  std::multimap<float, Callback<>>::const_iterator nextEvent_;
  bool holding_ = false;
  bool skipEntry_ = false;
  // Counts entries and rebinds, so that a clip notices when one of its own events has replaced it.
  int turn_ = 0;
};
