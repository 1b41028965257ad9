// Bakes one file of sound recipes into Ogg Vorbis clips. docs/sound.md describes the recipes.

#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "studio.h"
#include "vorbis.h"

namespace {

namespace fs = std::filesystem;

// On the encoder's scale from 0 to 1: about 90 kbps for a stereo tune. docs/sound.md says why.
constexpr float kQuality = 0.3f;

// Removes what the last bake of these recipes wrote, so that a sound that was renamed or dropped doesn't linger.
void RemoveEarlierClips(const fs::path& list) {
  std::ifstream stream(list);
  for (std::string line; std::getline(stream, line);) fs::remove(list.parent_path() / line.substr(0, line.find(' ')));
  fs::remove(list);
}

void Bake(const fs::path& instruments, const fs::path& recipes, const fs::path& list) {
  const Studio studio(ReadRecipes(instruments));
  fs::create_directories(list.parent_path());
  RemoveEarlierClips(list);
  std::map<std::string, int> variants;
  std::string written;
  for (const Recipe& recipe : ReadRecipes(recipes)) {
    for (const Channels& clip : studio.Record(recipe)) {
      const int variant = ++variants[recipe.head.name];
      const std::string name = recipe.head.name + (variant > 1 ? "." + std::to_string(variant) : "") + ".ogg";
      const bool loop = recipe.head.kind == "tune" || recipe.head.Has("loop");
      const size_t lead = WriteVorbis(list.parent_path() / name, clip, kQuality, loop);
      // The engine learns every clip's length from here, without opening it.
      written += fmt::format("{} {} {} {} {:d}\n", name, clip.front().size(), clip.size(), lead, StandsOut(recipe));
    }
  }
  std::ofstream(list) << written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: bake_sounds INSTRUMENTS RECIPES LIST\n"
                 "Writes the clips beside LIST, and into it a line for each: its file, frames, channels, frames of\n"
                 "lead-in, which a loop's file holds before the clip starts, and 1 if the music steps back for it.\n";
    return 2;
  }
  try {
    Bake(argv[1], argv[2], fs::absolute(argv[3]));
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
