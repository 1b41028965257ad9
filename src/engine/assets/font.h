#pragma once

#include <memory>
#include <unordered_map>

#include "engine/assets/sprite.h"

// The typeface that all text is set in, with a second one for the characters that it lacks. A glyph is a white sprite
// whose pivot is the pen's place on the baseline, so text shares its atlas and its draw calls with the art.
class Font {
 public:
  // The size at which glyphs and measures are given, in art units.
  static constexpr float kEm = 96;
  static constexpr float kCapHeight = 0.72f * kEm;

  // This run's font. Throws if the font files are not installed.
  static Font& Get();
  Font();

  // How far the pen moves.
  float Advance(char32_t character) { return Measure(character).advance; }
  // The character's shape or, given a width, a line that reaches that far to each side of the shape's edge.
  // No picture for white space.
  const Sprite& Glyph(char32_t character, int outline = 0);

 private:
  class Face;
  struct GlyphPicture;
  struct Metrics {
    std::shared_ptr<Face> face;
    Rect ink;
    float advance = 0;
  };

  const Metrics& Measure(char32_t character);

  std::shared_ptr<Face> main_;
  std::shared_ptr<Face> fallback_;
  std::unordered_map<char32_t, Metrics> metrics_;
  std::unordered_map<uint64_t, Sprite> glyphs_;
};
