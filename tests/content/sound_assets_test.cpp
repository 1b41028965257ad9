/*
 * Decodes the shipped effects and tunes whole and measures the samples: how loud they peak, how
 * smoothly a loop's end runs into its start and how small they pack. The sweeps walk the name
 * enums, skip None and take in the variants of each name.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/packed_sound.h"
#include "engine/audio/sound_file.h"
#include "game/core/audio/audio_names.h"
#include "support/engine_test.h"

namespace {

using SoundAssetsTest = EngineTest;

// As a share of full scale.
float Peak(const Pcm& pcm) {
  // Needs at least one sample, as minmax of an empty range is undefined. Negating promotes to int,
  // so a low of -32768 becomes 32768 without overflowing.
  const auto [low, high] = std::ranges::minmax(pcm.samples);
  return static_cast<float>(std::max<int>(-low, high)) / INT16_MAX;
}

// A click is a sudden bend in the wave, so where a loop's end meets its start it must bend no more than just before.
void ExpectNoSeam(const AudioClip& clip) {
  constexpr int kFramesBefore = 2000;
  const Pcm pcm = SoundFile::ReadWhole(clip);
  const int count = static_cast<int>(pcm.samples.size());
  // Channels are interleaved, so a neighbour in time is pcm.channels away; the modulo wraps the
  // last frame to the first. 10, 20, 30 bends by 30 - 40 + 10 = 0, but 10, 20, 0 by 30.
  const auto bend = [&](int i) {
    return std::abs(pcm.samples[(i + pcm.channels) % count] - 2 * pcm.samples[i] + pcm.samples[i - pcm.channels]);
  };
  int usual = 0;
  // Leaves out the last frame, whose bend already crosses the seam. The clip must hold more than
  // kFramesBefore frames for the indices to stay in range.
  for (int i = count - kFramesBefore * pcm.channels; i < count - pcm.channels; ++i) usual = std::max(usual, bend(i));
  for (int i = count - pcm.channels; i < count; ++i) EXPECT_LE(bend(i), 2 * usual + 8) << clip.Name();
}

TEST_F(SoundAssetsTest, EveryEffectIsAudibleWithHeadroom) {
  for (eSoundName key : ValuesOf<eSoundName>()) {
    if (key == eSoundName::None) continue;
    for (const AudioClip& clip : AudioClip::Variants(NameOf(key))) {
      const float peak = Peak(SoundFile::ReadWhole(clip));
      EXPECT_TRUE(peak > 0.1f && peak < 0.75f) << clip.Name() << " peaks at " << peak;
    }
  }
  EXPECT_GT(AudioClip::Variants("CharacterFootStep").size(), 1u);
  ExpectNoSeam(AudioClip::Named("LaserBeam"));
}

// As the mixer reads it from memory.
TEST_F(SoundAssetsTest, EveryEffectIsHeldSampleForSampleInLessThanHalfTheRoom) {
  size_t room = 0, packedRoom = 0;
  for (eSoundName key : ValuesOf<eSoundName>()) {
    if (key == eSoundName::None) continue;
    for (const AudioClip& clip : AudioClip::Variants(NameOf(key))) {
      const Pcm pcm = SoundFile::ReadWhole(clip);
      const auto packed = std::make_shared<const PackedSound>(pcm);
      std::vector<int16_t> read(pcm.samples.size());
      PackedSound::Reader(packed).Read(read);
      EXPECT_EQ(read, pcm.samples) << clip.Name();
      room += pcm.samples.size() * sizeof(int16_t);
      packedRoom += packed->Size();
    }
  }
  EXPECT_LT(packedRoom, room / 2);
}

TEST_F(SoundAssetsTest, EveryTuneIsLongAndLoopsWithoutAClick) {
  for (eMusicName key : ValuesOf<eMusicName>()) {
    if (key == eMusicName::None) continue;
    for (const AudioClip& clip : AudioClip::Variants(NameOf(key))) {
      EXPECT_GE(clip.Length(), 90) << clip.Name();
      ExpectNoSeam(clip);
    }
  }
}

}  // namespace
