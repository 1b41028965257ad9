/*
 * Builds ready-made effects as named children, by passing layers of options to Combine and
 * returning the first system. Most go through Decorate, which puts them on unscaled time and
 * settles whether they start by themselves. SpeedTrail and Suction call Combine directly, leave
 * the choice of clock at its default and wait to be played. Waypoint has no particles: it makes an
 * inactive pointer.
 */
#include "content/effects/effects.h"
#include "content/effects/pieces.h"

namespace effects {
namespace {

enum class Starts { AtOnce, OnPlay };

// Changes the options once the systems exist, and does so for the object and all its children.
// Callers pass a child they have just added, so no other effect is touched.
ParticleSystem& Decorate(Object& object, Starts starts, std::initializer_list<ParticleOptions> layers) {
  ParticleSystem& first = Combine(object, layers);
  for (const Ref<ParticleSystem>& system : object.GetAllInChildren<ParticleSystem>()) {
    system->options.unscaled = true;
    system->options.playOnEnable = starts == Starts::AtOnce;
  }
  // Under a parent that is already running, they have started by now.
  if (starts == Starts::OnPlay) first.Stop();
  return first;
}

}  // namespace

// The rate grows with the sum of the sides: an area of 650 by 390 gives 3 + 1040 / 130 = 11
// twinkles a second. They don't fade out but shrink away over the last part of their life, and
// prewarm fills the area from the first frame.
ParticleSystem& Sparkles(Object& parent, std::string name, Vec2 area, Color color) {
  return Decorate(parent.AddChild(std::move(name)), Starts::AtOnce,
                  {{.sprites = Bits({"twinkle"}),
                    .colors = {color, {}},
                    .rate = 3 + (area.x + area.y) / 130,
                    .loop = true,
                    .prewarm = true,
                    .area = area,
                    .direction = 90,
                    .speed = {5, 35},
                    .lifetime = {0.7f, 1.2f},
                    .size = {8, 18},
                    .spin = {-40, 40},
                    .endScale = 4,
                    .fadeIn = 0.2f,
                    .fadeOut = 0,
                    .shrinkOut = 0.5f,
                    .material = kBright}});
}

// Here the rate follows the surface, so that the density stays about the same: 2000 by 1000 gives
// 1 + 5.7 = 6.7 a second. As each lives 4 to 7 s, about 37 drift at once. Without prewarm, the
// area would take seconds to fill.
ParticleSystem& Motes(Object& parent, std::string name, Vec2 area, Color color) {
  return Decorate(parent.AddChild(std::move(name)), Starts::AtOnce,
                  {{.sprites = Bits({"mote"}),
                    .colors = {color, color.WithAlpha(0.5f)},
                    .rate = 1 + area.x * area.y / 350'000,
                    .loop = true,
                    .prewarm = true,
                    .area = area,
                    .direction = {40, 140},
                    .speed = {6, 26},
                    .lifetime = {4, 7},
                    .size = {22, 54},
                    .sway = 14,
                    .fadeIn = 0.3f,
                    .fadeOut = 0.4f,
                    .material = kLight}});
}

ParticleSystem& ConfettiRain(Object& parent, std::string name) {
  Object& object = parent.AddChild(std::move(name), {0, 40});
  object.SetAnchor({0.5f, 1});
  return Decorate(object, Starts::AtOnce,
                  {Confetti({.rate = 34,
                             .loop = true,
                             .area = {3000, 0},
                             .direction = {250, 290},
                             .speed = {220, 420},
                             .lifetime = {4, 5}})});
}

// The streaks, twinkles and stars share a reach of 220, so they spread as one burst; change the
// three together. The flash is listed first and so lies at the back.
ParticleSystem& StarBurst(Object& parent, std::string name, Vec2 at) {
  return Decorate(
      parent.AddChild(std::move(name), at), Starts::OnPlay,
      {Flash(460, kGold), Shockwave(380, kCream), Streaks(12, 220, kCream), Twinkles(12, 220, kGold), Stars(10, 220)});
}

// The volley fans out 22 degrees to either side, so the default of 90 covers 68 to 112. The high
// starting speeds are braked by the drag, after which gravity brings the paper down.
ParticleSystem& ConfettiCannon(Object& parent, std::string name, Vec2 at, float degrees) {
  return Decorate(parent.AddChild(std::move(name), at), Starts::OnPlay,
                  {Confetti({.burst = 80,
                             .direction = {degrees - 22, degrees + 22},
                             .speed = {700, 3000},
                             .lifetime = {2.2f, 3.4f},
                             .gravity = {0, -700},
                             .drag = 2.4f})});
}

// The streaks fly to the left, at 180 degrees. As playOnEnable is off from the start, there is
// nothing to stop afterwards, unlike in Decorate.
ParticleSystem& SpeedTrail(Object& parent, std::string name, Vec2 at) {
  return Combine(parent.AddChild(std::move(name), at), {{.sprites = Bits({"streak"}),
                                                         .colors = {kIce, {}},
                                                         .rate = 26,
                                                         .loop = true,
                                                         .playOnEnable = false,
                                                         .area = {20, 130},
                                                         .radius = 70,
                                                         .direction = 180,
                                                         .speed = {500, 800},
                                                         .lifetime = {0.2f, 0.35f},
                                                         .size = {70, 130},
                                                         .fadeIn = 0.2f,
                                                         .fadeOut = 0.6f,
                                                         .material = kBright}});
}

ParticleSystem& Suction(Object& parent, std::string name, float radius) {
  // The speed is negative, so the specks move inwards, and it is derived from the lifetime so that
  // they cover 0.8 of the radius. A radius of 200 gives -320 a second, which is 160 in 0.5 s: they
  // vanish 40 short of the middle.
  constexpr float kTrip = 0.5f;
  return Combine(parent.AddChild(std::move(name)), {{.sprites = Bits({"streak"}),
                                                     .colors = {kIce, kGold},
                                                     .rate = 28,
                                                     .loop = true,
                                                     .playOnEnable = false,
                                                     .radius = radius,
                                                     .speed = -0.8f * radius / kTrip,
                                                     .lifetime = kTrip,
                                                     .size = {40, 70},
                                                     .aligned = true,
                                                     .endScale = 0.5f,
                                                     .fadeIn = 0.4f,
                                                     .material = kBright}});
}

OffscreenIndicator& Waypoint(Object& parent, std::string name, Sprite icon) {
  Object& object = parent.AddChild(std::move(name));
  // Switched off before the indicator is added, so that it doesn't show until the caller activates
  // it.
  object.SetActive(false);
  return object.Add<OffscreenIndicator>("effects/bits/pointer", std::move(icon));
}

}  // namespace effects
