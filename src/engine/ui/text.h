#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/ui/text_layout.h"

class Font;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  // In art units; capitals are about 0.7 of it tall.
  float size = 48;
  TextAlign align = TextAlign::Center;
  // The width of the ink line around the letters, and how far their shadow drops, as shares of the size. Dark text on
  // a light panel wants 0 for both.
  float outline = 0.1f;
  float shadow = 0.06f;
  Color outlineColor = Color::Hex(0x1d1433);
  bool wrap = true;
  // Makes the letters smaller until the text fits the object's rectangle.
  bool shrinkToFit = true;
  // See ReadLetters. Switch it off for anything that a player typed.
  bool richText = true;
  float lineSpacing = 1.15f;

  bool operator==(const TextStyle&) const = default;
};

// Shows a text in its object's rectangle, on a canvas or in the world. A width or height of 0 is no limit: with no
// size at all, the text is aligned on the object's position. `color` is that of the letters; its alpha fades the
// outline too. Measuring needs no renderer.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle style = {}, Color color = {});

  // In local units: the size that it takes unshrunk, wrapped at the object's width.
  Vec2 PreferredSize() const;
  // The size that the letters have after shrinking.
  float ShownSize() const { return Layout().fontSize; }

  void Draw(Painter& painter) override;
  // Around the lines as they are shown.
  Rect LocalBounds() const override;

  std::string text;
  TextStyle style;

 private:
  // A layout, with what it was made from.
  struct Cache {
    std::string text;
    TextStyle style;
    Vec2 box;
    TextLayout layout;
  };

  // A quad of the letters as drawn: a glyph, or the line through a struck letter. `ink` is that of the shadow and the
  // outline, which all letters share.
  struct Piece {
    Sprite sprite;
    Painter::PlacedQuad quad;
    int letter = 0;  // In the layout's glyphs.
    bool ink = false;
  };
  // The pieces in the order drawn, with what they were placed from: they stay as long as the layout and the place do,
  // which for most texts is as long as they show.
  struct Placed {
    int layout = 0;  // Of layoutsMade_.
    Vec2 topLeft;
    float unit = 0;
    bool ahead = false;
    const Font* font = nullptr;
    std::vector<Piece> pieces;
  };

  const TextLayout& Layout() const;
  Rect Block(const TextLayout& layout) const;
  const std::vector<Piece>& Pieces(const TextLayout& layout, float unit, bool ahead);
  void PlacePieces(const TextLayout& layout, Vec2 topLeft, float unit, bool ahead, Font& font);

  mutable std::optional<Cache> cache_;
  mutable int layoutsMade_ = 0;
  std::optional<Placed> placed_;
  int placements_ = 0;  // Of placed_.
  RecordingSlot drawn_;
};
