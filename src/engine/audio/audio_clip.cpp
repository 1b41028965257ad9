#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/assets.h"
#include "engine/base/failure.h"
#include "engine/scene/per_run.h"

namespace {

// The start of a WAV file as the baker writes it: no chunks but the format and the data.
struct WavHeader {
  char riff[4];
  uint32_t riffBytes;
  char waveFormat[8];
  uint32_t formatBytes;
  uint16_t encoding;
  uint16_t channels;
  uint32_t rate;
  uint32_t bytesPerSecond;
  uint16_t frameBytes;
  uint16_t bits;
  char data[4];
  uint32_t dataBytes;
};
static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);

std::string AssetOf(std::string_view name) { return fmt::format("sounds/{}.wav", name); }

WavHeader ReadHeader(const std::string& path) {
  WavHeader header{};
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
  const bool wav = std::string_view(header.waveFormat, 8) == "WAVEfmt " && std::string_view(header.data, 4) == "data";
  const bool pcm = header.encoding == 1 && header.bits == 16 && header.rate > 0;
  if (!wav || !pcm || header.channels < 1 || header.channels > 2) {
    throw std::runtime_error(path + ": the header is not that of a plain 16-bit WAV file");
  }
  if (header.dataBytes < 2u * header.channels || sizeof header + header.dataBytes > std::filesystem::file_size(path)) {
    throw std::runtime_error(path + ": the samples are cut short");
  }
  return header;
}

struct LoadedClips {
  std::map<std::string, AudioClip, std::less<>> byName;
};

}  // namespace

struct AudioClip::File {
  std::string name;
  std::string path;
  WavHeader header;
  std::shared_ptr<Pcm> pcm;
};

AudioClip AudioClip::Named(std::string_view name) {
  AudioClip& clip = PerRun<LoadedClips>().byName[std::string(name)];
  if (clip) return clip;
  Guarded("a sound", [&] {
    const std::string path = Assets::Locate(AssetOf(name));
    clip.file_ = std::make_shared<File>(File{std::string(name), path, ReadHeader(path)});
  });
  return clip;
}

std::vector<AudioClip> AudioClip::Variants(std::string_view name) {
  std::vector<AudioClip> variants;
  for (AudioClip clip = Named(name); clip;) {
    variants.push_back(clip);
    const std::string next = fmt::format("{}.{}", name, variants.size() + 1);
    clip = Assets::Exists(AssetOf(next)) ? Named(next) : AudioClip();
  }
  return variants;
}

std::string AudioClip::Name() const { return file_ ? file_->name : ""; }

float AudioClip::Length() const {
  if (!file_) return 0;
  const WavHeader& header = file_->header;
  return static_cast<float>(header.dataBytes / (sizeof(int16_t) * header.channels)) / static_cast<float>(header.rate);
}

std::shared_ptr<const Pcm> AudioClip::Samples() const {
  if (!file_) return nullptr;
  if (!file_->pcm) {
    const WavHeader& header = file_->header;
    std::vector<int16_t> samples(header.dataBytes / sizeof(int16_t));
    std::ifstream(file_->path, std::ios::binary)
        .seekg(sizeof header)
        .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
    file_->pcm = std::make_shared<Pcm>(Pcm{header.channels, static_cast<int>(header.rate), std::move(samples)});
  }
  return file_->pcm;
}
