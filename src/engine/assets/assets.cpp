/*
 * Finds assets by a path relative to the engine's asset folders. Find tries the folders in their
 * order and the first that has the file wins, so an earlier folder can replace single files of a
 * later one. Reading goes through that same search, while List merges what all the folders hold.
 */
#include "engine/assets/assets.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "engine/base/files.h"
#include "engine/scene/engine.h"

namespace fs = std::filesystem;

namespace Assets {
namespace {

const std::vector<std::string>& Roots() { return Engine::Current().Options().assetDirs; }

std::optional<fs::path> Find(std::string_view path) {
  for (const fs::path root : Roots()) {
    // With an error code, a path that can't be examined counts as absent, and the search goes on.
    if (std::error_code ignored; fs::is_regular_file(root / path, ignored)) return root / path;
  }
  return std::nullopt;
}

}  // namespace

bool Exists(std::string_view path) { return Find(path).has_value(); }

std::string Locate(std::string_view path) {
  if (const auto found = Find(path)) return *found;
  throw std::runtime_error(fmt::format("{}: no such asset", path));
}

std::string Read(std::string_view path) {
  if (auto bytes = ReadFile(Locate(path))) return std::move(*bytes);
  throw std::runtime_error(fmt::format("{}: can't be read", path));
}

Json ReadJson(std::string_view path) {
  try {
    return Json::Parse(Read(path));
  } catch (const JsonError& error) {
    // The parser sees only text, so the path is added here.
    throw JsonError(fmt::format("{}: {}", path, error.what()));
  }
}

std::vector<std::string> List(std::string_view folder, std::string_view ending) {
  std::set<std::string> paths;
  for (const fs::path root : Roots()) {
    std::error_code ignored;
    // A root without this folder yields nothing instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
      const std::string path = entry.path().lexically_relative(root);
      // The set keeps a file found under several roots once, and sorts the result.
      if (entry.is_regular_file() && path.ends_with(ending)) paths.insert(path);
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace Assets
