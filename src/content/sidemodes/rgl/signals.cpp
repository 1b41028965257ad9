/*
 * Turns the doll's state into one of four lights and shows it around the track. LightNow works the
 * light out afresh from the level's doll, and each LightFollower passes it to its own callback in
 * every frame. Lamps, notes, rim and ring are such callbacks, and other builders can add more
 * through FollowLight. No light is stored anywhere, so the signals can't disagree through a stale
 * copy.
 */
#include "content/sidemodes/rgl/rgl_parts.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "game/sidemodes/rgl/boss_slow_merla_controller.h"
#include "game/sidemodes/rgl/character_rgl_controller.h"
#include "game/sidemodes/rgl/rgl_level_controller.h"

namespace rgl {
namespace {

constexpr float kAmberSeconds = 1;
constexpr Vec2 kSignalAt{6.3f, 3.5f};
constexpr float kSignalScale = 0.85f;

// The order of the tests matters: an idle doll whose cycle has ended must give Off before the song
// is looked at. Whatever passes both tests counts as singing, so 1.2 s left gives Green and 1 s or
// less gives Amber. Once a level exists its doll must be set, as it is read without a check.
Light LightNow() {
  if (!RglLevelController::IsInstanceValid()) return Light::Off;
  const BossSlowMerlaController& doll = *RglLevelController::Instance()->bossSlowMerlaController;
  using enum BossSlowMerlaState;
  if (doll.currentState == None || (doll.currentState == Idle && doll.HasCycleEnded())) return Light::Off;
  if (doll.currentState == Turn || doll.currentState == Patrol) return Light::Red;
  return doll.SongLeft() <= kAmberSeconds ? Light::Amber : Light::Green;
}

class LightFollower : public Component {
 public:
  explicit LightFollower(std::function<void(Light)> show) : show_(std::move(show)) {}
  // Calls back even when the light hasn't changed, so a callback must bear being repeated.
  void OnLateUpdate() override { show_(LightNow()); }

 private:
  std::function<void(Light)> show_;
};

// Amber throbs, so that it doesn't rest on colour alone.
Color Glow(Light light) {
  // Swings between 0.4 and 1, so amber dims but never goes out. The other lights stay at full
  // strength.
  const float throb = 0.7f + 0.3f * static_cast<float>(std::sin(Time::Now() * 18));
  return ColorOf(light).WithAlpha(light == Light::Amber ? throb : 1);
}

void AddLamps(Object& root) {
  Object& post = timed::Put(root, Harvest("signal"), kSignalAt, {}, kSignalScale).GetObject();
  struct Lamp {
    Light light;
    float height;
    uint32_t color;
  };
  for (const Lamp lamp :
       {Lamp{Light::Green, 1.4f, 0x6bf06a}, Lamp{Light::Amber, 2.02f, 0xffc93a}, Lamp{Light::Red, 2.64f, 0xff4360}}) {
    SpriteRenderer& glass = timed::Put(post, Harvest("lamp", {lamp.color}), {0, lamp.height}, {"Obstacle"});
    // The comparison gives an alpha of 1 or 0, so one lamp at most is lit, and none for Off. The
    // lamp is captured by value because the loop variable is gone when this runs.
    FollowLight(glass.GetObject(), [&glass, lamp](Light light) { glass.color.a = light == lamp.light; });
  }
}

void AddNotes(Object& root) {
  // Only green plays the notes, so they already stop at amber, a second before the doll turns.
  // With playOnEnable off, none appear before the first green.
  Object& object = root.AddChild("notes", kDollAt + Vec2{0, 3.2f});
  auto& notes = object.Add<ParticleSystem>(ParticleOptions{.sprites = {Harvest("note")},
                                                           .colors = {ColorOf(Light::Green), Color::Hex(kit::kCream)},
                                                           .rate = 4,
                                                           .loop = true,
                                                           .playOnEnable = false,
                                                           .radius = 90,
                                                           .direction = {20, 170},
                                                           .speed = {80, 120},
                                                           .lifetime = 1,
                                                           .size = {50, 70},
                                                           .rotation = {-20, 20},
                                                           .sway = 12,
                                                           .fadeIn = 0.15f});
  notes.sorting = {"Obstacle"};
  FollowLight(object, [&notes](Light light) { light == Light::Green ? notes.Play() : notes.Stop(); });
}

}  // namespace

// Indexed by the light's value, so the colours must keep the enum's order. The lamps carry their
// own shades, so a change here doesn't reach them.
Color ColorOf(Light light) {
  constexpr uint32_t kColors[] = {kit::kCream, 0x7bea62, 0xffc21f, 0xff4360};
  static_assert(std::size(kColors) == kEnumCount<Light>);
  return Color::Hex(kColors[static_cast<int>(light)]);
}

void FollowLight(Object& object, std::function<void(Light)> show) { object.Add<LightFollower>(std::move(show)); }

// Call this after the player has been put in the level: the ring captures characterControl as it
// is now and wouldn't notice a later change.
void AddSignals(Object& root, const RglLevelController& level) {
  AddLamps(root);
  AddNotes(root);

  SpriteRenderer& rim = timed::Fill(root, Harvest("rim"), SpriteRenderer::Mode::Sliced, kTrack, {"Ground", kWash});
  FollowLight(rim.GetObject(), [&rim](Light light) {
    rim.color = light == Light::Off ? Color{0, 0, 0, 0} : Glow(light);
  });

  // Under the player, which is where the eyes are. It stays outside the runner, whose parts are drawn as one.
  SpriteRenderer& ring = timed::Put(root, Harvest("ring"), {}, {"Ground", kPlayerRing});
  // Adding drawOffset keeps the ring under the runner as drawn. Unlike the rim, the ring stays
  // visible when the light is Off, in cream.
  FollowLight(ring.GetObject(), [&ring, player = level.characterControl](Light light) {
    ring.SetPosition(player->Position() + player->GetObject().drawOffset);
    ring.color = Glow(light);
  });
}

}  // namespace rgl
