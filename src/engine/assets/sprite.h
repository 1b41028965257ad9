#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

struct Bitmap;
struct PixelArea;

// One art unit is one canvas unit, and this much of a world unit.
inline constexpr float kWorldUnitsPerArtUnit = 0.01f;

// Distances from the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Insets&) const = default;
};

// Colours are written 0xrrggbb, as in the art.
struct ColorSwap {
  uint32_t from = 0, to = 0;
};

// Other colours to draw a sprite in, so that one drawing serves many skins. Gradients follow their colours.
struct Palette {
  std::optional<uint32_t> current = {};  // What `currentColor` and `soft-current` stand for.
  std::vector<ColorSwap> swaps = {};
};

// What a sprite refers to: something that can be drawn at any size. Immutable once it is shared.
struct Picture {
  virtual ~Picture() = default;
  // The bounds, stretched over that many pixels.
  virtual Bitmap Rasterize(int width, int height) const = 0;
  // Of the same, only that part, which lies inside.
  virtual Bitmap RasterizePart(int width, int height, const PixelArea& part) const;

  std::string name;  // Pictures of the same name look the same.
  Rect bounds;
  Insets slice;
  float finestScale = 16;  // The pixels per art unit beyond which it gets no sharper.
  // The share of its pixels, from the top left, outside which it is transparent at any size.
  Rect opaque{{0, 0}, {1, 1}};
};

// A picture to draw: a cheap value, made from its name. "ui/icons/coin" is the sprite "coin" of the sheet
// assets/art/ui/icons.svg (see docs/art.md). Its measures are in art units, and are known without a renderer.
class Sprite {
 public:
  // No picture. It tests false.
  Sprite() = default;
  // An empty name gives no picture. So does an unknown one, which is also an engine failure.
  Sprite(std::string_view name, const Palette& palette = {});
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
  explicit Sprite(std::shared_ptr<const Picture> picture);

  // From the bytes of a PNG or JPEG file: an art unit a pixel, pivot in the middle. Anything else gives no picture.
  static Sprite FromImage(std::string_view bytes);
  // A white circle, for round ends and dots.
  static Sprite Disc();
  static bool Exists(std::string_view name);
  // The names of all shipped sprites that begin with the prefix, sheet by sheet.
  static std::vector<std::string> Names(std::string_view prefix = {});

  explicit operator bool() const { return picture_ != nullptr; }
  bool operator==(const Sprite& other) const { return id_ == other.id_; }

  std::string_view Name() const { return picture_ ? std::string_view(picture_->name) : std::string_view(); }
  uint64_t Id() const { return id_; }
  // Measured from the pivot, y up.
  Rect Bounds() const { return picture_ ? picture_->bounds : Rect{}; }
  Vec2 Size() const { return Bounds().Size(); }
  // The rim that keeps its size when the sprite is drawn sliced.
  Insets Slice() const { return picture_ ? picture_->slice : Insets{}; }
  // Only for a sprite that has a picture.
  const Picture& Source() const { return *picture_; }

 private:
  std::shared_ptr<const Picture> picture_;
  uint64_t id_ = 0;
};
