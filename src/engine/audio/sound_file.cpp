/*
 * Decodes a clip through vorbisfile, starting lead_ frames into the file and stopping after
 * frames_. The constructor opens the file and stores the run-on, which leaves the decoder past the
 * clip's end, so it rewinds before the first Read. Read decodes straight into the caller's block,
 * then Blend mixes the run-on into the clip's first frames. The decoder's position and read_
 * advance together, and Rewind resets both.
 */
#include "engine/audio/sound_file.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

struct SoundFile::Decoder {
  OggVorbis_File file;
};

SoundFile::SoundFile(const AudioClip& clip)
    : path_(clip.Path()), lead_(clip.LeadIn()), frames_(clip.Frames()), decoder_(std::make_unique<Decoder>()) {
  if (ov_fopen(path_.c_str(), &decoder_->file) != 0) throw std::runtime_error(path_ + ": not a sound that can be read");
  const vorbis_info* info = ov_info(&decoder_->file, -1);
  channels_ = info->channels;
  rate_ = static_cast<int>(info->rate);
  if (channels_ < 1 || channels_ > 2) {
    ov_clear(&decoder_->file);
    throw std::runtime_error(path_ + ": has " + std::to_string(channels_) + " channels, not one or two");
  }
  // A constructor that throws never reaches the destructor, so the open decoder is cleared here.
  try {
    ReadRunOn();
    Rewind();
  } catch (...) {
    ov_clear(&decoder_->file);
    throw;
  }
}

SoundFile::~SoundFile() { ov_clear(&decoder_->file); }

size_t SoundFile::Read(std::span<int16_t> out) {
  const auto left = static_cast<size_t>(std::max<int64_t>(frames_ - read_, 0));
  // Dividing before multiplying drops a partial frame: room for 5 stereo samples asks for 2
  // frames, 4 samples.
  const size_t frames = Decode(out.first(std::min(out.size() / channels_, left) * channels_));
  // Blend takes the block's first frame to be frame read_ of the clip, so read_ moves only
  // afterwards.
  Blend(out, frames);
  read_ += static_cast<int64_t>(frames);
  return frames;
}

size_t SoundFile::Decode(std::span<int16_t> out) {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  constexpr int kTwoBytes = 2;
  constexpr int kSigned = 1;
  const size_t wanted = out.size() * sizeof(int16_t);
  auto* bytes = reinterpret_cast<char*>(out.data());
  size_t done = 0;
  while (done < wanted) {
    int section = 0;
    const long got = ov_read(&decoder_->file, bytes + done, static_cast<int>(wanted - done), kBigEndian, kTwoBytes,
                             kSigned, &section);
    if (got == 0) break;
    // A damaged page costs a moment of sound, not the rest of the clip.
    if (got == OV_HOLE) continue;
    if (got < 0) throw std::runtime_error(path_ + ": damaged");
    done += static_cast<size_t>(got);
  }
  return done / (sizeof(int16_t) * channels_);
}

void SoundFile::ReadRunOn() {
  if (lead_ == 0) return;
  if (ov_pcm_seek(&decoder_->file, lead_ + frames_) != 0) throw std::runtime_error(path_ + ": ends before its loop");
  runOn_.resize(static_cast<size_t>(lead_) * channels_);
  // A file that ends early leaves a shorter run-on, and Blend fades over the frames there are.
  runOn_.resize(Decode(runOn_) * channels_);
}

void SoundFile::Blend(std::span<int16_t> out, size_t frames) const {
  const auto blended = static_cast<int64_t>(runOn_.size()) / channels_;
  for (int64_t frame = read_; frame < std::min(blended, read_ + static_cast<int64_t>(frames)); ++frame) {
    // With 4 blended frames the clip's own share is 0, 0.25, 0.5, 0.75; from frame 4 on it is
    // heard alone.
    const float start = static_cast<float>(frame) / static_cast<float>(blended);
    for (int side = 0; side < channels_; ++side) {
      int16_t& sample = out[static_cast<size_t>((frame - read_) * channels_ + side)];
      sample = static_cast<int16_t>(std::lround(runOn_[frame * channels_ + side] * (1 - start) + sample * start));
    }
  }
}

void SoundFile::Rewind() {
  if (ov_pcm_seek(&decoder_->file, lead_) != 0) throw std::runtime_error(path_ + ": can't go back to its start");
  read_ = 0;
}

Pcm SoundFile::ReadWhole(const AudioClip& clip) {
  SoundFile file(clip);
  Pcm pcm{file.Channels(), file.Rate(), std::vector<int16_t>(static_cast<size_t>(clip.Frames()) * file.Channels())};
  pcm.samples.resize(file.Read(pcm.samples) * file.Channels());
  return pcm;
}
