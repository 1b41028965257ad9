/*
 * Holds a builder for each pooled effect and enters it in the run's PoolingTable under its key.
 * The builders combine the shared pieces with local ones for dust, smoke and throbbing light, and
 * some add a child or a controller. PooledAhead builds the same templates again as hidden copies
 * in a scene, so RegisterPools has to run first in that run.
 */
#include "content/effects/effects.h"
#include "content/effects/pieces.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/pooling/pooling_table.h"
#include "game/sidemodes/run/run_effects.h"

namespace effects {
namespace {

constexpr Color kBeamRed = Color::Hex(0xff3d5e);
constexpr Color kFire = Color::Hex(0xff9a3d);
constexpr Color kMint = Color::Hex(0x9fffe0);
constexpr Color kDust = Color::Hex(0xd9d2ea, 0.9f);

// The positive gravity lets the dust drift up while the drag brakes it. The caller gives the
// directions, often as two fans that mirror each other.
ParticleOptions Dust(int count, ParticleOptions::Range direction, float speed) {
  return {.sprites = Bits({"dust"}),
          .colors = {kDust},
          .burst = count,
          .radius = {0, 25},
          .direction = direction,
          .speed = {speed * 0.3f, speed},
          .lifetime = {0.4f, 0.7f},
          .size = {36, 60},
          .rotation = {0, 360},
          .gravity = {0, 160},
          .drag = 5,
          .spin = {-120, 120},
          .endScale = 1.8f,
          .shrinkOut = 0.55f};
}

// Outlined clouds that billow out about that far.
ParticleOptions Smoke(int count, float reach, std::vector<Color> colors) {
  // A reach of 250 gives clouds of 87.5 to 137.5 that grow towards 1.8 times that. With no fading,
  // they keep their outline and go by shrinking.
  return {.sprites = Bits({"puff"}),
          .colors = std::move(colors),
          .burst = count,
          .radius = {reach * 0.1f, reach * 0.3f},
          .speed = {reach * 1.5f, reach * 4},
          .lifetime = {0.55f, 0.95f},
          .size = {reach * 0.35f, reach * 0.55f},
          .rotation = {-40, 40},
          .gravity = {0, 380},
          .drag = 5,
          .spin = {-50, 50},
          .endScale = 1.8f,
          .fadeOut = 0,
          .shrinkOut = 0.55f};
}

// Flickers because 20 a second that live 0.16 s make about three at a time, each with a size and
// angle of its own. It loops, so it goes on until it is stopped or its object is switched off.
ParticleOptions Throb(std::string_view bit, float size, Color color) {
  return {.sprites = Bits({bit}),
          .colors = {color},
          .rate = 20,
          .loop = true,
          .lifetime = 0.16f,
          .size = {size * 0.7f, size},
          .rotation = {0, 360},
          .fadeOut = 0.6f,
          .material = kLight};
}

void Glint(Object& root, Color color) {
  Combine(root, {Flash(190, color), Shockwave(150, color), Streaks(7, 95, kCream), Twinkles(7, 95, color)});
}

void BuildJuiceSplash(Object& root) {
  ParticleOptions drops = Debris(Bits({"drop"}), 16, 50, 720);
  // The drops turn along their flight, so the random angle and spin that Debris gives them have to
  // go.
  drops.aligned = true;
  drops.rotation = drops.spin = 0;
  Combine(root, {Smoke(5, 80, {Color::Hex(0xff7aa5), Color::Hex(0xf0508a)}), drops});
  // The object is at the puddle's far edge, so that it sorts behind whoever stands in it.
  root.AddChild("puddle", {0, 0.6f})
      .Add<ParticleSystem>(ParticleOptions{.sprites = Bits({"splat"}),
                                           .burst = 1,
                                           .radius = 75,
                                           .direction = 270,
                                           .lifetime = 2.9f,
                                           .size = {170, 200},
                                           .endScale = 1.25f,
                                           .fadeIn = 0.04f});
}

// The shards start on a ring 70 to 100 from the centre, where the bubble's skin was, and fly to
// all sides instead of just upwards. Gravity is weaker than in Debris, so they spread before they
// fall. The child's offset isn't in the art units of the layers' sizes, hence the small number.
void BuildShieldBreak(Object& root) {
  ParticleOptions shards = Debris(Bits({"shard"}), 16, 60, 800);
  shards.direction = {0, 360};
  shards.radius = {70, 100};
  shards.gravity = {0, -1100};
  Combine(root.AddChild("bubble", {0, 0.7f}),
          {Flash(420, kIce), Shockwave(420, kIce), shards, Twinkles(10, 200, kIce)});
}

// The ring shrinks to a quarter, from 170 to 42.5, so light seems to gather at the muzzle. The
// controller is given the first system, the glow, which leads the others. All three layers loop.
void BuildBeamStart(Object& root) {
  root.Add<VFXController>().particleSys = Combine(root, {Throb("glow", 220, kBeamRed),
                                                         Throb("twinkle", 120, kCream),
                                                         {.sprites = Bits({"ring"}),
                                                          .colors = {kBeamRed},
                                                          .rate = 4,
                                                          .loop = true,
                                                          .lifetime = 0.4f,
                                                          .size = 170,
                                                          .endScale = 0.25f,
                                                          .fadeIn = 0.5f,
                                                          .material = kBright}});
}

// Loops like the start of the beam but has no controller. The sparks are aligned to their flight,
// so they tip over as gravity bends their path.
void BuildBeamEnd(Object& root) {
  Combine(root, {Throb("glow", 240, kBeamRed),
                 Throb("twinkle", 130, kCream),
                 {.sprites = Bits({"streak"}),
                  .colors = {kBeamRed, kFire, kCream},
                  .rate = 45,
                  .loop = true,
                  .speed = {300, 650},
                  .lifetime = {0.2f, 0.4f},
                  .size = {30, 56},
                  .gravity = {0, -1200},
                  .aligned = true,
                  .shrinkOut = 0.6f,
                  .material = kBright}});
}

// A new ring starts every 0.4 s and lives 0.6 s, so one is still fading as the next sets out. It
// grows from 140 to 322, about as wide as the glow.
void BuildWarning(Object& root) {
  Combine(root, {Throb("glow", 330, kBeamRed.WithAlpha(0.4f)),
                 {.sprites = Bits({"ring"}),
                  .colors = {kBeamRed},
                  .burst = 1,
                  .duration = 0.4f,
                  .loop = true,
                  .lifetime = 0.6f,
                  .size = 140,
                  .endScale = 2.3f,
                  .fadeOut = 0.8f,
                  .material = kBright}});
  // The sign itself is a plain sprite on the UI layer: it stays steady over the pulsing particles.
  root.Add<SpriteRenderer>("effects/bits/warning", Sorting("UI"));
}

// The layers go from back to front: dark smoke, flash, ring, fire, blast and streaks. The fire has
// to come after the smoke, or the larger clouds would cover it.
void BuildExplosion(Object& root) {
  ParticleOptions fire = Smoke(9, 170, {kFire, kGold, Color::Hex(0xff6a3d)});
  // Shorter than the smoke's 0.55 to 0.95 s, so the fire has burnt off by the time the first dark
  // cloud goes.
  fire.lifetime = {0.35f, 0.55f};
  fire.material = kBright;
  Combine(root, {Smoke(13, 250, {Color::Hex(0x7d7499), Color::Hex(0x5f5780), Color::Hex(0x9a92b5)}),
                 Flash(800, kFire),
                 Shockwave(700, kCream),
                 fire,
                 {.sprites = Bits({"blast"}),
                  .burst = 1,
                  .lifetime = 0.3f,
                  .size = 200,
                  .rotation = {0, 360},
                  .endScale = 2.4f,
                  .fadeOut = 0,
                  .shrinkOut = 0.4f,
                  .material = kBright},
                 Streaks(16, 380, kGold)});
}

// The leaves are a second Debris layer because they are smaller and slower than the planks and
// sherds: up to 900 against 1150.
void BuildObstacleBreak(Object& root) {
  Combine(root, {Smoke(9, 170, {Color::Hex(0xe6d5b8), Color::Hex(0xc9b79c)}), Streaks(9, 240, kCream),
                 Debris(Bits({"plank", "potsherd"}), 11, 90, 1150), Debris(Bits({"leaf"}), 6, 52, 900)});
}

// The confetti lasts up to 2.8 s, while the stars are gone after 1 s and the flash after 0.35 s,
// so the effect as a whole needs nearly three seconds.
void BuildConfettiBurst(Object& root) {
  Combine(root,
          {Flash(500, kGold), Streaks(14, 320, kCream),
           Confetti({.burst = 70, .speed = {250, 1500}, .lifetime = {1.8f, 2.8f}, .gravity = {0, -600}, .drag = 2.8f}),
           Stars(6, 300)});
}

void BuildCoinGlint(Object& root) { Glint(root, kGold); }

void BuildDiamondGlint(Object& root) { Glint(root, kIce); }

// The puffs go up and to the left, behind a figure that runs to the right.
void BuildRunDust(Object& root) { Combine(root, {Dust(4, {140, 175}, 300)}); }

// Two low fans spread along the ground while a faster plume goes straight up. The plume has an
// object of its own, the one the controller gets, so turning it leaves the fans as they are.
void BuildJumpDust(Object& root) {
  Combine(root, {Dust(3, {0, 15}, 260), Dust(3, {165, 180}, 260)});
  Object& plume = root.AddChild("smokeRotateTrans");
  Combine(plume, {Dust(6, {82, 98}, 620)});
  root.Add<SmokeJumpUpController>().smokeRotateTrans = plume;
}

// Twice the puffs per side of the jump, at up to 620 instead of 260, and mirrored about the
// vertical.
void BuildLandingDust(Object& root) { Combine(root, {Dust(6, {0, 18}, 620), Dust(6, {162, 180}, 620)}); }

// The soul sets out 0.1 s after the burst and rises 130 a second for 1.8 s, which makes 234 in
// all. The smoke is gone after 0.95 s at the latest, so the soul is seen alone at the end.
void BuildSoulBurst(Object& root) {
  Combine(root.AddChild("chest", {0, 0.6f}), {Smoke(8, 130, {kMint, Color::Hex(0xc7b8ff)}),
                                              Flash(380, kMint),
                                              Debris(Bits({"straw"}), 14, 70, 750),
                                              Twinkles(9, 150, kMint),
                                              {.sprites = Bits({"soul"}),
                                               .burst = 1,
                                               .delay = 0.1f,
                                               .direction = 90,
                                               .speed = 130,
                                               .lifetime = 1.8f,
                                               .size = 130,
                                               .sway = 18,
                                               .endScale = 1.4f,
                                               .fadeIn = 0.1f,
                                               .fadeOut = 0.4f,
                                               .material = kBright}});
}

void BuildCounterFlash(Object& root) {
  Combine(root, {Flash(200, kCream), Shockwave(170, kCream), Twinkles(5, 100, kGold)});
  // Each layer is a system with its own options, so each has to be put on unscaled time for the
  // whole flash to play during a pause. The other builders here leave that option alone.
  for (const Ref<ParticleSystem>& system : root.GetAllInChildren<ParticleSystem>()) system->options.unscaled = true;
}

// The rays turn by 42 degrees in their 0.7 s and grow from 220 to 528, about as wide as the flash
// gets at its end.
void BuildStarFlash(Object& root) {
  Combine(root, {Flash(520, kGold),
                 {.sprites = Bits({"rays"}),
                  .colors = {kCream},
                  .burst = 1,
                  .lifetime = 0.7f,
                  .size = 220,
                  .spin = 60,
                  .endScale = 2.4f,
                  .fadeOut = 0.6f,
                  .material = kBright},
                 Shockwave(400, kGold),
                 Twinkles(12, 230, kGold),
                 Stars(9, 230)});
}

}  // namespace

// The table receives the builders, not finished objects. It belongs to the run, so a new run needs
// this call again. Two keys share the coin's glint.
void RegisterPools() {
  PoolingTable& table = PerRun<PoolingTable>();
  table.Add(ePrefabPool::Blood, BuildJuiceSplash);
  table.Add(ePrefabPool::ShieldBreakVFX, BuildShieldBreak);
  table.Add(ePrefabPool::BeamRedStartLaser, BuildBeamStart);
  table.Add(ePrefabPool::BeamRedEndLaser, BuildBeamEnd);
  table.Add(ePrefabPool::WarningPrefab, BuildWarning);
  table.Add(ePrefabPool::BoomExplosionVFX, BuildExplosion);
  table.Add(ePrefabPool::ObstacleExplosionVFX, BuildObstacleBreak);
  table.Add(ePrefabPool::ConfettiExplosionVFX, BuildConfettiBurst);
  table.Add(ePrefabPool::VfxCollectCoin, BuildCoinGlint);
  table.Add(ePrefabPool::VfxCollectCoinLocal, BuildCoinGlint);
  table.Add(ePrefabPool::VfxCollectDiamondLocal, BuildDiamondGlint);
  table.Add(ePrefabPool::SmokeRunVFX, BuildRunDust);
  table.Add(ePrefabPool::SmokeJumpUp, BuildJumpDust);
  table.Add(ePrefabPool::SmokeJumpDown, BuildLandingDust);
  table.Add(ePrefabPool::SoulExplosion, BuildSoulBurst);
  table.Add(ePrefabPool::FlashMagic, BuildCounterFlash);
  table.Add(ePrefabPool::FlashStarVFX, BuildStarFlash);
}

void PooledAhead(Object& scene, std::initializer_list<ePrefabPool> keys) {
  Object& copies = scene.AddChild("pooledAhead");
  copies.drawnAhead = true;
  // Switched off before any copy is added, so that the systems which play on enable don't start.
  copies.SetActive(false);
  // Stays in force until the function returns and so covers every Build below; it has to be
  // declared before the loop.
  const UnseededParticles unseeded;
  const PoolingTable& table = PerRun<PoolingTable>();
  for (const ePrefabPool key : keys) {
    // A key may have several variants, and each gets its own copy. A key with none adds nothing.
    for (int index = 0; index < table.VariantCount(key); ++index) table.Build(key, index, copies.AddChild(NameOf(key)));
  }
}

}  // namespace effects
