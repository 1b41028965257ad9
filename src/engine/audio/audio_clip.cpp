/*
 * Reads the baker's lists into a catalogue and finds clips in it by name, by variant or by recipe
 * file. A clip holds only a shared pointer to its catalogue entry, so copies compare equal and see
 * the same samples. Once the catalogue is built, its entries change only in their samples. Every
 * lookup goes through Named, which also records the clip for AllNamed.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/audio/packed_sound.h"
#include "engine/base/failure.h"
#include "engine/scene/per_run.h"

namespace {

constexpr std::string_view kFolder = "sounds";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

struct AudioClip::File {
  std::string name;
  std::string recipeFile;
  std::string path;
  int64_t frames = 0;
  int64_t lead = 0;
  bool standsOut = false;
  // The first of its variants: itself, or "<name>" for "<name>.2".
  const File* first = this;
  // Atomic because one thread may store while another loads. A reader's own pointer keeps the
  // samples alive after they are replaced here.
  std::atomic<std::shared_ptr<const PackedSound>> samples;
};

// The clips that the baker wrote, at the mixer's rate, from the lists beside them: a line for each, with its file,
// frames, channels, frames of lead-in and whether it stands out (1) or not (0).
struct AudioClip::Catalogue {
  Catalogue() {
    for (const std::string& list : Assets::List(kFolder, ".list")) {
      std::istringstream lines(Assets::Read(list));
      for (std::string file; lines >> file;) {
        int64_t frames = 0;
        int channels = 0;
        int64_t lead = 0;
        int standsOut = 0;
        // Reading skips line ends, so a line that is a value short takes the next line's file name
        // for a number, and fails here.
        if (!(lines >> frames >> channels >> lead >> standsOut) || !file.ends_with(".ogg")) {
          throw std::runtime_error(list + ": a line is not a file with its frames, channels, lead-in and standing");
        }
        const std::string name = file.substr(0, file.size() - 4);
        auto clip = std::make_shared<File>();
        clip->name = name;
        clip->recipeFile = std::filesystem::path(list).stem().string();
        clip->path = Assets::Locate(fmt::format("{}/{}", kFolder, file));
        clip->frames = frames;
        clip->lead = lead;
        clip->standsOut = standsOut != 0;
        // If a name is listed twice, the first entry stays.
        files.emplace(name, std::move(clip));
      }
    }
    // A second pass, since a variant may be listed before its first: "coin.2" splits at the last
    // dot, "2" is all digits, and it points to "coin" if that exists, else to itself.
    for (auto& [name, clip] : files) {
      const size_t dot = name.rfind('.');
      if (dot == std::string::npos || !std::ranges::all_of(name.substr(dot + 1), IsDigit)) continue;
      const auto first = files.find(std::string_view(name).substr(0, dot));
      if (first != files.end()) clip->first = first->second.get();
    }
  }

  std::map<std::string, std::shared_ptr<File>, std::less<>> files;
  std::map<std::string, AudioClip, std::less<>> named;
};

AudioClip AudioClip::Named(std::string_view name) {
  Catalogue& catalogue = PerRun<Catalogue>();
  // This adds an empty clip for a new name, so a failed lookup must erase it again, or AllNamed
  // would return it.
  AudioClip& clip = catalogue.named[std::string(name)];
  if (clip) return clip;
  const auto file = catalogue.files.find(name);
  if (file == catalogue.files.end()) {
    Failures::Report(fmt::format("a sound: none is named {}", name));
    catalogue.named.erase(std::string(name));
    return {};
  }
  clip.file_ = file->second;
  return clip;
}

std::vector<AudioClip> AudioClip::Variants(std::string_view name) {
  std::vector<AudioClip> variants;
  for (AudioClip clip = Named(name); clip;) {
    variants.push_back(clip);
    // With one clip held, the next is ".2". The first gap ends the search, and checking the files
    // beforehand keeps that end from being reported as a failure.
    const std::string next = fmt::format("{}.{}", name, variants.size() + 1);
    clip = PerRun<Catalogue>().files.contains(next) ? Named(next) : AudioClip();
  }
  return variants;
}

std::vector<AudioClip> AudioClip::FromRecipeFile(std::string_view file) {
  std::vector<AudioClip> clips;
  for (const auto& [name, baked] : PerRun<Catalogue>().files) {
    if (baked->recipeFile == file) clips.push_back(Named(name));
  }
  return clips;
}

std::vector<AudioClip> AudioClip::AllNamed() {
  std::vector<AudioClip> clips;
  for (const auto& [name, clip] : PerRun<Catalogue>().named) clips.push_back(clip);
  return clips;
}

std::string AudioClip::Name() const { return file_ ? file_->name : ""; }
std::string AudioClip::Path() const { return file_ ? file_->path : ""; }
int64_t AudioClip::LeadIn() const { return file_ ? file_->lead : 0; }
int64_t AudioClip::Frames() const { return file_ ? file_->frames : 0; }
bool AudioClip::StandsOut() const { return file_ && file_->standsOut; }
// Two empty clips are equal, yet not variants of each other.
bool AudioClip::IsVariantOf(const AudioClip& other) const {
  return file_ && other.file_ && file_->first == other.file_->first;
}

// 22050 frames at 44100 a second give 0.5, short enough to be held in memory.
float AudioClip::Length() const { return static_cast<float>(Frames()) / static_cast<float>(Mixer::kRate); }

std::shared_ptr<const PackedSound> AudioClip::Samples() const { return file_ ? file_->samples.load() : nullptr; }

void AudioClip::SetSamples(std::shared_ptr<const PackedSound> sound) const {
  if (file_) file_->samples.store(std::move(sound));
}
