#include "engine/ui/text.h"

#include <limits>
#include <string_view>

#include "engine/assets/font.h"
#include "engine/render/painter.h"

namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.3f;
constexpr float kItalicSlant = 0.2f;
// The line through struck letters, in shares of their size.
constexpr float kStrikeHeight = 0.35f;
constexpr float kStrikeWidth = 0.1f;

// 0, a half or 1, from left to right.
float ShareOf(TextAlign align) { return static_cast<int>(align) / 2.f; }

float Limit(float length) { return length > 0 ? length : kNoLimit; }

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

// A number drawn ahead asks for every digit at its size, so that a counter or a clock finds them all as it changes.
constexpr std::u32string_view kDigits = U"0123456789";

TextLayout Arrange(std::string_view text, const TextStyle& style, Vec2 box) {
  const std::vector<Letter> letters = ReadLetters(text, style.richText, style.size);
  for (float size = style.size;; size *= kShrinkStep) {
    const float width = Limit(box.x) - 2 * style.outline * size;
    TextLayout layout = TextLayout::Make(letters, size, style.wrap ? width : kNoLimit, style.lineSpacing);
    // The gap above the first line and below the last may stick out.
    const float height = layout.size.y - (style.lineSpacing - 1) * size;
    const bool fits = layout.size.x <= width && height <= Limit(box.y) && !layout.splitsWord;
    if (fits || !style.shrinkToFit || size <= style.size * kSmallestShare) return layout;
  }
}

}  // namespace

Text::Text(std::string text, TextStyle style, Color color) : text(std::move(text)), style(style) {
  this->color = color;
}

Vec2 Text::PreferredSize() const {
  TextStyle unshrunk = style;
  unshrunk.shrinkToFit = false;
  // A little more than the outline, so that rounding never makes a box of this size too small.
  const Vec2 margin{2 * style.outline * style.size + 1, 0};
  return (Arrange(text, unshrunk, GetObject().Size() / ArtScale()).size + margin) * ArtScale();
}

const TextLayout& Text::Layout() const {
  const Vec2 box = GetObject().Size() / ArtScale();
  if (!cache_ || cache_->text != text || cache_->style != style || cache_->box != box) {
    cache_ = {text, style, box, Arrange(text, style, box)};
    ++layoutsMade_;
  }
  return cache_->layout;
}

Rect Text::Block(const TextLayout& layout) const {
  const float unit = ArtScale();
  const Vec2 share{ShareOf(style.align), 0.5f};
  const Rect box = GetObject().LocalRect().Grown({-style.outline * layout.fontSize * unit, 0});
  const Vec2 corner = box.At(share) - layout.size * unit * share;
  return {corner, corner + layout.size * unit};
}

Rect Text::LocalBounds() const { return Block(Layout()); }

void Text::Draw(Painter& painter) {
  const TextLayout& layout = Layout();
  const std::vector<Piece>& pieces = Pieces(layout, painter.state.artScale, painter.paintsFaded);
  // Most texts show the same letters in the same place for as long as they show. Besides the painter's state, what
  // they are drawn with is their pieces and two colours.
  struct Content {
    int placements;
    Color color, outline;
  };
  static_assert(sizeof(Content) == sizeof(int) + 2 * sizeof(Color), "without padding, whose bytes are unknown");
  const Content content{placements_, color, style.outlineColor};
  if (painter.Replay(drawn_, std::as_bytes(std::span{&content, 1}))) return;

  const float alpha = painter.state.tint.a;
  painter.state.tint = {};
  // The ink lies under the letters and overlaps itself, so it has to fade faster to keep pace with them.
  const Color ink = style.outlineColor.WithAlpha(style.outlineColor.a * alpha * alpha);
  for (const Piece& piece : pieces) {
    const Letter& letter = layout.glyphs[piece.letter].letter;
    painter.Draw(piece.sprite, piece.quad, piece.ink ? ink : letter.color.value_or(color).WithAlpha(alpha));
  }
  painter.EndRecording();
}

const std::vector<Text::Piece>& Text::Pieces(const TextLayout& layout, float unit, bool ahead) {
  const Vec2 topLeft = Block(layout).At({0, 1});
  Font& font = Font::Get();
  if (!placed_ || placed_->layout != layoutsMade_ || placed_->topLeft != topLeft || placed_->unit != unit ||
      placed_->ahead != ahead || placed_->font != &font) {
    PlacePieces(layout, topLeft, unit, ahead, font);
  }
  return placed_->pieces;
}

// The shadow, then the outline, then the letters themselves.
void Text::PlacePieces(const TextLayout& layout, Vec2 topLeft, float unit, bool ahead, Font& font) {
  placed_ = Placed{layoutsMade_, topLeft, unit, ahead, &font, {}};
  ++placements_;
  std::vector<Piece>& pieces = placed_->pieces;
  const auto placeGlyphs = [&](int outline, float drop, bool ink) {
    bool digitsAhead = !ahead;
    for (int i = 0; i < std::ssize(layout.glyphs); ++i) {
      const auto& [letter, pen, line, advance] = layout.glyphs[i];
      const float scale = unit * letter.size * layout.fontSize / Font::kEm;
      const Vec2 offset{(layout.size.x - layout.lineWidths[line]) * ShareOf(style.align), -drop * layout.fontSize};
      const Affine placement{
          {scale, 0}, {letter.italic ? kItalicSlant * scale : 0, scale}, topLeft + (pen + offset) * unit};
      const auto add = [&](const Sprite& sprite, const Painter::PlacedQuad& quad) {
        pieces.push_back({sprite, quad, i, ink});
      };
      if (!digitsAhead && IsDigit(letter.code)) {
        for (const char32_t digit : kDigits) {
          if (const Sprite& glyph = font.Glyph(digit, outline)) add(glyph, Painter::Place(glyph, placement));
        }
        digitsAhead = true;
      }
      if (const Sprite& glyph = font.Glyph(letter.code, outline)) add(glyph, Painter::Place(glyph, placement));
      if (!letter.struck) continue;
      const float size = letter.size * layout.fontSize;
      const Rect strike = Rect::Around(placement.origin + Vec2{advance / 2, kStrikeHeight * size} * unit,
                                       Vec2{advance, kStrikeWidth * size} * unit);
      add(Sprite(), Painter::Place(strike));
    }
  };
  const int outline = static_cast<int>(std::lround(style.outline * Font::kEm));
  if (style.shadow > 0) placeGlyphs(outline, style.shadow, true);
  if (outline > 0) placeGlyphs(outline, 0, true);
  placeGlyphs(0, 0, false);
}
