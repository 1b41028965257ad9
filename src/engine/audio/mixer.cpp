#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/base/math.h"

namespace {

// Per sample: a gain glides over its whole range in 10 ms, and the limiter lets go in about 0.2 s.
constexpr float kGlide = 1 / (0.01f * Mixer::kRate);
constexpr float kLimiterRecovery = 1 / (0.2f * Mixer::kRate);
constexpr float kCeiling = 0.97f;

}  // namespace

void Mixer::SetVoices(std::vector<Voice> voices) {
  const std::lock_guard lock(mutex_);
  for (Channel& channel : channels_) channel.dropped = true;
  for (Voice& voice : voices) {
    const auto known = std::ranges::find(channels_, voice.id, [](const Channel& channel) { return channel.voice.id; });
    if (known == channels_.end()) {
      channels_.push_back({.voice = voice, .left = voice.left, .right = voice.right});
    } else {
      known->voice = std::move(voice);
      known->dropped = false;
    }
  }
  std::erase_if(channels_, [](const Channel& channel) { return channel.dropped && channel.left + channel.right == 0; });
}

void Mixer::Mix(std::span<float> out) {
  std::ranges::fill(out, 0.f);
  const std::lock_guard lock(mutex_);
  for (Channel& channel : channels_) Add(channel, out);
  Limit(out);
}

void Mixer::Add(Channel& channel, std::span<float> out) {
  const Voice& voice = channel.voice;
  const Pcm& pcm = *voice.pcm;
  const size_t frames = pcm.samples.size() / pcm.channels;
  const double step = double{std::max(voice.pitch, 0.f)} * pcm.rate / kRate;
  const bool stopping = channel.dropped || voice.paused;
  for (size_t i = 0; i + 1 < out.size(); i += 2, channel.position += step) {
    if (channel.position >= static_cast<double>(frames)) {
      if (!voice.loop) {
        channel.left = channel.right = 0;
        return;
      }
      channel.position = std::fmod(channel.position, frames);
    }
    channel.left = MoveTowards(channel.left, stopping ? 0 : voice.left, kGlide);
    channel.right = MoveTowards(channel.right, stopping ? 0 : voice.right, kGlide);
    if (stopping && channel.left + channel.right == 0) return;

    const auto frame = static_cast<size_t>(channel.position);
    const size_t next = frame + 1 < frames ? frame + 1 : 0;
    const auto sample = [&](int side) {
      return Lerp<float>(pcm.samples[frame * pcm.channels + side], pcm.samples[next * pcm.channels + side],
                         static_cast<float>(channel.position - static_cast<double>(frame))) /
             INT16_MAX;
    };
    out[i] += sample(0) * channel.left;
    out[i + 1] += sample(pcm.channels - 1) * channel.right;
  }
}

void Mixer::Limit(std::span<float> out) {
  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    limiterGain_ += (1 - limiterGain_) * kLimiterRecovery;
    const float peak = std::max(std::abs(out[i]), std::abs(out[i + 1]));
    if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
    out[i] *= limiterGain_;
    out[i + 1] *= limiterGain_;
  }
}
