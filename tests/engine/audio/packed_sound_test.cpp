/*
 * Packs made-up waves and reads them back, checking that no sample changes and that a smooth wave
 * shrinks. It needs no engine or sound files.
 */
#include "engine/audio/packed_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

std::vector<int16_t> ReadAll(PackedSound::Reader& reader, int channels, size_t chunkFrames) {
  std::vector<int16_t> all;
  std::vector<int16_t> chunk(chunkFrames * channels);
  // A read of no frames ends the loop. The last chunk may be part filled, with samples of an
  // earlier read behind, so just the frames reported are copied.
  while (const size_t frames = reader.Read(chunk))
    all.insert(all.end(), chunk.begin(), chunk.begin() + frames * channels);
  return all;
}

// The function gets the index among interleaved samples, not the frame: in stereo, even indices
// are the first channel.
Pcm Wave(int channels, size_t frames, const std::function<int16_t(size_t)>& sample) {
  Pcm pcm{channels, 44100, std::vector<int16_t>(frames * channels)};
  for (size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = sample(i);
  return pcm;
}

// Every sample comes back as it went in, however it is read and however wild the sound: the loudest clicks take the
// longest codes.
TEST(PackedSoundTest, GivesBackEverySampleFromTheStartAndAgainAfterRewinding) {
  // A fixed seed repeats the same noise on every run.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> anySample(INT16_MIN, INT16_MAX);
  const auto sine = [](size_t i) { return static_cast<int16_t>(std::lround(12000 * std::sin(0.05 * double(i)))); };
  // The lengths try nothing, a single frame and both sides of a run's edge. The widest swings jump
  // by 65535 between neighbours, more than a signed 16-bit difference can hold.
  const std::vector<std::pair<const char*, Pcm>> cases = {
      {"empty", Wave(1, 0, sine)},
      {"one frame", Wave(1, 1, [](size_t) { return int16_t{INT16_MIN}; })},
      {"a run less one", Wave(1, PackedSound::kRun - 1, sine)},
      {"a run and one", Wave(1, PackedSound::kRun + 1, sine)},
      {"silence", Wave(1, 5000, [](size_t) { return int16_t{0}; })},
      {"a sine", Wave(1, 5000, sine)},
      {"the widest swings", Wave(1, 3000, [](size_t i) { return i % 2 ? INT16_MAX : int16_t{INT16_MIN}; })},
      {"noise", Wave(1, 5000, [&](size_t) { return static_cast<int16_t>(anySample(random)); })},
      {"stereo", Wave(2, 3001, [&](size_t i) { return i % 2 ? sine(i) : static_cast<int16_t>(anySample(random)); })},
  };
  for (const auto& [name, pcm] : cases) {
    SCOPED_TRACE(name);
    const auto packed = std::make_shared<const PackedSound>(pcm);
    EXPECT_EQ(packed->Frames() * pcm.channels, std::ssize(pcm.samples));
    PackedSound::Reader reader(packed);
    EXPECT_EQ(ReadAll(reader, pcm.channels, 777), pcm.samples);
    // The reader has run to its end by now. Another chunk size puts the breaks between reads in
    // other places.
    reader.Rewind();
    EXPECT_EQ(ReadAll(reader, pcm.channels, 4096), pcm.samples);
  }
}

TEST(PackedSoundTest, ASmoothSoundTakesLessThanHalfItsSamples) {
  const Pcm pcm = Wave(1, 44100, [](size_t i) {
    return static_cast<int16_t>(std::lround(9000 * std::sin(0.03 * double(i)) + 2000 * std::sin(0.11 * double(i))));
  });
  // Half of 44100 two-byte samples is 44100 bytes, so this asks for less than one byte a sample.
  EXPECT_LT(PackedSound(pcm).Size(), pcm.samples.size() * sizeof(int16_t) / 2);
}

}  // namespace
