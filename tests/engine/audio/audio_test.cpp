#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_file.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace {

class AudioTest : public EngineTest {
 protected:
  AudioSource& source = Spawn<AudioSource>();
  AudioClip twoSeconds = AudioClip::Named("DollSong5");
};

TEST_F(AudioTest, SoundsLastTheirLengthInRealTimeWithAndWithoutADevice) {
  EXPECT_FLOAT_EQ(twoSeconds.Length(), 2);
  Time::SetScale(0);
  for (bool device : {false, true}) {
    ASSERT_TRUE(!device || Audio::OpenDevice());
    source.PlayOneShot(twoSeconds);
    RunFor(1);
    source.Pause();
    RunFor(5);
    source.Resume();
    RunFor(0.95f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST_F(AudioTest, OnlyTheOwnClipLoopsAndDeactivationStopsIt) {
  source.clip = twoSeconds;
  source.Play();
  source.Play();
  source.loop = true;
  source.PlayOneShot(AudioClip::Named("Pop"));
  RunFor(5);
  EXPECT_EQ(source.PlayingClips(), std::vector{twoSeconds});
  source.SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, GroupsListenerAndDistanceScaleWhatIsHeard) {
  Audio::SetGroupDecibels(AudioGroup::Music, Audio::kSilentDecibels);
  Audio::SetGroupDecibels(AudioGroup::Master, -20);
  Audio::SetListenerVolume(0.5f);
  Spawn<Camera>().SetPosition({40, 0});
  source.SetPosition({40, (source.minDistance + source.maxDistance) / 2});
  EXPECT_FLOAT_EQ(source.HeardVolume(), 0.05f);
  source.spatial = true;
  EXPECT_FLOAT_EQ(source.HeardVolume(), 0.0125f);
  source.group = AudioGroup::Music;
  EXPECT_EQ(source.HeardVolume(), 0);
}

// The recipes say which sounds reward or warn, and the baker's lists carry it to every variant.
TEST_F(AudioTest, TheMusicStepsBackOnlyForTheSoundsThatRewardOrWarn) {
  for (const auto& [name, standsOut] : {std::pair{"CollectBird", true},
                                        {"CompleteTask", true},
                                        {"WarningTime", true},
                                        {"CharacterFootStep", false},
                                        {"CharacterTalk", false},
                                        {"Victory", false}}) {
    for (const AudioClip& clip : AudioClip::Variants(name)) EXPECT_EQ(clip.StandsOut(), standsOut) << clip.Name();
  }
}

TEST_F(AudioTest, AMissingSoundIsAFailureAndPlaysNothing) {
  source.PlayOneShot(AudioClip::Named("NoSuchSound"));
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(Failures::Take().size(), 1u);
}

TEST_F(AudioTest, OnlyADeviceDecodesTheNamedEffectsAndNeverATune) {
  const AudioClip pop = AudioClip::Named("Pop");
  const AudioClip tune = AudioClip::Named("BgMenu");
  RunFor(1);
  EXPECT_FALSE(pop.Samples());
  ASSERT_TRUE(Audio::OpenDevice());
  for (int frame = 0; frame < 300 && !pop.Samples(); ++frame) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(pop.Samples());
  EXPECT_EQ(pop.Samples()->Frames(), pop.Frames());
  EXPECT_TRUE(tune.IsStreamed());
  EXPECT_FALSE(tune.Samples());
}

// A loop heard from its file a block at a time, rewinding at its end, gives what the whole clip in memory gives.
TEST(MixerTest, AStreamedLoopSoundsAsItDoesFromMemory) {
  const Engine engine{{.assetDirs = {kBakedAssetsDir}}};
  const AudioClip loop = AudioClip::Named("LaserBeam");
  Mixer inMemory;
  Mixer streamed;
  inMemory.SetVoices({{.id = 1, .sound = std::make_shared<PackedSound>(SoundFile::ReadWhole(loop)), .loop = true}});
  streamed.SetVoices({{.id = 1, .clip = loop, .loop = true}});
  constexpr int64_t kBlockFrames = 999;
  std::vector<float> expected(2 * kBlockFrames);
  std::vector<float> heard(expected.size());
  for (int64_t block = 0; block * kBlockFrames < 3 * loop.Frames(); ++block) {
    inMemory.Mix(expected);
    streamed.Mix(heard);
    ASSERT_EQ(heard, expected) << "block " << block;
  }
}

// A tenth of a second at half of full scale.
std::shared_ptr<PackedSound> SteadyLevel() {
  return std::make_shared<PackedSound>(Pcm{1, Mixer::kRate, std::vector<int16_t>(Mixer::kRate / 10, INT16_MAX / 2)});
}

// The mix is heard a little late: a block's first frames are what came before it.
constexpr size_t kFirstHeard = 2 * Mixer::kLookAhead;

std::vector<float> MixTwoTenths(Mixer& mixer) {
  std::vector<float> out(2 * Mixer::kRate / 5);
  mixer.Mix(out);
  return out;
}

TEST(MixerTest, AVoiceEndsOnceOrLoopsAndFadesWhenDropped) {
  Mixer mixer;
  const Mixer::Voice once = {.id = 1, .sound = SteadyLevel(), .right = 0};
  const Mixer::Voice looped = {.id = 2, .sound = SteadyLevel(), .left = 0, .loop = true};
  mixer.SetVoices({once, looped});
  EXPECT_NEAR(MixTwoTenths(mixer)[kFirstHeard], 0.5f, 1e-3f);
  mixer.SetVoices({once, looped});
  std::vector<float> out = MixTwoTenths(mixer);
  EXPECT_EQ(out[0], 0);
  EXPECT_NEAR(out.back(), 0.5f, 1e-3f);
  mixer.SetVoices({});
  out = MixTwoTenths(mixer);
  EXPECT_NEAR(out[1], 0.5f, 1e-2f);
  EXPECT_EQ(out.back(), 0);
}

// Their waves are alike, so two copies would peak twice as high as one: they add up as two different sounds would.
TEST(MixerTest, CopiesOfOneSoundThatStartTogetherAreHeardAsSeparateSounds) {
  Mixer mixer;
  const std::shared_ptr<PackedSound> sound = SteadyLevel();
  const Mixer::Voice copy = {.id = 1, .sound = sound, .left = 0.5f, .right = 0, .loop = true};
  const Mixer::Voice other = {.id = 3, .sound = SteadyLevel(), .left = 0, .right = 0.5f};
  const Mixer::Voice alike = {.id = 4, .sound = SteadyLevel(), .left = 0, .right = 0.5f};
  auto second = copy;
  second.id = 2;
  mixer.SetVoices({copy, second, other, alike});
  std::vector<float> out = MixTwoTenths(mixer);
  EXPECT_NEAR(out[kFirstHeard], 0.25f * std::sqrt(2.f), 1e-3f);
  EXPECT_NEAR(out[kFirstHeard + 1], 0.5f, 1e-3f);
  auto later = copy;
  later.id = 5;
  mixer.SetVoices({copy, second, later});
  out = MixTwoTenths(mixer);
  EXPECT_NEAR(out[kFirstHeard], 0.25f * (std::sqrt(2.f) + 1), 1e-3f);
}

// Two runners caught at once cry out in two variants of one cry: the second adds only what a copy would.
TEST(MixerTest, VariantsOfOneSoundThatStartTogetherShareAsCopiesDo) {
  const Engine engine{{.assetDirs = {kBakedAssetsDir}}};
  const std::vector<AudioClip> cries = AudioClip::Variants("Helpme");
  ASSERT_GE(cries.size(), 2u);
  EXPECT_TRUE(cries[1].IsVariantOf(cries[0]));
  EXPECT_FALSE(cries[0].IsVariantOf(AudioClip::Named("BodyHitExpressions")));
  const Mixer::Voice first = {.id = 1, .clip = cries[0], .right = 0};
  const Mixer::Voice second = {.id = 2, .clip = cries[1], .left = 0};
  Mixer alone;
  Mixer together;
  alone.SetVoices({second});
  together.SetVoices({first, second});
  const std::vector<float> heardAlone = MixTwoTenths(alone);
  const std::vector<float> heardTogether = MixTwoTenths(together);
  const float share = std::sqrt(2.f) - 1;
  for (size_t i = kFirstHeard + 1; i < heardAlone.size(); i += 2) {
    ASSERT_NEAR(heardTogether[i], heardAlone[i] * share, 1e-4f) << "frame " << i / 2;
  }
}

// A pile passes the ceiling on its own: the limiter, knowing it ahead, is down when it comes, with no overshoot.
TEST(MixerTest, APileOfVoicesIsHeldUnderTheCeilingSmoothly) {
  Mixer mixer;
  std::vector<Mixer::Voice> pile;
  for (uint64_t id = 1; id <= 8; ++id) pile.push_back({.id = id, .sound = SteadyLevel()});
  mixer.SetVoices(pile);
  const std::vector<float> out = MixTwoTenths(mixer);
  const auto heard = std::span(out).subspan(kFirstHeard, Mixer::kRate / 10);
  EXPECT_NEAR(std::ranges::min(heard), Mixer::kCeiling, 1e-3f);
  EXPECT_LE(std::ranges::max(heard), Mixer::kCeiling);
  EXPECT_GT(mixer.FramesLimited(), 0);
}

// The music's gain on every frame mixed.
struct GainWatch {
  explicit GainWatch(Mixer& mixer) {
    mixer.SetListener(
        [this](const MixedBlock& block) { gains.insert(gains.end(), block.musicGain.begin(), block.musicGain.end()); });
  }
  float Lowest() const { return std::ranges::min(gains); }
  float At(float seconds) const { return gains.at(static_cast<size_t>(seconds * Mixer::kRate)); }
  float BiggestStep() const {
    float biggest = 0;
    for (size_t i = 1; i < gains.size(); ++i) biggest = std::max(biggest, std::abs(gains[i] - gains[i - 1]));
    return biggest;
  }

  std::vector<float> gains;
};

const Mixer::Voice kQuietTune = {
    .id = 1, .sound = SteadyLevel(), .left = 0.4f, .right = 0.4f, .loop = true, .music = true};

// A find steps the music back at once, holds it there for a short-term window and brings it forward without a jump;
// a footstep, which doesn't stand out and leaves room beside the tune, doesn't move it at all.
TEST(MixerTest, TheMusicStepsBackForAnEffectThatStandsOutAndForNoOther) {
  const float back = std::pow(10.f, Mixer::kStepBackDecibels / 20);
  Mixer mixer;
  const GainWatch watch(mixer);
  mixer.SetVoices({kQuietTune, {.id = 2, .sound = SteadyLevel(), .left = 0.6f, .right = 0.6f}});
  for (int block = 0; block < 5; ++block) MixTwoTenths(mixer);
  EXPECT_EQ(watch.Lowest(), 1);

  mixer.SetVoices({kQuietTune, {.id = 3, .sound = SteadyLevel(), .left = 0.6f, .right = 0.6f, .standsOut = true}});
  for (int block = 0; block < 25; ++block) MixTwoTenths(mixer);
  EXPECT_NEAR(watch.At(1.1f), back, 1e-3f);
  EXPECT_NEAR(watch.At(1 + Mixer::kStepBackSeconds - 0.05f), back, 1e-3f);
  EXPECT_GT(watch.At(1 + Mixer::kStepBackSeconds + 0.3f), back + 0.05f);
  EXPECT_EQ(watch.gains.back(), 1);
  EXPECT_LT(watch.BiggestStep(), 1e-3f);
  EXPECT_EQ(mixer.FramesLimited(), 0);
}

// Where an effect's peak and the tune's would pass the ceiling together, the music yields and the effect is heard
// whole; once it ends the music comes back smoothly.
TEST(MixerTest, TheLimiterTurnsTheMusicDownBeforeTheEffects) {
  Mixer mixer;
  const GainWatch watch(mixer);
  Mixer::Voice tune = kQuietTune;
  tune.left = tune.right = 1.2f;
  mixer.SetVoices({tune, {.id = 2, .sound = SteadyLevel(), .left = 1.3f, .right = 1.3f}});
  const std::vector<float> out = MixTwoTenths(mixer);
  EXPECT_LE(std::ranges::max(out), Mixer::kCeiling);
  EXPECT_EQ(mixer.FramesLimited(), 0);
  EXPECT_NEAR(watch.Lowest(), (Mixer::kCeiling - 0.65f) / 0.6f, 0.01f);
  for (int block = 0; block < 8; ++block) MixTwoTenths(mixer);
  EXPECT_NEAR(watch.gains.back(), 1, 0.01f);
  EXPECT_LT(watch.BiggestStep(), 0.02f);
}

}  // namespace
