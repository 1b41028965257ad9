// Measures where each sprite of the art sheets may show, so that the atlas keeps no transparent margin of it.
//
//   bake_art <folder of sheets> <list to write>
//
// Each sprite is drawn once, finely, and its pixels that are not wholly transparent are bounded. A line of the list
// gives that bound as shares of the sprite's pixels from the top left, widened by a pixel of this drawing on each side,
// so that at any other size nothing that shows falls outside it. Sprites that fill their bounds are left out.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/art_sheet.h"
#include "engine/assets/bitmap.h"

namespace {

namespace fs = std::filesystem;

// Fine enough that a pixel of this drawing is less than one of the finest that a scene asks for, within reason.
constexpr float kPixelsPerUnit = 4;
constexpr float kLongestSide = 2048;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The bound of the pixels that show, or nothing for a sprite that shows nothing.
std::optional<PixelArea> Shown(const Bitmap& bitmap) {
  int left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  return PixelArea{left, top, right - left + 1, bottom - top + 1};
}

// A line for the sprite, or nothing when it fills its bounds.
std::optional<std::string> Measure(const ArtSheet& sheet, const ArtSheet::Entry& entry, const std::string& name) {
  const Vec2 size = entry.bounds.Size();
  const float scale = std::min(kPixelsPerUnit, kLongestSide / std::max(size.x, size.y));
  const int width = std::max(1, static_cast<int>(std::round(size.x * scale)));
  const int height = std::max(1, static_cast<int>(std::round(size.y * scale)));
  const std::optional<Bitmap> drawn = Bitmap::FromSvg(sheet.Document(entry, {}, width, height));
  if (!drawn) throw std::runtime_error(name + " can't be drawn");
  const std::optional<PixelArea> shown = Shown(*drawn);
  if (!shown) return std::nullopt;
  const float left = std::max(0, shown->x - 1) / static_cast<float>(width);
  const float top = std::max(0, shown->y - 1) / static_cast<float>(height);
  const float right = std::min(width, shown->x + shown->width + 1) / static_cast<float>(width);
  const float bottom = std::min(height, shown->y + shown->height + 1) / static_cast<float>(height);
  if (left == 0 && top == 0 && right == 1 && bottom == 1) return std::nullopt;
  // Rounded outwards, so that the bound only grows.
  const auto down = [](float share) { return std::floor(share * 1e4f) / 1e4f; };
  const auto up = [](float share) { return std::ceil(share * 1e4f) / 1e4f; };
  return fmt::format("{} {:.4f} {:.4f} {:.4f} {:.4f}\n", name, down(left), down(top), up(right), up(bottom));
}

// The lines of a sheet's sprites.
std::string MeasureSheet(const fs::path& path, fs::path name) {
  const std::string sheetName = name.replace_extension().generic_string();
  try {
    const ArtSheet sheet(ReadFile(path));
    std::string lines;
    for (const std::string& id : sheet.Ids()) {
      if (const auto line = Measure(sheet, *sheet.Find(id), sheetName + "/" + id)) lines += *line;
    }
    return lines;
  } catch (const XmlError& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), error.line, error.what()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bake_art <folder of sheets> <list to write>\n");
    return 2;
  }
  try {
    const fs::path folder = argv[1];
    std::vector<fs::path> sheets;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
      if (file.path().extension() == ".svg") sheets.push_back(file.path());
    }
    std::ranges::sort(sheets);
    // The sheets are measured side by side: drawing every sprite finely takes a while.
    std::vector<std::future<std::string>> lines;
    for (const fs::path& path : sheets) {
      lines.push_back(std::async(std::launch::async, MeasureSheet, path, fs::relative(path, folder)));
    }
    std::string list;
    for (auto& sheet : lines) list += sheet.get();
    const fs::path out = argv[2];
    fs::create_directories(out.parent_path());
    std::ofstream(out, std::ios::binary) << list;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bake_art: %s\n", error.what());
    return 1;
  }
  return 0;
}
