#include "engine/assets/font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <cmath>
#include <mutex>
#include <stdexcept>

#include "engine/assets/bitmap.h"
#include "engine/scene/per_run.h"

namespace {

constexpr const char* kMainFile = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A glyph's bounds are multiples of this, so that they are whole pixels at every scale that the atlas uses.
constexpr float kGrid = Font::kEm / 4;
// Room around the ink for its soft edge.
constexpr float kMargin = 3;

float GridBelow(float value) { return std::floor(value / kGrid) * kGrid; }

// A face is set to a size before it is measured or drawn from, and the atlas draws glyphs on a thread of its own while
// text is laid out on the main one. The faces share one font library, so one lock serves them all.
std::mutex faces;

}  // namespace

// An open font file.
class Font::Face {
 public:
  explicit Face(const char* file) {
    if (TTF_Init() == 0) font_ = TTF_OpenFont(file, static_cast<int>(kEm));
    if (!font_) throw std::runtime_error(fmt::format("Can't open the font {}: {}", file, TTF_GetError()));
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  ~Face() {
    const std::scoped_lock lock(faces);
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  bool Has(char32_t character) const {
    const std::scoped_lock lock(faces);
    return TTF_GlyphIsProvided32(font_, character) != 0;
  }

  Metrics Measure(char32_t character, int size) {
    const std::scoped_lock lock(faces);
    return MeasureAt(character, size);
  }

  // Draws the character into the bitmap, with the pen at that pixel.
  void Draw(char32_t character, int size, int outline, Bitmap& target, int penX, int penY) {
    const std::scoped_lock lock(faces);
    const Rect ink = MeasureAt(character, size).ink;
    const int left = penX + std::min(0, static_cast<int>(ink.min.x)) - outline;
    const int top = penY - std::max(TTF_FontAscent(font_), static_cast<int>(ink.max.y)) - outline;
    TTF_SetFontOutline(font_, outline);
    const auto glyph = Bitmap::Take(TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255}));
    if (!glyph) return;
    for (int y = std::max(0, top); y < std::min(target.height, top + glyph->height); ++y) {
      for (int x = std::max(0, left); x < std::min(target.width, left + glyph->width); ++x) {
        target.At(x, y) = glyph->At(x - left, y - top);
      }
    }
  }

 private:
  // Leaves the face at that size, in pixels.
  Metrics MeasureAt(char32_t character, int size) {
    TTF_SetFontOutline(font_, 0);
    TTF_SetFontSize(font_, size);
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    TTF_GlyphMetrics32(font_, character, &left, &right, &bottom, &top, &advance);
    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    return {nullptr, Rect{point(left, bottom), point(right, top)}, static_cast<float>(advance)};
  }

  TTF_Font* font_ = nullptr;
};

struct Font::GlyphPicture : Picture {
  Bitmap Rasterize(int width, int height) const override {
    const auto pixels = [scale = width / bounds.Size().x](float units) {
      return static_cast<int>(std::lround(units * scale));
    };
    Bitmap bitmap(width, height);
    const int stroke = outline > 0 ? std::max(1, pixels(outline)) : 0;
    face->Draw(character, pixels(kEm), stroke, bitmap, pixels(-bounds.min.x), pixels(bounds.max.y));
    return bitmap;
  }

  std::shared_ptr<Face> face;
  char32_t character = 0;
  int outline = 0;
};

Font& Font::Get() { return PerRun<Font>(); }

Font::Font() : main_(std::make_shared<Face>(kMainFile)), fallback_(std::make_shared<Face>(kFallbackFile)) {}

const Font::Metrics& Font::Measure(char32_t character) {
  const auto [entry, isNew] = metrics_.try_emplace(character);
  if (isNew) {
    const std::shared_ptr<Face>& face = main_->Has(character) ? main_ : fallback_;
    entry->second = face->Measure(character, static_cast<int>(kEm));
    entry->second.face = face;
  }
  return entry->second;
}

const Sprite& Font::Glyph(char32_t character, int outline) {
  const auto [entry, isNew] = glyphs_.try_emplace(static_cast<uint64_t>(outline) << 32 | character);
  if (!isNew) return entry->second;
  const Metrics& metrics = Measure(character);
  if (metrics.ink.Size().y <= 0) return entry->second;

  const Rect& ink = metrics.ink;
  const float reach = outline + kMargin;
  auto picture = std::make_shared<GlyphPicture>();
  picture->name = fmt::format("glyph {:x}", entry->first);
  picture->bounds = Rect{{GridBelow(ink.min.x - reach), GridBelow(ink.min.y - reach)},
                         {-GridBelow(-ink.max.x - reach), -GridBelow(-ink.max.y - reach)}};
  picture->face = metrics.face;
  picture->character = character;
  picture->outline = outline;
  return entry->second = Sprite(std::move(picture));
}
