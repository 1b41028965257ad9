// Bakes one file of sound recipes into WAV clips. docs/sound.md describes the recipes.

#include <fstream>
#include <iostream>

#include "studio.h"

namespace {

namespace fs = std::filesystem;

// Removes what the last bake of these recipes wrote, so that a sound that was renamed or dropped doesn't linger.
void RemoveEarlierClips(const fs::path& list) {
  std::ifstream stream(list);
  for (std::string name; std::getline(stream, name);) fs::remove(list.parent_path() / name);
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
      const std::string name = recipe.head.name + (variant > 1 ? "." + std::to_string(variant) : "") + ".wav";
      WriteWav(list.parent_path() / name, clip);
      written += name + '\n';
    }
  }
  std::ofstream(list) << written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr
        << "usage: bake_sounds INSTRUMENTS RECIPES LIST\nWrites the clips beside LIST, and their names into it.\n";
    return 2;
  }
  try {
    Bake(argv[1], argv[2], fs::absolute(argv[3]));
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
