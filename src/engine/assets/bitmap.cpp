/*
 * Turns encoded pictures into rows of premultiplied RGBA pixels, and such rows back into SDL
 * surfaces and PNG files. Decode first reads the size that the file's header claims and refuses a
 * large one before SDL_image sets memory aside for it. Both Decode and FromSvg end in Take, the
 * one place that settles the byte order and multiplies colour by alpha. Resized and Cut work on
 * finished pixels and leave their source as it was.
 */
#include "engine/assets/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace {

// Inclusive. At four bytes a pixel, a square of this side takes 64 MiB.
constexpr uint32_t kLargestDecodedSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream borrows the bytes, so they must outlive it. Empty input gives a null stream, which
// the callers check for.
Stream Open(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Bytes past the end count as zero.
uint32_t BigEndianAt(std::string_view bytes, size_t at, size_t count) {
  uint32_t number = 0;
  // The cast to uint8_t matters where char is signed: 0xff would otherwise widen to all ones and
  // spoil the bytes before it. The bytes 1, 2 give 1 * 256 + 2 = 258.
  for (size_t i = at; i < at + count; ++i) number = number << 8 | (i < bytes.size() ? uint8_t(bytes[i]) : 0);
  return number;
}

uint32_t LongerSideOfPng(std::string_view bytes) {
  constexpr size_t kFirstChunkName = 12, kWidth = 16, kHeight = 20;
  // The first chunk follows 8 bytes of signature and 4 of length, hence 12. A header that isn't
  // there counts as endlessly large, so Decode refuses the file.
  if (bytes.find("IHDR") != kFirstChunkName) return UINT32_MAX;
  return std::max(BigEndianAt(bytes, kWidth, 4), BigEndianAt(bytes, kHeight, 4));
}

// Walks the segments (0xff, marker, length, data) up to the frame header, which holds the size.
uint32_t LongerSideOfJpeg(std::string_view bytes) {
  // A segment's length counts its own two bytes but not the marker's: one at 2 with length 16 is
  // followed by one at 20. In a file cut short the missing bytes read as zero, which ends the
  // walk.
  for (size_t at = 2; BigEndianAt(bytes, at, 1) == 0xff; at += 2 + BigEndianAt(bytes, at + 2, 2)) {
    const uint32_t marker = BigEndianAt(bytes, at + 1, 1);
    const bool isFrame = marker >= 0xc0 && marker <= 0xc2;
    const bool isTableOrNote = marker == 0xc4 || marker == 0xdb || marker == 0xdd || (marker >= 0xe0 && marker < 0xff);
    if (isFrame) return std::max(BigEndianAt(bytes, at + 5, 2), BigEndianAt(bytes, at + 7, 2));
    if (!isTableOrNote) break;
  }
  return UINT32_MAX;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const Stream stream = Open(bytes);
  if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return std::nullopt;
  // Before decoding: a small file can claim a picture that would fill the memory.
  const uint32_t longerSide = IMG_isPNG(stream.get()) ? LongerSideOfPng(bytes) : LongerSideOfJpeg(bytes);
  // The 0 leaves the stream open, since `stream` closes it.
  return longerSide <= kLargestDecodedSide ? Take(IMG_Load_RW(stream.get(), 0)) : std::nullopt;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view document) {
  const Stream stream = Open(document);
  return stream ? Take(IMG_LoadSVG_RW(stream.get())) : std::nullopt;
}

std::optional<Bitmap> Bitmap::Take(SDL_Surface* surface) {
  Surface source(surface, SDL_FreeSurface);
  if (!source) return std::nullopt;
  // A large picture would be held three times over while it is converted.
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // From here on `surface` is freed, so only `source` may be used. A failed conversion frees it
    // too.
    source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!source) return std::nullopt;
  }
  const SDL_Surface* rgba = source.get();

  Bitmap bitmap(rgba->w, rgba->h);
  if (bitmap.pixels.empty()) return bitmap;
  // Row by row over plain bytes, which the compiler does several pixels at a time: a scene's first drawing takes in
  // megapixels.
  const size_t rowBytes = static_cast<size_t>(bitmap.width) * sizeof(Pixel);
  for (int y = 0; y < bitmap.height; ++y) {
    // A surface's rows may be padded, so its pitch can exceed the bytes that a row's pixels take.
    const uint8_t* from = static_cast<const uint8_t*>(rgba->pixels) + ptrdiff_t{y} * rgba->pitch;
    uint8_t* to = reinterpret_cast<uint8_t*>(&bitmap.At(0, y));
    for (size_t i = 0; i < rowBytes; i += sizeof(Pixel)) {
      const unsigned alpha = from[i + 3];
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. At alpha 255 a
      // colour stays exactly as it was.
      for (size_t channel = 0; channel < 3; ++channel)
        to[i + channel] = static_cast<uint8_t>((from[i + channel] * alpha + 127) / 255);
      to[i + 3] = static_cast<uint8_t>(alpha);
    }
  }
  return bitmap;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  Bitmap resized(newWidth, newHeight);
  for (int y = 0; y < newHeight; ++y) {
    const int top = y * height / newHeight;
    // Ten rows made into four are split 0-2, 2-5, 5-7, 7-10, with no gap or overlap. When
    // enlarging, the span could be empty, so it takes at least one row.
    const int bottom = std::max(top + 1, (y + 1) * height / newHeight);
    for (int x = 0; x < newWidth; ++x) {
      const int left = x * width / newWidth;
      const int right = std::max(left + 1, (x + 1) * width / newWidth);
      uint32_t r = 0, g = 0, b = 0, a = 0;
      for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
          const Pixel pixel = At(column, row);
          r += pixel.r, g += pixel.g, b += pixel.b, a += pixel.a;
        }
      }
      const auto mean = [count = (right - left) * (bottom - top)](uint32_t sum) {
        return static_cast<uint8_t>(sum / count);
      };
      resized.At(x, y) = {mean(r), mean(g), mean(b), mean(a)};
    }
  }
  return resized;
}

Bitmap Bitmap::Cut(const PixelArea& part) const {
  Bitmap cut(part.width, part.height);
  // At checks no range: a part reaching past the right edge would pick up the next row's start.
  for (int y = 0; y < part.height; ++y) std::copy_n(&At(part.x, part.y + y), part.width, &cut.At(0, y));
  return cut;
}

SDL_Surface* Bitmap::AsSurface() const {
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                            width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
}

bool Bitmap::SavePng(const std::string& file) const {
  const Surface surface(AsSurface(), SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}
