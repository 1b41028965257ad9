// Draws the game's art side by side, to be looked at.

#include <filesystem>
#include <span>

#include "app/build_info.h"
#include "contact_sheet/rigs.h"
#include "contact_sheet/sheet.h"
#include "content/effects/effects.h"
#include "engine/assets/bitmap.h"
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "game/core/pooling/pooling_table.h"

namespace {

// Also the error text: Exhibits throws it whole when the arguments fit none of these forms.
constexpr std::string_view kUsage = R"(usage:
contact_sheet art PREFIX OUT.png     the sprites whose names begin with PREFIX
contact_sheet rigs PREFIX OUT.png    the rigs whose names begin with PREFIX, at rest
contact_sheet skins RIG OUT.png      the rig in each of its skins
contact_sheet moves RIG OUT.png      the rig in the middle of each of its animations
contact_sheet effects TIME OUT.png   the pooled effects, TIME seconds after they start
contact_sheet pictures OUT.png FILE.png...   the pictures, in the order given, each labelled with its file's name
)";

// The width of a picture on a sheet. Pictures are shrunk to it before they are shown, to keep the memory small.
constexpr int kPictureWidth = 480;

// A picture read from a file, at one size.
struct Photo : Picture {
  // Filled already shrunk to the sheet's size; Rasterize scales from this copy, not from the file.
  Bitmap bitmap;
  Bitmap Rasterize(int width, int height) const override { return bitmap.Resized(width, height); }
};

// The label is what follows the last slash. A name without one is kept whole, since npos + 1 wraps
// to 0.
std::vector<Exhibit> Art(const std::string& prefix) {
  std::vector<Exhibit> exhibits;
  for (const std::string& name : Sprite::Names(prefix)) {
    const Sprite sprite(name);
    // The sprite is captured by value, because the template runs long after this loop's local is
    // gone.
    exhibits.push_back({name.substr(name.rfind('/') + 1), sprite.Bounds(),
                        [sprite](Object& root) { root.Add<SpriteRenderer>(sprite); }});
  }
  return exhibits;
}

// The pools are registered first, so that the table can be asked for their variants. Of each pool,
// variant 0 is built.
std::vector<Exhibit> Effects() {
  effects::RegisterPools();
  std::vector<Exhibit> exhibits;
  for (const ePrefabPool key : ValuesOf<ePrefabPool>()) {
    if (PerRun<PoolingTable>().VariantCount(key) == 0) continue;
    // The same box for each effect gives them all the same scale on the sheet, so their sizes can
    // be compared.
    exhibits.push_back({NameOf(key), Rect::Around({}, {600, 600}),
                        [key](Object& root) { PerRun<PoolingTable>().Build(key, 0, root); }});
  }
  return exhibits;
}

std::vector<Exhibit> Pictures(std::span<const std::string> files) {
  std::vector<Exhibit> exhibits;
  for (const std::string& file : files) {
    const std::optional<std::string> bytes = ReadFile(file);
    std::optional<Bitmap> bitmap = bytes ? Bitmap::Decode(*bytes) : std::nullopt;
    // A file that can't be read and one that can't be decoded both end here, and one of them stops
    // the whole sheet.
    if (!bitmap) throw std::runtime_error("can't read the picture " + file);
    auto photo = std::make_shared<Photo>();
    // Multiplies before it divides, to keep the integer precision: 1920 by 1080 gives 1080 * 480 /
    // 1920 = 270. A very flat picture, say 2000 by 2, would come to 0 and is held at 1.
    const int height = std::max(1, bitmap->height * kPictureWidth / bitmap->width);
    photo->bitmap = bitmap->Resized(kPictureWidth, height);
    photo->name = file;
    photo->bounds = Rect::Around({}, {float(kPictureWidth), float(height)});
    photo->finestScale = 1;
    // The photo must be complete by now, as the pointer is given away here.
    const Sprite sprite(std::move(photo));
    exhibits.push_back({std::filesystem::path(file).stem().string(), sprite.Bounds(),
                        [sprite](Object& root) { root.Add<SpriteRenderer>(sprite); }});
  }
  return exhibits;
}

// The arguments come without the program's name. For pictures, the first two are the word and OUT,
// so at least one file must follow them.
std::vector<Exhibit> Exhibits(const std::vector<std::string>& args) {
  if (args.size() >= 3 && args[0] == "pictures") return Pictures(std::span(args).subspan(2));
  if (args.size() == 3) {
    if (args[0] == "art") return Art(args[1]);
    if (args[0] == "effects") return Effects();
    if (args[0] == "rigs") return RigExhibits(args[1]);
    if (args[0] == "skins") return SkinExhibits(args[1]);
    if (args[0] == "moves") return AnimationExhibits(args[1]);
  }
  throw std::runtime_error(std::string(kUsage));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  Engine engine({.assetDirs = {kSourceAssetsDir, kBakedAssetsDir}});
  Guarded("contact_sheet", [&] {
    // This must come before the arguments are indexed: it throws unless there are at least three,
    // so args[0] to args[2] exist below. It also means that pictures has a first exhibit to take
    // the cell's shape from.
    const std::vector<Exhibit> exhibits = Exhibits(args);
    const bool pictures = args[0] == "pictures";
    const float seconds = args[0] == "effects" ? std::stof(args[1]) : 0;
    // OUT is the second argument for pictures, whose list of files is open-ended, and the third
    // for the rest.
    const std::string& out = pictures ? args[1] : args[2];
    // Screens are laid out in cells of their own shape.
    const float cellShape = pictures ? exhibits.front().bounds.Size().y / exhibits.front().bounds.Size().x : 1;
    if (!SaveContactSheet(exhibits, out, seconds, cellShape)) throw std::runtime_error("can't write " + out);
  });
  return Failures::Count() == 0 ? 0 : 1;
}
