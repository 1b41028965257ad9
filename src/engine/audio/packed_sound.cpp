#include "engine/audio/packed_sound.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {

// A difference of two 16-bit samples from a line through them fits in 18 bits once its sign is folded in.
constexpr int kDifferenceBits = 18;
constexpr int kParameterBits = 5;
constexpr int kLargestParameter = kDifferenceBits - 1;
// A difference that would take this many ones or more, a burst such as a click, is written whole after them instead.
constexpr uint32_t kEscape = 32;

int32_t Predicted(int32_t last, int32_t beforeLast) { return 2 * last - beforeLast; }

// 0, -1, 1, -2, 2... as 0, 1, 2, 3, 4...
uint32_t Folded(int32_t difference) {
  return difference >= 0 ? 2 * static_cast<uint32_t>(difference) : 2 * static_cast<uint32_t>(-difference) - 1;
}

int32_t Unfolded(uint32_t folded) {
  return (folded & 1) != 0 ? -static_cast<int32_t>((folded + 1) / 2) : static_cast<int32_t>(folded / 2);
}

size_t CodeLength(uint32_t folded, int parameter) {
  const uint32_t ones = folded >> parameter;
  return ones < kEscape ? ones + 1 + static_cast<size_t>(parameter) : kEscape + kDifferenceBits;
}

struct Choice {
  int parameter = 0;
  size_t bits = SIZE_MAX;
};

// The parameter that codes the run in the fewest bits.
Choice BestParameter(std::span<const uint32_t> run) {
  Choice best;
  for (int parameter = 0; parameter <= kLargestParameter; ++parameter) {
    size_t bits = kParameterBits;
    for (const uint32_t folded : run) bits += CodeLength(folded, parameter);
    if (bits < best.bits) best = {parameter, bits};
  }
  return best;
}

// Hands each run of the sound's samples to `code`, as differences from the line through the two before on the channel.
void ForEachRun(const Pcm& pcm, const std::function<void(std::span<const uint32_t>)>& code) {
  std::array<int32_t, 2> last{}, beforeLast{};
  std::array<uint32_t, PackedSound::kRun> run{};
  for (size_t start = 0; start < pcm.samples.size(); start += run.size()) {
    const size_t length = std::min(run.size(), pcm.samples.size() - start);
    for (size_t i = 0; i < length; ++i) {
      const int16_t sample = pcm.samples[start + i];
      const size_t channel = (start + i) % pcm.channels;
      run[i] = Folded(sample - Predicted(last[channel], beforeLast[channel]));
      beforeLast[channel] = std::exchange(last[channel], sample);
    }
    code(std::span(run.data(), length));
  }
}

// Writes from the most significant bit of each word down.
class BitWriter {
 public:
  // With room for that many bits and a word to spare, so that a reader can always look a whole word ahead.
  explicit BitWriter(size_t bits) { words_.reserve((bits + kWordBits - 1) / kWordBits + 1); }

  // `value` has no bits set above the lowest `count`, at most 32.
  void Put(uint64_t value, int count) {
    if (free_ == 0) {
      words_.push_back(0);
      free_ = kWordBits;
    }
    if (count <= free_) {
      words_.back() |= value << (free_ - count);
      free_ -= count;
      return;
    }
    const int rest = count - free_;
    words_.back() |= value >> rest;
    words_.push_back(value << (kWordBits - rest));
    free_ = kWordBits - rest;
  }

  void PutCode(uint32_t folded, int parameter) {
    const uint32_t ones = folded >> parameter;
    if (ones >= kEscape) {
      Put((uint64_t{1} << kEscape) - 1, kEscape);
      Put(folded, kDifferenceBits);
      return;
    }
    Put(((uint64_t{1} << ones) - 1) << 1, static_cast<int>(ones) + 1);
    if (parameter > 0) Put(folded & ((1u << parameter) - 1), parameter);
  }

  std::vector<uint64_t> Finish() {
    words_.push_back(0);
    return std::move(words_);
  }

 private:
  static constexpr int kWordBits = 64;

  std::vector<uint64_t> words_;
  int free_ = 0;
};

}  // namespace

PackedSound::PackedSound(const Pcm& pcm)
    : channels_(pcm.channels), rate_(pcm.rate), frames_(static_cast<int64_t>(pcm.samples.size()) / pcm.channels) {
  if (channels_ < 1 || channels_ > 2) throw std::invalid_argument("a packed sound has one or two channels");
  // Measured first, so that the words are taken once, at their size: effects come and go with scenes, and words that
  // grew would leave gaps behind.
  size_t length = 0;
  ForEachRun(pcm, [&](std::span<const uint32_t> run) { length += BestParameter(run).bits; });
  BitWriter bits(length);
  ForEachRun(pcm, [&](std::span<const uint32_t> run) {
    const int parameter = BestParameter(run).parameter;
    bits.Put(static_cast<uint64_t>(parameter), kParameterBits);
    for (const uint32_t code : run) bits.PutCode(code, parameter);
  });
  words_ = bits.Finish();
}

PackedSound::Reader::Reader(std::shared_ptr<const PackedSound> sound) : sound_(std::move(sound)) {}

size_t PackedSound::Reader::Read(std::span<int16_t> out) {
  const int channels = sound_->channels_;
  const auto frames = static_cast<size_t>(std::min<int64_t>(out.size() / channels, sound_->frames_ - framesRead_));
  for (size_t i = 0; i < frames * channels; ++i) out[i] = Next(static_cast<int>(i % channels));
  framesRead_ += static_cast<int64_t>(frames);
  return frames;
}

void PackedSound::Reader::Rewind() {
  bit_ = 0;
  framesRead_ = 0;
  runLeft_ = 0;
  last_ = beforeLast_ = {};
}

int16_t PackedSound::Reader::Next(int channel) {
  if (runLeft_ == 0) {
    parameter_ = static_cast<int>(Take(kParameterBits));
    runLeft_ = kRun;
  }
  --runLeft_;
  const uint64_t ahead = Ahead();
  const auto ones = static_cast<uint32_t>(std::countl_one(ahead));
  uint32_t folded = 0;
  if (ones >= kEscape) {
    bit_ += kEscape;
    folded = Take(kDifferenceBits);
  } else {
    const uint64_t low = parameter_ > 0 ? (ahead << (ones + 1)) >> (64 - parameter_) : 0;
    folded = (ones << parameter_) | static_cast<uint32_t>(low);
    bit_ += ones + 1 + parameter_;
  }
  const int32_t sample = Predicted(last_[channel], beforeLast_[channel]) + Unfolded(folded);
  beforeLast_[channel] = std::exchange(last_[channel], sample);
  return static_cast<int16_t>(sample);
}

// The next 64 bits, from the one at `bit_`.
uint64_t PackedSound::Reader::Ahead() const {
  const std::vector<uint64_t>& words = sound_->words_;
  const size_t word = bit_ / 64;
  const auto offset = static_cast<int>(bit_ % 64);
  const uint64_t high = words[word] << offset;
  return offset == 0 ? high : high | (words[word + 1] >> (64 - offset));
}

uint32_t PackedSound::Reader::Take(int bits) {
  const auto value = static_cast<uint32_t>(Ahead() >> (64 - bits));
  bit_ += static_cast<size_t>(bits);
  return value;
}
