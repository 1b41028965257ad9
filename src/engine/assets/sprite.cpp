/*
 * Finds pictures by name and draws them when pixels are asked for. A name splits at its last slash
 * into a sheet and an entry in it; the library keeps the sheets and the drawings it has made, so
 * sprites of one name and palette share one Drawing. Making a sprite only looks up its measures,
 * while rasterising builds an SVG document from the sheet and hands it to Bitmap. Images from
 * bytes and the white disc stand behind the same Picture interface.
 */
#include "engine/assets/sprite.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "engine/assets/art_sheet.h"
#include "engine/assets/assets.h"
#include "engine/assets/bitmap.h"
#include "engine/base/failure.h"
#include "engine/scene/per_run.h"

namespace {

constexpr float kGlowPixels = 96;

constexpr std::string_view kFolder = "art/";
constexpr std::string_view kEnding = ".svg";
// Baked with the art (tools/bake_art): a line "<sheet>/<sprite> left top right bottom" for each sprite with a
// transparent margin, giving the share of its pixels, from the top left, outside which it is transparent.
constexpr std::string_view kOpaqueParts = "art/opaque.list";

// "ui/icons" gives "art/ui/icons.svg".
std::string FileOf(std::string_view sheet) { return fmt::format("{}{}{}", kFolder, sheet, kEnding); }

void ReportFault(std::string_view sheet, const XmlError& error) {
  Failures::Report(fmt::format("{}:{}: {}", FileOf(sheet), error.line, error.what()));
}

struct Drawing : Picture {
  Bitmap Rasterize(int width, int height) const override { return RasterizePart(width, height, {0, 0, width, height}); }

  // Draws just the part asked for, where the base class would draw the whole picture and cut it.
  Bitmap RasterizePart(int width, int height, const PixelArea& part) const override {
    try {
      if (auto bitmap = Bitmap::FromSvg(sheet->Document(*entry, palette, width, height, part)))
        return std::move(*bitmap);
      // Caught just below, so that a failed drawing is reported the same way as a fault in the
      // sheet.
      throw XmlError(entry->element->line, "the sprite can't be drawn");
    } catch (const XmlError& error) {
      // The name may end in palette colours, but these hold no slash: "ui/icons/coin ff0000" still
      // gives "ui/icons".
      ReportFault(name.substr(0, name.rfind('/')), error);
      // Transparent, and of the size that the caller counts on.
      return {part.width, part.height};
    }
  }

  // Held because `entry` points into it.
  std::shared_ptr<const ArtSheet> sheet;
  const ArtSheet::Entry* entry = nullptr;
  Palette palette;
};

struct Photo : Picture {
  Bitmap Rasterize(int width, int height) const override { return bitmap.Resized(width, height); }

  Bitmap bitmap;
};

struct WhiteDisc : Picture {
  WhiteDisc() {
    name = "disc";
    bounds = Rect::Around({}, {48, 48});
  }

  // Expects a square. The circle stays a pixel short of each side, to leave room for its soft
  // edge: at 64 pixels the radius is 31.
  Bitmap Rasterize(int width, int height) const override {
    const float radius = width / 2.f;
    return Bitmap::FromSvg(
               fmt::format(R"(<svg width="{0}" height="{1}"><circle cx="{2}" cy="{2}" r="{3}" fill="#fff"/></svg>)",
                           width, height, radius, radius - 1))
        .value();
  }
};

std::map<std::string, Rect, std::less<>> ReadOpaqueParts() {
  std::map<std::string, Rect, std::less<>> parts;
  if (!Assets::Exists(kOpaqueParts)) return parts;
  // Reading stops at the first entry that lacks its four numbers. A name listed twice keeps its
  // last share.
  std::istringstream lines(Assets::Read(kOpaqueParts));
  std::string name;
  Rect share;
  while (lines >> name >> share.min.x >> share.min.y >> share.max.x >> share.max.y) parts[name] = share;
  return parts;
}

// The sheets and sprites that this run has asked for so far.
class ArtLibrary {
 public:
  std::shared_ptr<const ArtSheet> Sheet(std::string_view path) {
    if (const auto found = sheets_.find(path); found != sheets_.end()) return found->second;
    // The place is taken before the file is read, so a missing or malformed sheet stays null and
    // its fault is reported once, not at every lookup.
    std::shared_ptr<const ArtSheet>& sheet = sheets_[std::string(path)];
    try {
      if (Assets::Exists(FileOf(path))) sheet = std::make_shared<ArtSheet>(Assets::Read(FileOf(path)));
    } catch (const XmlError& error) {
      ReportFault(path, error);
    }
    return sheet;
  }

  std::shared_ptr<const Picture> Find(std::string_view name, const Palette& palette) {
    std::string key(name);
    if (palette.current) key += fmt::format(" {:06x}", *palette.current);
    // The key spells out the palette: "ui/icons/coin ff0000 00ff00>0000ff". The same swaps in
    // another order make a separate drawing.
    for (const ColorSwap& swap : palette.swaps) key += fmt::format(" {:06x}>{:06x}", swap.from, swap.to);
    if (const auto found = drawings_.find(key); found != drawings_.end()) return found->second;

    const size_t slash = name.rfind('/');
    auto drawing = std::make_shared<Drawing>();
    drawing->sheet = slash == std::string_view::npos ? nullptr : Sheet(name.substr(0, slash));
    drawing->entry = drawing->sheet ? drawing->sheet->Find(name.substr(slash + 1)) : nullptr;
    // Unknown names aren't remembered; each lookup of one ends here again.
    if (!drawing->entry) return nullptr;
    // The key, not the plain name, because a sprite's id is the hash of this: two palettes must
    // not pass for one picture.
    drawing->name = key;
    drawing->bounds = drawing->entry->bounds;
    drawing->slice = drawing->entry->slice;
    // Looked up by the plain name, so one baked entry serves every palette.
    if (const auto part = opaque_.find(name); part != opaque_.end()) drawing->opaque = part->second;
    // A glow 192 units wide gets 96 / 192 = 0.5 pixels a unit, one 48 wide gets 2.
    if (drawing->entry->isGlow) drawing->finestScale = kGlowPixels / drawing->bounds.Size().x;
    drawing->palette = palette;
    return drawings_[key] = drawing;
  }

  const Sprite disc{std::make_shared<WhiteDisc>()};

 private:
  std::map<std::string, std::shared_ptr<const ArtSheet>, std::less<>> sheets_;
  std::map<std::string, std::shared_ptr<const Picture>> drawings_;
  const std::map<std::string, Rect, std::less<>> opaque_ = ReadOpaqueParts();
};

}  // namespace

Bitmap Picture::RasterizePart(int width, int height, const PixelArea& part) const {
  return Rasterize(width, height).Cut(part);
}

Sprite::Sprite(std::string_view name, const Palette& palette) : Sprite(PerRun<ArtLibrary>().Find(name, palette)) {
  if (!picture_ && !name.empty()) Failures::Report(fmt::format("There is no sprite \"{}\"", name));
}

// The id must read `picture_`, as the parameter has been moved from by then. No picture has the id
// 0.
Sprite::Sprite(std::shared_ptr<const Picture> picture)
    : picture_(std::move(picture)), id_(picture_ ? std::hash<std::string>()(picture_->name) : 0) {}

Sprite Sprite::FromImage(std::string_view bytes) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  if (!bitmap) return {};
  auto photo = std::make_shared<Photo>();
  const Vec2 half{bitmap->width / 2.f, bitmap->height / 2.f};
  // Named by a hash of the bytes, so the same file loaded twice gives sprites that compare equal.
  photo->name = fmt::format("image {:x}", std::hash<std::string_view>()(bytes));
  photo->bounds = Rect{-half, half};
  photo->finestScale = 1;
  photo->bitmap = std::move(*bitmap);
  return Sprite(std::move(photo));
}

Sprite Sprite::Disc() { return PerRun<ArtLibrary>().disc; }

bool Sprite::Exists(std::string_view name) { return PerRun<ArtLibrary>().Find(name, {}) != nullptr; }

std::vector<std::string> Sprite::Names(std::string_view prefix) {
  std::vector<std::string> names;
  for (const std::string& file : Assets::List("art", kEnding)) {
    // Strips folder and ending: "art/ui/icons.svg" becomes "ui/icons".
    const std::string path = file.substr(kFolder.size(), file.size() - kFolder.size() - kEnding.size());
    // Opens only sheets that could hold a match: the prefix may end within the path ("ui/ic") or
    // go beyond it ("ui/icons/co"). The names are still tested one by one below.
    const auto sheet =
        path.starts_with(prefix) || prefix.starts_with(path) ? PerRun<ArtLibrary>().Sheet(path) : nullptr;
    if (!sheet) continue;
    for (const std::string& id : sheet->Ids()) {
      if (std::string name = path + '/' + id; name.starts_with(prefix)) names.push_back(std::move(name));
    }
  }
  return names;
}
