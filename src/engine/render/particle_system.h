#pragma once

#include <functional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/rng.h"
#include "engine/render/graphic.h"

// How a ParticleSystem looks and moves. Lengths are in art units, so one effect serves in the world and on a canvas;
// times are in seconds and angles in degrees.
struct ParticleOptions {
  // Each particle draws its own value from between the two.
  struct Range {
    constexpr Range(float value = 0) : low(value), high(value) {}
    constexpr Range(float low, float high) : low(low), high(high) {}
    float low, high;
  };

  // Each particle takes one of each.
  std::vector<Sprite> sprites;
  std::vector<Color> colors = {Color{}};

  // Emission: `burst` particles at the start, then `rate` a second for `duration`; again and again if it loops.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  float delay = 0;
  bool playOnEnable = true;
  // Starts as if it had been playing for a lifetime.
  bool prewarm = false;

  // Birth: anywhere in a box of the size `area`, and then `radius` along its direction.
  Vec2 area;
  Range radius = 0;
  Range direction = {0, 360};
  Range speed = 0;
  Range lifetime = 1;
  // The length of the sprite's longer side.
  Range size = 30;
  Range rotation = 0;

  // Motion.
  Vec2 gravity;
  float drag = 0;  // Speed is lost at this rate, per second.
  Range spin = 0;
  float sway = 0;        // How far it wanders from side to side.
  float tumble = 0;      // Turns a second about its own x axis, like a scrap of paper.
  bool aligned = false;  // The sprite's x points where it is going.

  // Over its life: it grows to `endScale` times its size, fast at first. The rest are shares of the lifetime.
  float endScale = 1;
  float fadeIn = 0;
  float fadeOut = 0.3f;
  float shrinkOut = 0;

  // Runs in real time, for screens that stop the game.
  bool unscaled = false;
  Material material;
};

// While one lives, the particle systems that are made draw no seed: copies that are only drawn ahead and never play,
// such as those of effects that a game makes only as they first play, so that every system made after them gets the
// seed it would have had.
class UnseededParticles {
 public:
  UnseededParticles();
  ~UnseededParticles();
  UnseededParticles(const UnseededParticles&) = delete;
  UnseededParticles& operator=(const UnseededParticles&) = delete;
};

class ParticleSystem;

// While one lives, the particle systems that are made take no seed yet, and each takes the one that is due when it is
// given `TakeSeed`: for objects made ahead of the moment at which a game once made them, so that every system still
// gets the seed that it had then.
class LaterParticleSeeds {
 public:
  LaterParticleSeeds();
  ~LaterParticleSeeds();
  LaterParticleSeeds(const LaterParticleSeeds&) = delete;
  LaterParticleSeeds& operator=(const LaterParticleSeeds&) = delete;

  // In the order they were made.
  const std::vector<ParticleSystem*>& Made() const { return made_; }

 private:
  std::vector<ParticleSystem*> made_;
  std::vector<ParticleSystem*>* outer_;
};

// Emits, moves and draws short-lived sprites. It has its own random stream, so effects never change how a seed plays.
// An effect of several kinds of particle is a system with further systems on or under its object.
class ParticleSystem : public Graphic {
 public:
  struct Particle {
    Vec2 position, velocity;
    Color color;
    float age = 0, lifetime = 0, size = 0, rotation = 0, spin = 0, phase = 0;
    int sprite = 0;
    bool inTrigger = false;
  };
  using Particles = const std::vector<Particle*>&;

  explicit ParticleSystem(ParticleOptions options = {});

  // For one made while a LaterParticleSeeds lived, once, before it first plays.
  void TakeSeed();

  // These four include the systems on and under this object. Play starts the emission anew, unless a loop is already
  // going; Stop ends it and lets the particles live out their time; Clear removes them.
  void Play();
  void Stop();
  void Clear();
  // Emitting, or with particles still alive.
  bool IsPlaying() const;

  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Draw(Painter& painter) override;
  // Anywhere while particles live; before that, where they are born, so that it is drawn ahead when in view.
  Rect LocalBounds() const override { return particles_.empty() ? Rect::Around({}, {1, 1}) : kEverywhere; }

  ParticleOptions options;
  // Says whether a point of the world is in the system's trigger. If set, `onTrigger` gets the particles that entered
  // and those that left in each frame, and may change them.
  std::function<bool(Vec2)> trigger;
  Signal<Particles, Particles> onTrigger;

 private:
  void Start();
  void Advance(float seconds);
  void Emit(int count);
  void CheckTrigger();
  void DrawAhead(Painter& painter) const;
  float Pick(ParticleOptions::Range range) { return rng_.Range(range.low, range.high); }

  Rng rng_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool burstDue_ = false;
  float time_ = 0;
  float owed_ = 0;  // The fraction of a particle that the rate has not yet paid out.
};
