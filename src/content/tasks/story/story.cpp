/*
 * Builds the CutScene scene and writes its whole course in advance, as curves and timed events on
 * a single animator state. BuildStory makes the cutscene, the state and the stage, bundles them in
 * a Story and hands that to one function for each part of the scene. The order of those calls is
 * also the drawing order. What hangs on the stage moves with the camera work, while the darkness,
 * the flashes, the captions and the skip button hang on the screen and stay still.
 */
#include "content/tasks/story/story.h"

#include "content/cast/cast.h"
#include "content/core/sound.h"
#include "content/effects/effects.h"
#include "content/kit/glasshouse.h"
#include "content/kit/kit.h"
#include "content/nights/nights.h"
#include "content/tasks/popups/machine.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "game/core/audio/audio_manager.h"
#include "game/tasks/story/cutscene.h"

// The whole story is one clip. Each part of the stage adds its own curves and cues to it, timed from these moments.
namespace {

using machine::Pin;

// Seconds from the start, in rising order. Keys are set at offsets from these, so neighbours need
// room between them: the heron's roar at kWaking + 0.6 is 6.8 and must come before its attack at
// kScatter - 0.7, which is 7.9.
constexpr float kStorm = 4.4f;
constexpr float kWaking = 6.2f;
constexpr float kScatter = 8.6f;
constexpr float kQuiet = 12.4f;
constexpr float kPromise = 16;
constexpr float kTitle = 17.8f;
constexpr float kEnd = Cutscene::kSeconds;

constexpr float kGround = -210;
constexpr Vec2 kNest{0, -130};
constexpr Vec2 kHedge{610, -150};
// Beyond the edge of the widest screen.
constexpr float kOffstage = 1800;

// This lives only while BuildStory runs, but the cues fire long after. Their callbacks therefore
// capture the scene's objects and never the Story itself.
struct Story {
  Cutscene& cutscene;
  AnimatorState& clip;
  Object& stage;

  // From that moment on the figure plays that animation, facing right or left.
  void Act(Skeleton& figure, float time, const char* animation, float facing = 1) const {
    // The name is kept as a bare pointer until the cue fires, so pass a string literal. Each cue
    // sets the facing too: one that leaves it out turns the figure to the right again.
    const auto act = [&figure, animation, facing] {
      figure.Play(0, animation, true);
      figure.scale.x = facing;
    };
    clip.Event(time, {figure, act});
  }

  void Sound(float time, eSoundName sound) const {
    // The voice is copied out of the cutscene now, so audioController must be set before the first
    // call.
    clip.Event(time, {cutscene, [voice = cutscene.audioController, sound] { voice->ShotAudioClipNoAdd(sound); }});
  }

  void Music(float time, eMusicName music) const {
    clip.Event(time, {cutscene, [music] { AudioManager::Instance()->PlayMusic(music); }});
  }

  // The object springs up and is gone again.
  void Show(Object& object, float from, float to) const {
    object.SetActive(false);
    clip.Event(from, {object, [&object] { object.SetActive(true); }});
    // This curve owns the object's scale and leaves it at 1, so a scale set on the object
    // beforehand is lost. Size the picture, or scale a parent, instead.
    clip.Scale(object, {{from, 0.4f}, {from + 0.3f, 1, Ease::OutBack}});
    // What stays until the end gets no cue to hide it.
    if (to < kEnd) clip.Event(to, {object, [&object] { object.SetActive(false); }});
  }

  // The bubble stays bright over the storm's dark.
  void Say(Text& words, float from, float to) const {
    Object& bubble = *words.GetObject().Parent();
    bubble.Add<SortingGroup>(Sorting("UI", 1));
    Show(bubble, from, to);
  }
};

void AddFurniture(const Story& story) {
  const auto put = [&](const char* name, Vec2 at, float scale) {
    Pin(story.stage, std::string("scenery/furniture/") + name, at, scale);
  };
  put("palm", {-1120, -40}, 1.3f);
  put("seedlings", {-800, -50}, 1.1f);
  put("bloom", {-560, -60}, 1);
  put("lantern", {-250, -30}, 1.15f);
  put("glowcaps", {290, -50}, 0.9f);
  put("plant", {930, -60}, 1.1f);
  put("palm", {1200, -40}, 1.3f);
  Object& glow = kit::Picture(story.stage, "lamplight", "ui/kit/glow", {{-100, 20}, {1500, 1100}}).GetObject();
  glow.Get<Image>()->color = Color::Hex(0xffd66b);
  // The second zero, at kPromise, holds the lamp dark. Without it the light would creep back from
  // 4.7 seconds on, instead of returning between 16 and 17.
  story.clip.Alpha(glow.Get<Image>(), {{kStorm, 0.45f}, {kStorm + 0.3f, 0}, {kPromise, 0}, {kPromise + 1, 0.45f}});
}

void AddHeron(const Story& story) {
  Skeleton& heron = cast::Figure(story.stage, "heron", cast::kKorrinBird, {kHedge + Vec2{0, -20}});
  Object& body = heron.GetObject();
  story.Act(heron, 0, "idle", -1);
  story.Act(heron, kWaking + 0.6f, "roar", -1);
  story.Act(heron, kScatter - 0.7f, "attack", -1);
  story.Act(heron, kScatter + 0.8f, "run", -1);
  // The heron has no size until kWaking, then springs up behind the hedge, which is added after
  // it. It lunges to 440 and waits there until 9.4, when its run begins both here and in the cue
  // above.
  story.clip.Scale(body, {{kWaking, 0}, {kWaking + 0.6f, 0.95f, Ease::OutBack}})
      .X(body, {{kScatter - 1, kHedge.x},
                {kScatter - 0.5f, 440},
                {kScatter + 0.8f, 440},
                {kQuiet, -kOffstage, Ease::InSine}});
  story.Sound(kWaking + 0.6f, eSoundName::KorrinBirdRoar);
  story.Sound(kScatter - 0.4f, eSoundName::BossKorrinBirdAttackRunMode);

  Object& hedge = Pin(story.stage, "scenery/furniture/hedge", kHedge, 1.5f);
  AnimatorState::Keys rustle;
  // Thirteen keys from 5.0 to 6.56 seconds, swinging between -6 and 6 degrees. The first and the
  // last are 0, so the hedge starts and ends upright.
  for (int i = 0; i <= 12; ++i)
    rustle.push_back({kStorm + 0.6f + i * 0.13f, i % 12 == 0 ? 0 : i % 2 == 0 ? 6.f : -6.f});
  story.clip.Rotation(hedge, rustle);
}

// They tumble out of the nest one after another, and run off to both sides.
void AddChick(const Story& story, Object& nest, int id) {
  // The row is centred on the nest, with 54 between neighbours. Odd chicks sit at 16 and even ones
  // at -14.
  const Vec2 bed{(id - (kLostChicks - 1) / 2.f) * 54, id % 2 * 30.f - 14};
  const float way = id < kLostChicks - 2 ? -1 : 1;
  // The id staggers the leaps and picks one of three depths to land at. Chick 4 leaps at 9.08,
  // lands at 9.78 on -180 and is offstage at 12.38.
  const float leaps = kScatter + id * 0.12f;
  const float lands = leaps + 0.7f;
  const float floor = -130 - id % 3 * 50;
  Skeleton& chick = cast::Figure(nest, "chick", cast::kChick, {bed, 0.7f, {"Bird/I" + std::to_string(id)}});
  story.Act(chick, id * 0.15f, "idle", -1);
  story.Act(chick, kWaking + 0.3f, "run");
  story.Act(chick, leaps, "run", way);
  // X runs evenly through leap and flight, while Y rises to 260 and drops to the floor. The chick
  // comes to the front at the top of its leap; any sooner, it would be drawn over the nest's front
  // while still inside.
  story.clip.X(chick.GetObject(), {{leaps, bed.x}, {lands + 2.2f + id % 3 * 0.4f, way * kOffstage, Ease::Linear}})
      .Y(chick.GetObject(), {{leaps, bed.y}, {leaps + 0.3f, 260, Ease::OutQuad}, {lands, floor, Ease::InQuad}})
      .Event(leaps + 0.3f, {chick, [&chick] { chick.GetObject().SetAsLastSibling(); }});
}

void AddNest(const Story& story) {
  Object& nest = kit::Group(story.stage, "nest", {kNest});
  Pin(nest, "nights/props/nestBack", {}, 1.25f);
  // The odd ones sit in the back row.
  for (const int first : {1, 0}) {
    for (int id = first; id < kLostChicks; id += 2) AddChick(story, nest, id);
  }
  Pin(nest, "nights/props/nestFront", {}, 1.25f);
  // The routine is started and stopped by this name, so both cues must use the same one.
  constexpr const char* kSqueals = "SetRandomAudio";
  Cutscene& cutscene = story.cutscene;
  story.clip
      .Event(kScatter - 1, {cutscene, [&cutscene] { cutscene.StartRoutine(kSqueals, cutscene.SetRandomAudio()); }})
      .Event(kQuiet - 1, {cutscene, [&cutscene] { cutscene.StopRoutine(kSqueals); }});
}

void AddPimbolo(const Story& story) {
  constexpr float kSinging = -420;
  constexpr float kHiding = -760;
  // Shadow, glow, notes and bubble ride on the walker, which alone is moved. Turning flips only
  // the figure inside it, so the words in the bubble are never mirrored.
  Object& walker = kit::Group(story.stage, "pimbolo", {{kSinging, kGround - 30}});
  story.Show(kit::Shine(kit::Group(walker, "glow", {{0, 170}}), {}, 700), kPromise, kEnd);
  cast::Shadow(walker);
  Skeleton& hero = cast::Figure(walker, "figure", cast::kHider, {.skins = {"Char/B0"}, .animation = "dance_1"});
  story.Act(hero, kStorm, "idle");
  story.Act(hero, kWaking + 0.8f, "run", -1);
  story.Act(hero, kWaking + 1.6f, "idle");
  story.Act(hero, kQuiet, "walk");
  story.Act(hero, kQuiet + 1, "lose");
  story.Act(hero, kPromise, "cheer");
  story.Act(hero, kTitle + 0.3f, "run", -1);
  // These times match the cues above, so he runs or walks just while he moves. Repeated positions
  // make him wait, as at kHiding from 7.8 to 12.4.
  story.clip.X(walker, {{kWaking + 0.8f, kSinging},
                        {kWaking + 1.6f, kHiding},
                        {kQuiet, kHiding},
                        {kQuiet + 1, kSinging},
                        {kTitle + 0.3f, kSinging},
                        {kEnd, -kOffstage, Ease::InSine}});
  // Added after the walker, so it hides him when he crouches there.
  Pin(story.stage, "scenery/furniture/barrel", {kHiding - 10, kGround - 30}, 1.2f);

  Object& song = kit::Group(walker, "song", {{130, 290}});
  int beat = 0;
  for (const kit::Rgb color : {kit::kGold, machine::kPink, kit::kLime}) {
    Object& note = machine::Put(song, machine::Part("note", color), {beat * 95.f, beat % 2 * 50.f}, 1.2f).GetObject();
    // The last use of beat in the loop, so it steps on here. The values 1, 1.2 and 1.4 keep the
    // notes from bobbing together.
    AddBob(note, {10, 36}, 1 + 0.2f * beat++);
  }
  story.Show(song, 0, kStorm);
  const kit::TextOptions vow{.text = "I will!", .at = {70, 470}, .size = {340, 150}, .fontSize = 84};
  story.Say(kit::SpeechBubble(walker, "vow", vow), kPromise, kTitle);
  story.Sound(kPromise, eSoundName::PlayerLaugh);
}

void AddCaretaker(const Story& story) {
  Skeleton& snail = cast::Figure(story.stage, "grobbel", cast::kGrobbel, {{kOffstage, kGround - 70}, 0.95f});
  story.Act(snail, 0, "walk", -1);
  story.Act(snail, kQuiet + 1, "talk", -1);
  story.Act(snail, kPromise, "idle", -1);
  // She waits beyond the right edge, already walking, and slows to a halt at 13.4 seconds, just
  // when her talk, its sound and the bubble begin.
  story.clip.X(snail.GetObject(), {{kQuiet - 1.2f, kOffstage}, {kQuiet + 1, 500, Ease::OutSine}});
  const kit::TextOptions plea{
      .text = "Who is brave enough to bring them home?", .at = {230, 270}, .size = {720, 210}, .fontSize = 62};
  story.Say(kit::SpeechBubble(story.stage, "plea", plea, 0.75f), kQuiet + 1, kPromise);
  story.Sound(kQuiet + 1, eSoundName::GrobbelTalk);
}

// Two flashes of lightning, with the dark between and after them.
void AddStorm(const Story& story, Object& screen, Object& sky) {
  Image& dark = kit::Cover(screen, "dark").Add<Image>(Sprite(), Color::Hex(0x120c36, 0));
  story.clip.Alpha(&dark,
                   {{kStorm, 0}, {kStorm + 0.4f, 0.4f}, {kWaking + 1, 0.25f}, {kPromise, 0.25f}, {kPromise + 1, 0}});
  Image& flash = kit::Cover(screen, "flash").Add<Image>(Sprite(), Color::Hex(0xe2fbff, 0));
  AnimatorState::Keys glare;
  // Both strikes go into one curve, so they must be listed in order of time. Each peaks after 0.05
  // seconds and is gone after 0.5; the zeros between them keep the screen clear from 4.9 to 6.2.
  for (const auto& [time, x] : {std::pair{kStorm, 480.f}, {kWaking, -480.f}}) {
    glare.insert(glare.end(), {{time, 0}, {time + 0.05f, 0.6f}, {time + 0.5f, 0}});
    story.Show(machine::Put(sky, "tasks/lessons/bolt", {x, 330}).GetObject(), time, time + 0.6f);
    story.Sound(time, eSoundName::Explosion);
  }
  story.clip.Alpha(&flash, glare);
}

void AddCaptions(const Story& story, Object& screen) {
  const struct {
    float from, to;
    const char* words;
  } captions[] = {
      {0, kStorm, "Every night, Pimbolo sang the glasshouse chicks to sleep."},
      {kStorm, kScatter, "But one stormy night, something in the hedge woke up..."},
      {kScatter, kQuiet, "SNIP! SNAP! The chicks ran off into the dark."},
      {kQuiet, kTitle, "The nest was empty, and the night had only just begun."},
  };
  // Each caption ends at the moment the next begins, so one is always up until the title takes
  // over.
  for (const auto& [from, to, words] : captions) {
    Object& paper = kit::Cell(screen, "caption", {{0, 96}, {1640, 124}, kit::kBottom}, kit::kCream).GetObject();
    kit::Paragraph(paper, "words", {.text = words, .at = {0, 4}, .size = {1560, 100}, .fontSize = 60});
    story.Show(paper, from, to);
  }
  Object& title = kit::Group(screen, "title", {{0, 220}});
  kit::Shine(title, {}, 1100);
  kit::Picture(title, "logo", "ui/logo/logo", {.size = {900, 468}});
  story.Show(title, kTitle, kEnd);
  story.Sound(kTitle, eSoundName::Achievement);
}

// The view closes in on the nest, starts back from the monster, and shudders at its roar.
void AddCameraWork(const Story& story) {
  // The stage itself is scaled and shifted about the screen's middle. At the start -420 lands at
  // -420 * 1.45 + 240 = -369 and the nest at 240, so singer and nest stand on either side.
  story.clip
      .Scale(story.stage, {{0, 1.45f}, {kStorm, 1.25f}, {kWaking + 0.4f, 1}, {kQuiet, 1}, {kPromise, 1.08f}, {kEnd, 1}})
      .X(story.stage, {{0, 240}, {kStorm, 160}, {kWaking, 0}});
  const auto shudder = [&stage = story.stage] { Tween::ShakeRotation(stage, 1.2f, 0.9f); };
  story.clip.Event(kWaking + 0.7f, {story.stage, shudder});
}

void BuildStory(Object& scene) {
  Object& screen = kit::Cover(kit::SceneCanvas(scene), "story");
  auto& cutscene = screen.Add<Cutscene>();
  cutscene.audioController = AddVoice(scene.AddChild("audioController"));
  const Story story{cutscene, screen.Add<Animator>().AddState("Story"), kit::Cover(screen, "stage")};
  kit::Glasshouse(story.stage, 60);
  // Made before the furniture, so the bolts that AddStorm puts in it later still flash behind
  // everything on the stage.
  Object& sky = kit::Group(story.stage, "sky");
  AddFurniture(story);
  AddHeron(story);
  AddNest(story);
  AddPimbolo(story);
  AddCaretaker(story);
  AddStorm(story, screen, sky);
  AddCaptions(story, screen);
  AddCameraWork(story);
  story.Music(0, eMusicName::BgChild);
  story.Music(kStorm, eMusicName::BgGameplayMode1);
  // Added last, so it stays above the darkness and the captions.
  cutscene.skipButton =
      kit::TextButton(screen, "skipButton", {"SKIP", "skip", {-160, -84}, {250, 100}, kit::kTopRight, kit::kPurple});
}

}  // namespace

void RegisterStory() { World::Current().AddScene("CutScene", BuildStory); }
