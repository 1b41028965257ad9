#include "engine/render/particle_system.h"

#include <algorithm>
#include <utility>

#include "engine/render/painter.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"

namespace {

constexpr int kMostParticles = 500;
constexpr float kPrewarmStep = 0.1f;
constexpr float kSwayRadiansPerSecond = 2.2f;

struct Seeds {
  Rng rng;
  int unseeded = 0;  // How many UnseededParticles live.
  // Where the systems made now are listed, while a LaterParticleSeeds lives.
  std::vector<ParticleSystem*>* later = nullptr;

  uint32_t Next() { return unseeded > 0 ? 0 : rng.Next(); }
};

// Rises from 0 to 1 while `value` goes from 0 to `span`.
float Ramp(float value, float span) { return span > 0 ? Clamp01(value / span) : 1; }

// Drawn ahead, a sprite is asked for at down to this share of its largest size, a half at a time.
constexpr float kSmallestAhead = 1 / 8.f;

}  // namespace

UnseededParticles::UnseededParticles() { ++PerRun<Seeds>().unseeded; }

UnseededParticles::~UnseededParticles() { --PerRun<Seeds>().unseeded; }

LaterParticleSeeds::LaterParticleSeeds() : outer_(std::exchange(PerRun<Seeds>().later, &made_)) {}

LaterParticleSeeds::~LaterParticleSeeds() { PerRun<Seeds>().later = outer_; }

ParticleSystem::ParticleSystem(ParticleOptions options) : options(std::move(options)) {
  material = this->options.material;
  Seeds& seeds = PerRun<Seeds>();
  if (seeds.later && seeds.unseeded == 0) {
    seeds.later->push_back(this);
  } else {
    rng_ = Rng(seeds.Next());
  }
}

void ParticleSystem::TakeSeed() { rng_ = Rng(PerRun<Seeds>().Next()); }

void ParticleSystem::Play() {
  for (const auto& system : GetObject().GetAllInChildren<ParticleSystem>()) {
    if (!(system->emitting_ && system->options.loop)) system->Start();
  }
}

void ParticleSystem::Stop() {
  for (const auto& system : GetObject().GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (const auto& system : GetObject().GetAllInChildren<ParticleSystem>()) system->particles_.clear();
}

bool ParticleSystem::IsPlaying() const {
  const auto systems = GetObject().GetAllInChildren<ParticleSystem>();
  return std::any_of(systems.begin(), systems.end(),
                     [](const auto& system) { return system->emitting_ || !system->particles_.empty(); });
}

void ParticleSystem::OnEnable() {
  if (options.playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

// Nothing is born before the next update, so that a spawner can still move the object into place.
void ParticleSystem::Start() {
  emitting_ = burstDue_ = true;
  time_ = -options.delay;
  owed_ = 0;
}

void ParticleSystem::OnUpdate() {
  if (options.prewarm && emitting_ && burstDue_ && particles_.empty()) {
    for (float time = 0; time < options.lifetime.high; time += kPrewarmStep) Advance(kPrewarmStep);
  }
  Advance(options.unscaled ? Time::RealDelta() : Time::Delta());
  if (trigger) CheckTrigger();
}

void ParticleSystem::Advance(float seconds) {
  const float kept = 1 / (1 + options.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + options.gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!emitting_ || (time_ += seconds) < 0) return;
  owed_ += options.rate * seconds + (std::exchange(burstDue_, false) ? options.burst : 0);
  Emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  if (options.loop && time_ >= options.duration) {
    time_ = 0;
    burstDue_ = options.burst > 0;
  } else if (!options.loop && (time_ >= options.duration || options.rate == 0)) {
    emitting_ = false;
  }
}

void ParticleSystem::Emit(int count) {
  count = std::min(count, kMostParticles - ParticleCount());
  if (count <= 0 || options.sprites.empty() || options.colors.empty()) return;
  for (int i = 0; i < count; ++i) {
    // Each gets a slice of the directions to itself, or a small burst would often come out lopsided.
    const float slice = (i + rng_.Value()) / count;
    const Vec2 direction = Vec2::FromAngle(Lerp(options.direction.low, options.direction.high, slice));
    const Vec2 share{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    particles_.push_back({.position = options.area * share + direction * Pick(options.radius),
                          .velocity = direction * Pick(options.speed),
                          .color = options.colors[rng_.Range(0, static_cast<int>(options.colors.size()))],
                          .lifetime = Pick(options.lifetime),
                          .size = Pick(options.size),
                          .rotation = Pick(options.rotation),
                          .spin = Pick(options.spin),
                          .phase = Pick({0, 2 * kPi}),
                          .sprite = rng_.Range(0, static_cast<int>(options.sprites.size()))});
  }
}

void ParticleSystem::CheckTrigger() {
  const Affine frame = GetObject().LocalToWorld();
  const float artScale = ArtScale();
  std::vector<Particle*> entered, left;
  for (Particle& particle : particles_) {
    const bool inside = trigger(frame * (particle.position * artScale));
    if (std::exchange(particle.inTrigger, inside) != inside) (inside ? entered : left).push_back(&particle);
  }
  if (!entered.empty() || !left.empty()) onTrigger.Emit(entered, left);
}

void ParticleSystem::Draw(Painter& painter) {
  const float unit = painter.state.artScale;
  if (painter.paintsFaded) DrawAhead(painter);
  // One row for every system, as they are drawn one after another, which keeps what it grew to.
  static thread_local std::vector<Painter::Stamp> stamps;
  stamps.clear();
  for (const Particle& particle : particles_) {
    const Sprite& sprite = options.sprites.at(particle.sprite);
    const float life = particle.age / particle.lifetime;
    const float left = 1 - life;
    const float size = particle.size * Lerp(options.endScale, 1.f, left * left) * Ramp(left, options.shrinkOut);
    const float flip = options.tumble == 0 ? 1 : std::cos(particle.phase + particle.age * options.tumble * 2 * kPi);
    const float sway =
        options.sway == 0 ? 0 : options.sway * std::sin(particle.phase + particle.age * kSwayRadiansPerSecond);
    const float degrees = particle.rotation + (options.aligned ? particle.velocity.Angle() : 0);
    const float scale = unit * size / std::max({sprite.Size().x, sprite.Size().y, 1.f});

    Color shade = particle.color;
    shade.a *= Ramp(life, options.fadeIn) * Ramp(left, options.fadeOut);
    // However far it has turned, it is as sharp as it is large, so that its turning asks for no smaller pixels.
    stamps.push_back({Affine::From((particle.position + Vec2{sway, 0}) * unit, degrees, {scale, scale * flip}), shade,
                      scale, particle.sprite});
  }
  painter.DrawStamps(options.sprites, stamps);
}

// Each sprite at the sizes its particles will have, so that the first burst rasterises nothing: as the atlas draws what
// is smaller from pixels up to twice its size, at the largest and at halves of it. The smallest go first, as the atlas
// would draw them from the largest only for a moment.
void ParticleSystem::DrawAhead(Painter& painter) const {
  const float largest = options.size.high * std::max(options.endScale, 1.f);
  const float smallest = std::max(options.size.low * std::min(options.endScale, 1.f), largest * kSmallestAhead);
  float first = largest;
  while (first / 2 >= smallest) first /= 2;
  const Color unseen = Color{}.WithAlpha(0);
  for (const Sprite& sprite : options.sprites) {
    const float side = std::max({sprite.Size().x, sprite.Size().y, 1.f});
    for (float size = first; size <= largest; size *= 2) {
      const float scale = painter.state.artScale * size / side;
      painter.Draw(sprite, Affine::From({}, 0, {scale, scale}), unseen);
    }
  }
}
