#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

// One pixel, with its colour already multiplied by its alpha. That keeps filtered edges free of dark fringes, and lets
// a colour with no alpha add light in the same draw call as everything else.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

// A rectangle of a picture's pixels, from its top left.
struct PixelArea {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelArea&) const = default;
};

// A picture in memory, in rows from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  // Reads a PNG or JPEG file's bytes, which may come from anywhere: other formats and huge pictures give nothing.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  // Draws an SVG document at the size that it states.
  static std::optional<Bitmap> FromSvg(std::string_view document);
  // Copies and frees the surface. A null surface gives nothing.
  static std::optional<Bitmap> Take(SDL_Surface* surface);

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  // Each new pixel is the average of those that it covers.
  Bitmap Resized(int newWidth, int newHeight) const;
  // A copy of that part, which must lie inside.
  Bitmap Cut(const PixelArea& part) const;
  // A surface that borrows these pixels. The caller frees it.
  SDL_Surface* AsSurface() const;
  bool SavePng(const std::string& file) const;
};
