#pragma once

// The pieces of the effects, as functions in a namespace: no class.

#include "engine/render/particle_system.h"

// The pieces that several effects are put together from.
namespace effects {

inline constexpr Material kLight{.lit = false, .additive = true};
inline constexpr Material kBright{.lit = false};

inline constexpr Color kGold = Color::Hex(0xffd23f);
inline constexpr Color kCream = Color::Hex(0xfff1cf);
inline constexpr Color kIce = Color::Hex(0x8fe6ff);

// Sprites of the sheet effects/bits.
std::vector<Sprite> Bits(std::initializer_list<std::string_view> ids);

// Adds the systems to the object, from back to front, and returns the first. In the world they draw over the figures.
ParticleSystem& Combine(Object& object, std::initializer_list<ParticleOptions> layers);

// A glow that is gone at once.
ParticleOptions Flash(float size, Color color);
// A ring that spreads to that size.
ParticleOptions Shockwave(float size, Color color);
// Lines that shoot out about that far.
ParticleOptions Streaks(int count, float reach, Color color);
// Twinkles that scatter about that far.
ParticleOptions Twinkles(int count, float reach, Color color);
// Stars that are thrown about that far.
ParticleOptions Stars(int count, float reach);
// Things that are tossed up and fall.
ParticleOptions Debris(std::vector<Sprite> sprites, int count, float size, float speed);
// Paper and petals in all colours, that flutter down. The caller says how they are emitted.
ParticleOptions Confetti(ParticleOptions emission);

}  // namespace effects
