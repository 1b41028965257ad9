#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// A character, with what the rich tags around it ask for.
struct Letter {
  char32_t code = 0;
  float size = 1;  // As a share of the text's font size.
  std::optional<Color> color = {};
  bool italic = false;
  bool struck = false;
};

// Decodes UTF-8; a damaged sequence becomes the replacement character. With `rich`, the tags <color=#rrggbb or a name>,
// <size=N or N%>, <b>, <i>, <s> and <br> take effect. Anything else in angle brackets is just text.
std::vector<Letter> ReadLetters(std::string_view text, bool rich, float fontSize);

// Letters broken into lines and placed, in art units.
struct TextLayout {
  struct Glyph {
    Letter letter;
    Vec2 pen;  // From the line's start and the block's top, y up.
    int line = 0;
    float advance = 0;
  };

  // Lines break at spaces to stay within `width`; a word that is wider is split.
  static TextLayout Make(const std::vector<Letter>& letters, float fontSize, float width, float lineSpacing);

  std::vector<Glyph> glyphs;
  std::vector<float> lineWidths;
  Vec2 size;
  float fontSize = 0;
  bool splitsWord = false;
};
