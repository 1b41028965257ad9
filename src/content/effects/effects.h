#pragma once

// The builders of the visual effects, as functions in a namespace: no class.

#include "engine/render/offscreen_indicator.h"
#include "engine/render/particle_system.h"
#include "game/core/pooling/prefab_pool.h"

// The shared stock of visual effects. Each is made of ParticleSystems: the one that is returned
// leads the rest. Sizes are in art units; scale the object for another size.
namespace effects {

// --- Decoration. Each adds a child of that name, in the world or on a canvas, and runs while the game is paused. ---

// Twinkles that keep coming within an area.
ParticleSystem& Sparkles(Object& parent, std::string name, Vec2 area, Color color = Color::Hex(0xffe9a3));
// Slow specks of light that drift through an area.
ParticleSystem& Motes(Object& parent, std::string name, Vec2 area, Color color = Color::Hex(0xffe9a3));
// Confetti that keeps falling over a whole canvas.
ParticleSystem& ConfettiRain(Object& parent, std::string name);

// These wait for Play().
// A flash and a ring of stars, for something won or unlocked.
ParticleSystem& StarBurst(Object& parent, std::string name, Vec2 at = {});
// A volley of confetti towards that angle, far enough to cross half a canvas.
ParticleSystem& ConfettiCannon(Object& parent, std::string name, Vec2 at, float degrees = 90);
// Streaks behind a figure that runs to the right, until Stop().
ParticleSystem& SpeedTrail(Object& parent, std::string name, Vec2 at = {});
// Specks drawn in from that far away, until Stop().
ParticleSystem& Suction(Object& parent, std::string name, float radius);

// An inactive child that points to its parent from the screen's edge while it is active.
OffscreenIndicator& Waypoint(Object& parent, std::string name, Sprite icon);

// What a LineRenderer shows between the two ends of a beam.
inline constexpr const char* kBeamSprite = "effects/bits/beam";

// Gives the pools the templates of all keys that are nothing but an effect. Each plays whenever it is taken.
void RegisterPools();

// Hidden copies of the pooled effects that a scene may play in the world, drawn ahead with it, so that none is
// rasterised as it first plays. They never play.
void PooledAhead(Object& scene, std::initializer_list<ePrefabPool> keys);

}  // namespace effects
