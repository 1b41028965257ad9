#pragma once

// How a camera moves: its bounds, follower and shakes, several classes of one topic.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// The part of the world that a following camera keeps its view inside, while this is enabled.
class CameraBounds : public Component {
 public:
  explicit CameraBounds(Rect limits) : limits(limits) {}
  // The nearest centre that keeps a view of this size inside. A view that is too large is centred.
  Vec2 Confine(Vec2 centre, Vec2 viewSize) const;

  Rect limits;
};

// Eases the Camera on its object towards the weighted middle of its targets. With no target it leaves the camera be.
class CameraFollow : public Component {
 public:
  enum class Timing { AfterUpdate, PhysicsStep, Manual };
  struct Target {
    Ref<Object> object;
    Vec2 offset;
    Vec2 influence{1, 1};
  };

  std::vector<Target> targets;
  bool followX = true;
  bool followY = true;
  Timing timing = Timing::PhysicsStep;
  // The seconds in which it makes up about two thirds of the way.
  float smoothing = 0.15f;
  Ref<CameraBounds> bounds;

  // Follows for that long. Only needed with manual timing.
  void Move(float seconds);

  void OnFixedUpdate() override;
  void OnLateUpdate() override;

 private:
  std::optional<Vec2> Goal() const;

  Vec2 lastStep_;
  Vec2 drawnLag_;
};

// Shakes the picture. The camera's position stays as it is, so a shake never changes what the game does.
class CameraShake : public Component {
 public:
  struct Preset {
    std::string name;
    // In world units.
    float strength = 0.3f;
    // Not used by a constant shake.
    float seconds = 0.5f;
  };

  std::vector<Preset> presets;
  std::vector<Preset> constantPresets;

  // A shake dies down by itself.
  void Shake(const Preset& preset);
  void Stop() { burst_ = {}; }
  void StartConstant(const Preset& preset) { constant_ = {preset.strength, 0}; }
  void StopConstant(float fadeSeconds) { constant_.decay = constant_.strength / fadeSeconds; }

  void OnLateUpdate() override;

 private:
  struct Tremor {
    float strength = 0;
    float decay = 0;
  };

  Tremor burst_;
  Tremor constant_;
  Vec2 offset_;
};
