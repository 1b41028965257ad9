#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/sound_file.h"
#include "engine/base/math.h"

namespace {

// Per sample: a gain glides over its whole range in 10 ms.
constexpr float kGlide = 1 / (0.01f * Mixer::kRate);
// An effect stands out over the music once it is heard at half its volume or more. The music steps back within a few
// hundredths of a second, masked by the effect's start, and comes forward again over a second, evenly in decibels:
// heard as a mix that makes way, not as a pump.
constexpr float kStandingOut = 0.5f;
constexpr float kStepBackAttack = -Mixer::kStepBackDecibels / (0.04f * Mixer::kRate);
constexpr float kStepBackRelease = -Mixer::kStepBackDecibels / (1.f * Mixer::kRate);
// The limiter turns the music down by as much as an effect's peak needs, 20 dB at most, and lets it come back over a
// tenth of a second: under a peak it is heard only as the peak. It turns the whole mix down, which is heard, only for
// the peaks of a pile of effects, and lets go of them at once, over 25 ms, as a limiter that looks ahead can without
// overshooting: held longer, the pile would be heard ducking.
constexpr float kDeepestMusicLimit = 0.1f;
constexpr float kMusicLimitRelease = 1 / (0.1f * Mixer::kRate);
constexpr float kLimitRelease = 1 / (0.025f * Mixer::kRate);
// The limiter counts as acting while it holds the sound down by a tenth of a decibel or more.
constexpr float kActing = 0.9886f;
// How much of a file is decoded at a time.
constexpr size_t kReadFrames = 4096;
// Copies of one sound that start within this many seconds of each other count as starting together.
constexpr double kTogether = 0.05;

}  // namespace

struct Mixer::Channel {
  Voice voice;
  int channels = 1;
  int rate = kRate;
  int64_t frames = 0;
  // In frames from the start, counting on past the end of a loop.
  double position = 0;
  // The gains reached so far.
  float left = 0;
  float right = 0;
  // Less than 1 for a further copy of a sound that started together with others.
  float share = 1;
  // The mixer's count of frames when it began.
  int64_t begun = 0;
  bool dropped = false;
  bool ended = false;
  // Its packed samples or its file, and the frames read from them that are still to come, the first being
  // `windowStart`.
  std::unique_ptr<SampleStream> stream;
  std::vector<int16_t> window;
  int64_t windowStart = 0;

  // Heard loud enough for the music to step back for it.
  bool StandsOut() const {
    return voice.standsOut && !dropped && !voice.paused && std::max(voice.left, voice.right) >= kStandingOut;
  }

  bool IsSameSound(const Voice& other) const {
    return voice.clip ? voice.clip.IsVariantOf(other.clip) : voice.sound == other.sound;
  }

  int16_t Sample(int64_t frame, int side) const {
    const int64_t at = frame - windowStart;
    return at >= 0 && (at + 1) * channels <= static_cast<int64_t>(window.size()) ? window[at * channels + side] : 0;
  }

  // Makes sure that the window holds every frame up to `last`, as far as the file goes.
  void Decode(int64_t last) {
    const auto first = static_cast<int64_t>(position);
    const int64_t consumed = std::clamp<int64_t>(first - windowStart, 0, std::ssize(window) / channels);
    window.erase(window.begin(), window.begin() + consumed * channels);
    windowStart += consumed;
    bool rewound = false;
    while (windowStart + std::ssize(window) / channels <= last) {
      const size_t held = window.size();
      window.resize(held + kReadFrames * channels);
      const size_t got = stream->Read(std::span(window).subspan(held));
      window.resize(held + got * channels);
      if (got > 0) {
        rewound = false;
        continue;
      }
      // An empty file would rewind for ever.
      if (!voice.loop || rewound) return;
      stream->Rewind();
      rewound = true;
    }
  }
};

Mixer::Mixer() : musicLimit_(kMusicLimitRelease), limit_(kLimitRelease) {}
Mixer::~Mixer() = default;

void Mixer::SetVoices(std::vector<Voice> voices) {
  std::vector<Voice> replaced;
  const std::lock_guard lock(mutex_);
  replaced = std::exchange(wanted_, std::move(voices));
  changed_ = true;
}

void Mixer::TakeVoices() {
  std::vector<Voice> voices;
  {
    const std::lock_guard lock(mutex_);
    if (!std::exchange(changed_, false)) return;
    voices = std::move(wanted_);
  }
  for (const auto& channel : channels_) channel->dropped = true;
  for (Voice& voice : voices) {
    const auto known = std::ranges::find(channels_, voice.id, [](const auto& channel) { return channel->voice.id; });
    if (known != channels_.end()) {
      (*known)->voice.left = voice.left;
      (*known)->voice.right = voice.right;
      (*known)->voice.pitch = voice.pitch;
      (*known)->voice.loop = voice.loop;
      (*known)->voice.paused = voice.paused;
      (*known)->dropped = false;
      continue;
    }
    auto channel = std::make_unique<Channel>();
    channel->share = ShareOfCopy(voice);
    channel->begun = framesMixed_;
    channel->left = voice.left;
    channel->right = voice.right;
    if (voice.sound) {
      channel->stream = std::make_unique<PackedSound::Reader>(voice.sound);
      channel->frames = voice.sound->Frames();
    } else {
      try {
        channel->stream = std::make_unique<SoundFile>(voice.clip);
      } catch (const std::exception&) {
        continue;  // The main thread doesn't wait on files, so it can't hear of this; the voice stays silent.
      }
      channel->frames = std::lround(voice.clip.Length() * kRate);
    }
    channel->channels = channel->stream->Channels();
    channel->rate = channel->stream->Rate();
    channel->voice = std::move(voice);
    if (channel->StandsOut()) {
      stepBackUntil_ = std::max(stepBackUntil_, framesMixed_ + static_cast<int64_t>(kStepBackSeconds * kRate));
    }
    channels_.push_back(std::move(channel));
  }
}

// Copies of one sound that start together have the same wave, so they would add up to a peak as many times as high.
// Each further copy adds only as much as makes them sound as loud together as that many different sounds would: n
// copies sum to the square root of n times one. Variants of one sound count as copies too: two runners' cries as the
// doll catches them both are one cry in the mix, and their onsets would otherwise pile into the limiter.
float Mixer::ShareOfCopy(const Voice& voice) const {
  const auto copies = static_cast<float>(std::ranges::count_if(channels_, [&](const auto& channel) {
    return framesMixed_ - channel->begun < kTogether * kRate && channel->IsSameSound(voice);
  }));
  return std::sqrt(copies + 1) - std::sqrt(copies);
}

void Mixer::Mix(std::span<float> out) {
  music_.assign(out.size(), 0.f);
  effects_.assign(out.size(), 0.f);
  musicGains_.resize(out.size() / 2);
  TakeVoices();
  for (const auto& channel : channels_) {
    try {
      Add(*channel, channel->voice.music ? music_ : effects_);
    } catch (const std::exception&) {
      channel->ended = true;  // A damaged file: the rest of the voice is silent.
      channel->stream.reset();
    }
  }
  std::erase_if(channels_, [](const auto& channel) {
    return channel->dropped && (channel->ended || channel->left + channel->right == 0);
  });
  StepBack(out.size() / 2);
  Limit(out);
  if (listener_) listener_({.mix = out, .music = music_, .effects = effects_, .musicGain = musicGains_});
}

void Mixer::Add(Channel& channel, std::span<float> group) {
  const Voice& voice = channel.voice;
  if (channel.ended) return;
  const double step = double{std::max(voice.pitch, 0.f)} * channel.rate / kRate;
  const bool stopping = channel.dropped || voice.paused;
  channel.Decode(static_cast<int64_t>(channel.position + step * static_cast<double>(group.size() / 2)) + 2);
  for (size_t i = 0; i + 1 < group.size(); i += 2, channel.position += step) {
    if (channel.position >= static_cast<double>(channel.frames) && !voice.loop) {
      channel.ended = true;
      channel.left = channel.right = 0;
      channel.stream.reset();
      return;
    }
    channel.left = MoveTowards(channel.left, stopping ? 0 : voice.left, kGlide);
    channel.right = MoveTowards(channel.right, stopping ? 0 : voice.right, kGlide);
    if (stopping && channel.left + channel.right == 0) return;

    const auto frame = static_cast<int64_t>(channel.position);
    const auto between = static_cast<float>(channel.position - static_cast<double>(frame));
    const auto sample = [&](int side) {
      return Lerp<float>(channel.Sample(frame, side), channel.Sample(frame + 1, side), between) / INT16_MAX;
    };
    group[i] += sample(0) * channel.left * channel.share;
    group[i + 1] += sample(channel.channels - 1) * channel.right * channel.share;
  }
}

// The music's gain on each frame of the block as it steps back: down while an effect that stands out sounds, and
// for kStepBackSeconds after it begins, and gradually forward again.
void Mixer::StepBack(size_t frames) {
  const auto end = framesMixed_ + static_cast<int64_t>(frames);
  for (const auto& channel : channels_) {
    if (channel->StandsOut() && !channel->ended) stepBackUntil_ = std::max(stepBackUntil_, end);
  }
  for (size_t i = 0; i < frames; ++i) {
    const bool back = framesMixed_ + static_cast<int64_t>(i) < stepBackUntil_;
    const float before = stepBack_;
    stepBack_ =
        back ? std::max(kStepBackDecibels, stepBack_ - kStepBackAttack) : std::min(0.f, stepBack_ + kStepBackRelease);
    musicGains_[i] = i > 0 && stepBack_ == before ? musicGains_[i - 1] : std::pow(10.f, stepBack_ / 20);
  }
}

// Each frame comes in, and the one kLookAhead frames older is heard. What the newest needs is known before the
// limiter must hold it: where the two groups together pass the ceiling, the music yields first, as far as the
// effects' peak needs, and the whole mix only where that isn't enough.
void Mixer::Limit(std::span<float> out) {
  int64_t limited = 0;
  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    const float stepBack = musicGains_[i / 2];
    float musicNeeds = 1;
    float mixNeeds = 1;
    for (size_t side = 0; side < 2; ++side) {
      const float music = music_[i + side] * stepBack;
      const float effects = effects_[i + side];
      if (std::abs(music + effects) <= kCeiling) continue;
      const float yielded = std::clamp((kCeiling - std::abs(effects)) / std::abs(music), kDeepestMusicLimit, 1.f);
      musicNeeds = std::min(musicNeeds, yielded);
      mixNeeds = std::min(mixNeeds, kCeiling / std::max(kCeiling, std::abs(yielded * music + effects)));
    }
    const float musicLimit = musicLimit_.Next(musicNeeds);
    const float limit = limit_.Next(mixNeeds);
    limited += limit < kActing;
    std::swap(stepBackAhead_[ahead_], musicGains_[i / 2]);
    musicGains_[i / 2] *= musicLimit;
    for (size_t side = 0; side < 2; ++side) {
      std::swap(music_[i + side], musicAhead_[2 * ahead_ + side]);
      std::swap(effects_[i + side], effectsAhead_[2 * ahead_ + side]);
      music_[i + side] *= musicGains_[i / 2] * limit;
      effects_[i + side] *= limit;
      // What is left over the ceiling is rounding.
      out[i + side] = std::clamp(music_[i + side] + effects_[i + side], -kCeiling, kCeiling);
    }
    ahead_ = (ahead_ + 1) % kLookAhead;
  }
  framesMixed_ += static_cast<int64_t>(out.size() / 2);
  framesLimited_ += limited;
}
