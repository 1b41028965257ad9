/*
 * Turns tagged UTF-8 into styled letters and sets them in lines. ReadLetters walks the text once,
 * keeps the open tags in Tags and stamps each letter with the style in force. Make then cuts the
 * letters into lines with FindBreak and places each line with AddLine. A letter's size is a share
 * of the font size, so letters read once can be laid out again at other sizes.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <span>

#include "engine/assets/font.h"

namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCode = 0x10ffff;
// Extra room between letters, as a share of the font size, so that their outlines don't clog.
constexpr float kTracking = 0.02f;

constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"white", 0xffffff}, {"black", 0x1d1433},  {"red", 0xf0506e},    {"green", 0x8be06a},
    {"blue", 0x3db6f2},  {"yellow", 0xffd640}, {"orange", 0xffab2e}, {"purple", 0xb58cff}};

// Takes one character off the front of a text that must not be empty. The leading one bits of the
// first byte give the length: 0xc3 0xa9 has two, so 0xc3 leaves 3, and 3 << 6 | 0x29 makes 0xe9.
char32_t TakeCode(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
    // The byte that breaks a sequence stays in the text and is read as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3f);
  }
  return code <= kLastCode ? code : kReplacement;
}

std::optional<Color> ReadColor(std::string_view value) {
  for (const auto& [name, rgb] : kColorNames) {
    if (value == name) return Color::Hex(rgb);
  }
  constexpr size_t kLength = 7;  // "#rrggbb"; an alpha after it is not used.
  if (value.size() < kLength || value.front() != '#') return std::nullopt;
  uint32_t rgb = 0;
  const char* const end = value.data() + kLength;
  // Parsing stops at the first character that is no hex digit, so "#12x456" ends early and is
  // refused.
  if (std::from_chars(value.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
  return Color::Hex(rgb);
}

// The rich tags that are open.
class Tags {
 public:
  explicit Tags(float fontSize) : fontSize_(fontSize) {}

  // False if it is no tag of ours.
  bool Apply(std::string_view tag) {
    if (tag.starts_with("color=")) {
      const std::optional<Color> color = ReadColor(tag.substr(tag.find('=') + 1));
      if (color) colors_.push_back(*color);
      return color.has_value();
    }
    if (tag.starts_with("size=")) {
      int size = 0;
      std::from_chars(tag.data() + tag.find('=') + 1, tag.data() + tag.size(), size);
      // In a text of size 48, both <size=24> and <size=50%> store 0.5. Nested sizes don't
      // multiply: the innermost one counts.
      if (size > 0) sizes_.push_back(size / (tag.ends_with('%') ? 100 : fontSize_));
      return size > 0;
    }
    // A closing tag with nothing open changes nothing, yet it still counts as a tag and is not
    // shown.
    if (tag == "/color" && !colors_.empty()) colors_.pop_back();
    if (tag == "/size" && !sizes_.empty()) sizes_.pop_back();
    if (tag == "i" || tag == "/i") italic_ = tag == "i";
    if (tag == "s" || tag == "/s") {
      struck_ = tag == "s";
      return true;
    }
    // The typeface is as bold as it comes, so <b> changes nothing.
    return tag == "/color" || tag == "/size" || tag == "i" || tag == "/i" || tag == "b" || tag == "/b";
  }

  Letter Style(char32_t code) const {
    return {code, sizes_.empty() ? 1 : sizes_.back(), colors_.empty() ? std::nullopt : std::optional(colors_.back()),
            italic_, struck_};
  }

 private:
  float fontSize_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  bool italic_ = false;
  bool struck_ = false;
};

float Advance(const Letter& letter, float fontSize) {
  return (Font::Get().Advance(letter.code) / Font::kEm + kTracking) * letter.size * fontSize;
}

struct LineBreak {
  size_t length = 0;   // The letters on the line.
  size_t skipped = 0;  // The space or line feed after them.
};

// Finds where the first line ends. With letters 10 wide and a width of 35, "ab cd" overflows at
// the c and breaks at the space, giving {2, 1}. Without a space the break comes just before the
// overflowing letter. The test for i > 0 lets a letter wider than the line stand alone; otherwise
// Make would get a break of no length and never end.
LineBreak FindBreak(std::span<const Letter> letters, float fontSize, float width) {
  std::optional<size_t> lastSpace;
  float x = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].code == '\n') return {i, 1};
    if (letters[i].code == ' ') lastSpace = i;
    x += Advance(letters[i], fontSize);
    if (x > width && i > 0) return lastSpace ? LineBreak{*lastSpace, 1} : LineBreak{i, 0};
  }
  return {letters.size(), 0};
}

void AddLine(TextLayout& layout, std::span<const Letter> letters, float lineSpacing) {
  // A line without letters, as between two line feeds, is as tall as one of plain letters.
  float largest = letters.empty() ? 1 : 0;
  for (const Letter& letter : letters) largest = std::max(largest, letter.size);
  const float size = largest * layout.fontSize;
  const float height = size * lineSpacing;
  // Capitals sit in the middle of their line, so that a label is centred on its button.
  Vec2 pen{0, -layout.size.y - (height + size * Font::kCapHeight / Font::kEm) / 2};
  for (const Letter& letter : letters) {
    layout.glyphs.push_back(
        {letter, pen, static_cast<int>(layout.lineWidths.size()), Advance(letter, layout.fontSize)});
    pen.x += layout.glyphs.back().advance;
  }
  // Added after the glyphs, which take the number of finished lines as their line index.
  layout.lineWidths.push_back(pen.x);
  layout.size = {std::max(layout.size.x, pen.x), layout.size.y + height};
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool rich, float fontSize) {
  std::vector<Letter> letters;
  Tags tags(fontSize);
  while (!text.empty()) {
    const size_t end = rich && text.front() == '<' ? text.find('>') : std::string_view::npos;
    const std::string_view tag = end == std::string_view::npos ? "" : text.substr(1, end - 1);
    if (tag == "br") letters.push_back(tags.Style('\n'));
    // An unknown tag loses only its '<' here and the rest is read on, so in "<a<i>" the <i> still
    // works.
    if (tag == "br" || tags.Apply(tag)) {
      text.remove_prefix(end + 1);
    } else if (const char32_t code = TakeCode(text); code >= ' ' || code == '\n') {
      letters.push_back(tags.Style(code));
    }
  }
  return letters;
}

TextLayout TextLayout::Make(const std::vector<Letter>& letters, float fontSize, float width, float lineSpacing) {
  TextLayout layout;
  layout.fontSize = fontSize;
  for (std::span<const Letter> rest = letters; !rest.empty();) {
    const auto [length, skipped] = FindBreak(rest, fontSize, width);
    AddLine(layout, rest.first(length), lineSpacing);
    rest = rest.subspan(length + skipped);
    // A break that skips nothing while letters remain has cut a word. A line feed at the very end
    // leaves no letters and adds no empty line.
    layout.splitsWord |= skipped == 0 && !rest.empty();
  }
  return layout;
}
