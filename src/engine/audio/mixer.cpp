#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/sound_file.h"
#include "engine/base/math.h"

namespace {

// Per sample: a gain glides over its whole range in 10 ms, and the limiter lets go in about 0.2 s.
constexpr float kGlide = 1 / (0.01f * Mixer::kRate);
constexpr float kLimiterRecovery = 1 / (0.2f * Mixer::kRate);
// The loudest that a tune peaks, as the baker masters it: -3.5 dBTP. The music makes room for the effects' peaks
// beside it.
constexpr float kTunePeak = 0.668f;
// Per sample: the music's gain falls to make room within about a millisecond, well inside the look-ahead, so the
// effect's first peak finds it down. After the effects' peaks fall, over a tenth of a second, it comes back over a
// third of one, slowly enough not to be heard pumping with every step and chime.
constexpr float kDuckAttack = 1 / (0.001f * Mixer::kRate);
constexpr float kDuckRelease = 1 / (0.3f * Mixer::kRate);
constexpr float kPeakFall = 1 - 1 / (0.1f * Mixer::kRate);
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

  bool IsSameSound(const Voice& other) const {
    return voice.clip ? voice.clip == other.clip : voice.sound == other.sound;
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

Mixer::Mixer() = default;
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
    channels_.push_back(std::move(channel));
  }
}

// Copies of one sound that start together have the same wave, so they would add up to a peak as many times as high.
// Each further copy adds only as much as makes them sound as loud together as that many different sounds would: n
// copies sum to the square root of n times one.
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
  MakeRoom(out);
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

// The music goes down by as much as the effects' recent peak needs beside the tune's loudest, to kDeepestDuck at
// most, and the two groups are summed, each heard kLookAhead frames after it came in, so the gain leads the effects.
void Mixer::MakeRoom(std::span<float> out) {
  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    effectsPeak_ = std::max({std::abs(effects_[i]), std::abs(effects_[i + 1]), effectsPeak_ * kPeakFall});
    const float room = std::clamp((kCeiling - effectsPeak_) / kTunePeak, kDeepestDuck, 1.f);
    musicGain_ += (room - musicGain_) * (room < musicGain_ ? kDuckAttack : kDuckRelease);
    for (size_t side = 0; side < 2; ++side) {
      std::swap(music_[i + side], musicAhead_[2 * ahead_ + side]);
      std::swap(effects_[i + side], effectsAhead_[2 * ahead_ + side]);
      music_[i + side] *= musicGain_;
      out[i + side] = music_[i + side] + effects_[i + side];
    }
    ahead_ = (ahead_ + 1) % kLookAhead;
    musicGains_[i / 2] = musicGain_;
  }
}

void Mixer::Limit(std::span<float> out) {
  int64_t limited = 0;
  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    limiterGain_ += (1 - limiterGain_) * kLimiterRecovery;
    const float peak = std::max(std::abs(out[i]), std::abs(out[i + 1]));
    if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
    limited += limiterGain_ < kActing;
    for (std::vector<float>* group : {&music_, &effects_}) {
      (*group)[i] *= limiterGain_;
      (*group)[i + 1] *= limiterGain_;
    }
    out[i] *= limiterGain_;
    out[i + 1] *= limiterGain_;
  }
  framesMixed_ += static_cast<int64_t>(out.size() / 2);
  framesLimited_ += limited;
}
