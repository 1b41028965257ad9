/*
 * Describes single layers of an effect as ParticleOptions and turns lists of them into systems on
 * an object. The functions for layers only return a value, which a caller may still alter before
 * Combine adds a system for it. Many lengths and speeds are multiples of one size or reach, so one
 * number scales the piece.
 */
#include "content/effects/pieces.h"

namespace effects {

// An id may be repeated to give its sprite a larger share, as Confetti does with the scrap.
std::vector<Sprite> Bits(std::initializer_list<std::string_view> ids) {
  std::vector<Sprite> sprites;
  for (const std::string_view id : ids) sprites.emplace_back("effects/bits/" + std::string(id));
  return sprites;
}

ParticleSystem& Combine(Object& object, std::initializer_list<ParticleOptions> layers) {
  for (const ParticleOptions& layer : layers) object.Add<ParticleSystem>(layer).sorting = {"Attack"};
  // This is the first layer only if the object had no system before. The list mustn't be empty for
  // a bare object, as there would be nothing to return.
  return *object.Get<ParticleSystem>();
}

// Starts at 0.6 of the size and grows by 1.7, so 500 goes from 300 to 510.
ParticleOptions Flash(float size, Color color) {
  return {.sprites = Bits({"glow"}),
          .colors = {color},
          .burst = 1,
          .lifetime = 0.35f,
          .size = size * 0.6f,
          .endScale = 1.7f,
          .fadeOut = 0.8f,
          .material = kLight};
}

// Starts at a quarter and grows fourfold, so it ends at exactly the size asked for.
ParticleOptions Shockwave(float size, Color color) {
  return {.sprites = Bits({"ring"}),
          .colors = {color},
          .burst = 1,
          .lifetime = 0.4f,
          .size = size / 4,
          .endScale = 4,
          .fadeOut = 0.7f,
          .material = kBright};
}

// Without the drag, the fastest streak would cover 2.7 times the reach in its 0.45 s; the drag
// keeps it near the reach.
ParticleOptions Streaks(int count, float reach, Color color) {
  return {.sprites = Bits({"streak"}),
          .colors = {color},
          .burst = count,
          .radius = reach * 0.2f,
          .speed = {reach * 3, reach * 6},
          .lifetime = {0.25f, 0.45f},
          .size = {reach * 0.25f, reach * 0.4f},
          .drag = 5,
          .aligned = true,
          .shrinkOut = 0.6f,
          .material = kBright};
}

// The fixed part of the size keeps small bursts visible: a reach of 95 still gives 27.6 to 51.2.
ParticleOptions Twinkles(int count, float reach, Color color) {
  return {.sprites = Bits({"twinkle"}),
          .colors = {color, color, {}},
          .burst = count,
          .radius = reach * 0.15f,
          .speed = {reach * 1.5f, reach * 4},
          .lifetime = {0.45f, 0.9f},
          .size = {20 + reach * 0.08f, 36 + reach * 0.16f},
          .gravity = {0, 120},
          .drag = 4,
          .spin = {-90, 90},
          .fadeOut = 0,
          .shrinkOut = 0.6f,
          .material = kBright};
}

// The size doesn't follow the reach: a wider burst throws the same stars farther.
ParticleOptions Stars(int count, float reach) {
  return {.sprites = Bits({"star"}),
          .colors = {kGold, kGold, Color::Hex(0xffab2e), kCream},
          .burst = count,
          .radius = reach * 0.15f,
          .speed = {reach * 2.4f, reach * 4},
          .lifetime = {0.7f, 1},
          .size = {34, 62},
          .rotation = {0, 72},
          .gravity = {0, -350},
          .drag = 3.5f,
          .spin = {-260, 260},
          .fadeOut = 0,
          .shrinkOut = 0.4f,
          .material = kBright};
}

// Every direction points upwards, and the strong gravity then pulls the pieces back. At a speed of
// 720 they rise 136 at most.
ParticleOptions Debris(std::vector<Sprite> sprites, int count, float size, float speed) {
  return {.sprites = std::move(sprites),
          .burst = count,
          .radius = {10, 50},
          .direction = {10, 170},
          .speed = {speed * 0.45f, speed},
          .lifetime = {0.6f, 0.9f},
          .size = {size * 0.6f, size},
          .rotation = {0, 360},
          .gravity = {0, -1900},
          .drag = 0.8f,
          .spin = {-500, 500},
          .fadeOut = 0,
          .shrinkOut = 0.3f};
}

// Sets the look and overwrites those fields if the caller had filled them. Rate, burst, area,
// direction, speed, lifetime, gravity and drag pass through unchanged.
ParticleOptions Confetti(ParticleOptions emission) {
  emission.sprites = Bits({"scrap", "scrap", "petal", "curl"});
  emission.colors = {Color::Hex(0xf0506e), kGold, Color::Hex(0x8be06a), Color::Hex(0x3db6f2),
                     Color::Hex(0xb58cff), kCream};
  emission.size = {24, 40};
  emission.rotation = {0, 360};
  emission.spin = {-200, 200};
  emission.sway = 22;
  emission.tumble = 1.4f;
  emission.fadeOut = 0.2f;
  emission.material = kBright;
  return emission;
}

}  // namespace effects
