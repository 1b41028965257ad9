/*
 * Reads an SVG sheet once, and then writes any of its sprites as a document that stands alone. The
 * constructor indexes the ids and collects the root's direct <svg> children as sprites; both maps
 * point into document_, which has to stay unchanged. Each request gets a Writer of its own, which
 * walks the sprite's tree, resolves colours on the way down through a Style passed by value, and
 * gathers tags and gradients in two strings that are joined at the end.
 */
#include "engine/assets/art_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace {

constexpr int kDeepestNesting = 64;  // Anything deeper is a <use> of itself.

// Without this factor, rounding leaves the last column of a tile a little transparent, which shows as a seam.
constexpr float kOvershoot = 1.000002f;

// A soft gradient runs from the colour mixed with warm light to the colour mixed with the night.
constexpr uint32_t kSoftLight = 0xfffbe8;
constexpr uint32_t kSoftShade = 0x3a1c4a;
constexpr float kSoftLightShare = 0.28f;
constexpr float kSoftShadeShare = 0.14f;

// The offsets and opacities of a glow: a bell, so that its rim doesn't show.
constexpr std::array<std::pair<float, float>, 6> kGlowStops{
    {{0, 1}, {.2f, .8f}, {.4f, .48f}, {.6f, .22f}, {.8f, .06f}, {1, 0}}};

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
  return std::find(choices.begin(), choices.end(), text) != choices.end();
}

bool IsGradient(const XmlElement& element) { return element.name.ends_with("Gradient"); }

// from_chars doesn't skip separators, so the loop does. Text after the Nth number is ignored,
// which lets "50%" be read as 50. Too few numbers throw, and so does a missing attribute that has
// no fallback.
template <size_t N>
std::array<float, N> Numbers(const XmlElement& element, std::string_view attribute, std::string_view fallback = {}) {
  const std::string_view text = element.Get(attribute, fallback);
  const char* at = text.data();
  const char* const end = at + text.size();
  std::array<float, N> numbers{};
  for (float& number : numbers) {
    while (at != end && (*at == ' ' || *at == ',')) ++at;
    const auto [next, error] = std::from_chars(at, end, number);
    if (error != std::errc()) throw XmlError(element.line, fmt::format("{} needs {} number(s)", attribute, N));
    at = next;
  }
  return numbers;
}

float Number(const XmlElement& element, std::string_view attribute) { return Numbers<1>(element, attribute, "0")[0]; }

std::optional<uint32_t> ParseHex(std::string_view digits) {
  // Each digit is doubled, so "f80" is read as "ff8800".
  if (digits.size() == 3) return ParseHex(fmt::format("{0}{0}{1}{1}{2}{2}", digits[0], digits[1], digits[2]));
  uint32_t rgb = 0;
  const char* const end = digits.data() + digits.size();
  // from_chars stops quietly at the first character that isn't a hex digit, so the whole text
  // counts as a colour only if it got to the end.
  if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end) return std::nullopt;
  return rgb;
}

uint32_t Mix(uint32_t from, uint32_t to, float share) {
  uint32_t mixed = 0;
  // The channels are mixed one by one, as mixing the packed number would carry from one into the
  // next. Mixing 0 with 232 at a share of 0.28 gives 64.96, which is rounded to 65.
  for (const int shift : {0, 8, 16}) {
    const float channel = (from >> shift & 0xff) * (1 - share) + (to >> shift & 0xff) * share;
    mixed |= static_cast<uint32_t>(channel + 0.5f) << shift;  // NOLINT(bugprone-incorrect-roundings): never negative
  }
  return mixed;
}

}  // namespace

// Writes one sprite's document.
class ArtSheet::Writer {
 public:
  Writer(const ArtSheet& sheet, const Palette& palette) : sheet_(sheet), palette_(palette) {}

  // Moved by whole pixels, a part is drawn with the very pixels that it has in the whole.
  std::string Document(const Entry& entry, int width, int height, const PixelArea& part) {
    const Rect& bounds = entry.bounds;
    // The transforms apply from right to left: the sprite's top left corner goes to the origin,
    // the sprite is scaled to the full size in pixels, and then the part's corner goes to the
    // origin. The bounds have y up and the document has y down, so the top is at -max.y and adding
    // max.y brings it to 0.
    body_ = fmt::format(R"svg(<g transform="translate({} {}) scale({:.9f} {:.9f}) translate({:f} {:f})">)svg", -part.x,
                        -part.y, width * kOvershoot / bounds.Size().x, height * kOvershoot / bounds.Size().y,
                        -bounds.min.x, bounds.max.y);
    // The root's own attributes are written on a group around the sprite, so that the sprite
    // inherits them as it does in the sheet.
    const Style style = Open("g", sheet_.document_.Root(), {});
    Write(*entry.element,
          {.color = palette_.current.value_or(style.color), .colorIsGiven = palette_.current.has_value()});
    // Put together last, because the gradients are only known once the body has been written. The
    // two closing groups belong to the root and to the transform.
    return fmt::format(R"(<svg width="{}" height="{}"><defs>{}</defs>{}</g></g></svg>)", part.width, part.height,
                       gradients_, body_);
  }

 private:
  // What an element inherits and the rasteriser doesn't track.
  struct Style {
    uint32_t color = 0xffffff;
    bool colorIsGiven = false;  // By whoever uses the element, so that the element's own colour is only a default.
    int depth = 0;
  };

  void Write(const XmlElement& element, Style style) {
    // Style is a copy for each branch, so this counts nesting and not the number of elements. It
    // also ends the recursion when a <use> leads back to itself.
    if (++style.depth > kDeepestNesting) throw XmlError(element.line, "an element uses itself");
    const bool isUse = element.name == "use";
    const std::string_view tag =
        isUse || IsOneOf(element.name, {"svg", "symbol"}) ? "g" : std::string_view(element.name);
    style = Open(tag, element, style);
    if (isUse) WriteUsed(element, style);
    for (const XmlElement& child : element.children) {
      // These draw nothing where they stand. They are still found through a <use> or a paint,
      // since the index covers the whole sheet.
      if (!IsOneOf(child.name, {"defs", "symbol"}) && !IsGradient(child)) Write(child, style);
    }
    body_ += fmt::format("</{}>", tag);
  }

  void WriteUsed(const XmlElement& use, Style style) {
    // With neither attribute the id comes out empty; Index never stores such an id, so Lookup
    // throws.
    const std::string_view link = use.Get("href", use.Get("xlink:href", "#"));
    // Only a colour on this very <use> overrides the one on the element it refers to. An inherited
    // colour is passed on too, but gives way to the element's own.
    style.colorIsGiven = !use.Get("color").empty();
    body_ += fmt::format(R"svg(<g transform="translate({:f} {:f})">)svg", Number(use, "x"), Number(use, "y"));
    Write(Lookup(use, link.substr(link.starts_with('#'))), style);
    body_ += "</g>";
  }

  // Writes the opening tag, and returns the style for what is inside.
  Style Open(std::string_view tag, const XmlElement& element, Style style) {
    const std::string_view color = element.Get("color");
    // Resolved against the style from outside, so that "current" here means the parent's colour.
    if (!color.empty() && !style.colorIsGiven) style.color = Rgb(element, color, style);
    // The override holds for the used element alone; colours set further inside it apply as usual.
    style.colorIsGiven = false;

    body_ += fmt::format("<{}", tag);
    for (const auto& [name, value] : element.attributes) {
      // An element that is used twice is written twice, and would repeat its id. The colour is
      // left out because each paint is already resolved to a plain value.
      if (IsOneOf(name, {"id", "color"})) continue;
      const bool isPaint = IsOneOf(name, {"fill", "stroke"});
      body_ += fmt::format(R"( {}="{}")", name, isPaint ? Paint(element, value, style) : value);
    }
    body_ += '>';
    return style;
  }

  std::string Paint(const XmlElement& element, std::string_view paint, const Style& style) {
    if (paint.starts_with('#') || paint == "currentColor") return fmt::format("#{:06x}", Rgb(element, paint, style));
    // Other paints, such as "none", pass through as they are.
    if (!paint.starts_with("url(#") || !paint.ends_with(')')) return std::string(paint);

    // Cuts off the 5 characters of "url(#" and the closing bracket: "url(#soft-f80)" leaves
    // "soft-f80", and the colour is what follows its first 5 characters.
    const std::string_view name = paint.substr(5, paint.size() - 6);
    // Each paint gets a new gradient, even for a name seen before, because the current colour may
    // differ from one use to the next.
    const std::string id = fmt::format("g{}", gradientCount_++);
    // A gradient that the sheet defines itself goes before a built-in one of the same name.
    if (sheet_.elements_.contains(name) || !IsOneOf(name.substr(0, 5), {"soft-", "glow-"})) {
      CopyGradient(id, Lookup(element, name), style);
    } else if (name.starts_with("soft-")) {
      DefineSoft(id, Rgb(element, name.substr(5), style));
    } else {
      DefineGlow(id, Rgb(element, name.substr(5), style), element);
    }
    return fmt::format("url(#{})", id);
  }

  uint32_t Rgb(const XmlElement& element, std::string_view text, const Style& style) const {
    // Returned without a swap, because a colour from an attribute was swapped when it was stored.
    // With swaps from A to B and from B to A, a second pass would undo the first.
    if (IsOneOf(text, {"current", "currentColor"})) return style.color;
    const std::optional<uint32_t> rgb = ParseHex(text.substr(text.starts_with('#')));
    if (!rgb) throw XmlError(element.line, fmt::format("\"{}\" is not a colour of 3 or 6 hex digits", text));
    // Compares the parsed numbers, so "#F80" and "ff8800" meet the same swap. The first match is
    // final, and its result isn't swapped again.
    const auto swap =
        std::find_if(palette_.swaps.begin(), palette_.swaps.end(), [&](const ColorSwap& s) { return s.from == *rgb; });
    return swap == palette_.swaps.end() ? *rgb : swap->to;
  }

  void DefineSoft(std::string_view id, uint32_t rgb) {
    gradients_ += fmt::format(R"(<linearGradient id="{}" x1="0%" y1="0%" x2="0%" y2="100%">)", id);
    AddStop(0, Mix(rgb, kSoftLight, kSoftLightShare), 1);
    AddStop(0.55f, rgb, 1);
    AddStop(1, Mix(rgb, kSoftShade, kSoftShadeShare), 1);
    gradients_ += "</linearGradient>";
  }

  // For an ellipse, the matrix stretches a unit circle to rx and ry and moves it to the centre:
  // with rx 20 and cx 5, the rim at x = 1 lands at 25.
  void DefineGlow(std::string_view id, uint32_t rgb, const XmlElement& shape) {
    // The rasteriser keeps a gradient round whatever its shape's bounds are, so an ellipse needs one of its own.
    const std::string placement =
        shape.name != "ellipse"
            ? R"(cx="50%" cy="50%" r="50%")"
            : fmt::format(
                  R"svg(gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" gradientTransform="matrix({:f} 0 0 {:f} {:f} {:f})")svg",
                  Number(shape, "rx"), Number(shape, "ry"), Number(shape, "cx"), Number(shape, "cy"));
    gradients_ += fmt::format(R"(<radialGradient id="{}" {}>)", id, placement);
    for (const auto& [offset, opacity] : kGlowStops) AddStop(offset, rgb, opacity);
    gradients_ += "</radialGradient>";
  }

  void AddStop(float offset, uint32_t rgb, float opacity) {
    gradients_ +=
        fmt::format(R"(<stop offset="{:f}" stop-color="#{:06x}" stop-opacity="{:f}"/>)", offset, rgb, opacity);
  }

  void CopyGradient(std::string_view id, const XmlElement& gradient, const Style& style) {
    // The rasteriser understands shares of a shape's bounds only as percentages.
    const bool inShares = gradient.Get("gradientUnits") != "userSpaceOnUse";
    gradients_ += fmt::format(R"(<{} id="{}")", gradient.name, id);
    for (const auto& [name, value] : gradient.attributes) {
      if (name == "id") continue;
      // A cx of "0.5" becomes 50%. Values that are already percentages, and gradients in user
      // space, keep their numbers.
      const bool isShare =
          inShares && IsOneOf(name, {"x1", "y1", "x2", "y2", "cx", "cy", "r"}) && !value.ends_with('%');
      gradients_ +=
          fmt::format(R"( {}="{}")", name, isShare ? fmt::format("{:f}%", Number(gradient, name) * 100) : value);
    }
    gradients_ += '>';
    for (const XmlElement& stop : gradient.children) {
      // Both "50%" and "0.5" come out as 0.5. The stop's colour is resolved with the style of the
      // shape being painted, so one gradient can follow the current colour of each of its users.
      AddStop(Number(stop, "offset") / (stop.Get("offset").ends_with('%') ? 100 : 1),
              Rgb(stop, stop.Get("stop-color", "#000"), style), Numbers<1>(stop, "stop-opacity", "1")[0]);
    }
    gradients_ += fmt::format("</{}>", gradient.name);
  }

  const XmlElement& Lookup(const XmlElement& user, std::string_view id) const {
    const auto found = sheet_.elements_.find(id);
    // Reports the line of the element that refers to the id, since that is where the name has to
    // be looked for.
    if (found == sheet_.elements_.end()) throw XmlError(user.line, fmt::format("nothing has the id \"{}\"", id));
    return *found->second;
  }

  const ArtSheet& sheet_;
  const Palette& palette_;
  // These only ever grow, so a Writer serves for a single document.
  std::string body_;
  std::string gradients_;
  int gradientCount_ = 0;
};

ArtSheet::ArtSheet(std::string_view text) : document_(text) {
  // Comes first, so that a repeated id has already thrown and no sprite below can replace another.
  Index(document_.Root());
  for (const XmlElement& child : document_.Root().children) {
    if (child.name != "svg") continue;
    const std::string id(child.Get("id"));
    const auto [x, y, width, height] = Numbers<4>(child, "viewBox");
    const auto [left, top, right, bottom] = Numbers<4>(child, "data-slice", "0 0 0 0");
    if (id.empty() || width <= 0 || height <= 0) throw XmlError(child.line, "a sprite needs an id and a size");
    if (left + right > width || top + bottom > height)
      throw XmlError(child.line, "the slice is larger than the sprite");
    ids_.push_back(id);
    const bool isGlow = child.children.size() == 1 && child.children[0].Get("fill").starts_with("url(#glow-");
    // Turns y over and makes the view box's origin the pivot. A viewBox of "-8 -16 16 16" gives x
    // from -8 to 8 and y from 0 to 16, with the pivot at the middle of the bottom edge.
    entries_[id] = {&child, Rect{{x, -y - height}, {x + width, -y}}, {left, top, right, bottom}, isGlow};
  }
}

void ArtSheet::Index(const XmlElement& element) {
  const std::string_view id = element.Get("id");
  // The keys are views of the document's own text, and like the element pointers they last only as
  // long as document_ does.
  if (!id.empty() && !elements_.emplace(id, &element).second) {
    throw XmlError(element.line, fmt::format("the id \"{}\" is taken", id));
  }
  for (const XmlElement& child : element.children) Index(child);
}

const ArtSheet::Entry* ArtSheet::Find(std::string_view id) const {
  const auto found = entries_.find(id);
  // The entries don't change after construction, so the pointer holds as long as the sheet.
  return found == entries_.end() ? nullptr : &found->second;
}

std::string ArtSheet::Document(const Entry& entry, const Palette& palette, int width, int height) const {
  return Document(entry, palette, width, height, {0, 0, width, height});
}

std::string ArtSheet::Document(const Entry& entry, const Palette& palette, int width, int height,
                               const PixelArea& part) const {
  return Writer(*this, palette).Document(entry, width, height, part);
}
