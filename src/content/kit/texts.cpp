/*
 * Builds the kit's texts, plain or on a picture. Heading, Label and Paragraph each hand AddText a
 * usual size and colour, which the options may override. Ribbon, Counter and SpeechBubble make
 * their picture first and put one of those plain texts inside it. They return the inner text, so a
 * caller who wants to move or hide the whole must go to its parent.
 */
#include "content/kit/kit.h"

namespace kit {
namespace {

Text& AddText(Object& parent, std::string name, const TextOptions& options, TextStyle style, Rgb color) {
  if (options.fontSize > 0) style.size = options.fontSize;
  style.align = options.align;
  Object& object = Group(parent, std::move(name), {options.at, options.size, options.anchor});
  return object.Add<Text>(options.text, style, Color::Hex(options.color.value_or(color)));
}

// Only a size of zero both ways falls back to the usual one. A size such as {300, 0} is taken as
// given.
Place PlaceOf(const TextOptions& options, Vec2 usualSize) {
  return {options.at, options.size == Vec2{} ? usualSize : options.size, options.anchor};
}

}  // namespace

Text& Heading(Object& parent, std::string name, const TextOptions& options) {
  return AddText(parent, std::move(name), options, {.size = 76}, kWhite);
}

Text& Label(Object& parent, std::string name, const TextOptions& options) {
  return AddText(parent, std::move(name), options, {.size = 44}, kWhite);
}

Text& Paragraph(Object& parent, std::string name, const TextOptions& options) {
  return AddText(parent, std::move(name), options, {.size = 46, .outline = 0, .shadow = 0}, kBrown);
}

Text& Ribbon(Object& parent, std::string name, const TextOptions& options) {
  const Place place = PlaceOf(options, {760, 146});
  // Measured against the usual height of 146. A ribbon 400 by 73 has a scale of 0.5, so its text
  // box is 315 by 50 and its font 36. The colour option tints the ribbon, and the text stays
  // white.
  const float scale = place.size.y / 146;
  Image& ribbon = Picture(parent, name + "Ribbon", {"ui/kit/ribbon", {options.color.value_or(kRed)}}, place);
  ribbon.patternScale = scale;
  return Heading(ribbon.GetObject(), std::move(name),
                 {.text = options.text,
                  .at = {0, 11 * scale},
                  .size = {place.size.x - 170 * scale, 100 * scale},
                  .fontSize = options.fontSize > 0 ? options.fontSize : 72 * scale});
}

Text& Counter(Object& parent, std::string name, Sprite icon, const TextOptions& options) {
  const Place place = PlaceOf(options, {260, 80});
  const float height = place.size.y;
  Image& pill = Picture(parent, name + "Pill", {"ui/kit/pill", {0x2c2450}}, place);
  pill.patternScale = height / 60;
  // Everything follows from the height. At the usual 260 by 80 the icon is 96 square and centred
  // 28 from the left end, so it overhangs the pill. The text is then 156 wide with a font of 48.
  Picture(pill.GetObject(), "icon", icon, {{height * 0.35f, 0}, Vec2{height, height} * 1.2f, kLeft});
  return Label(pill.GetObject(), std::move(name),
               {.text = options.text,
                .at = {height * 0.35f, 1},
                .size = {place.size.x - height * 1.3f, height},
                .fontSize = options.fontSize > 0 ? options.fontSize : height * 0.6f,
                .color = options.color});
}

Text& SpeechBubble(Object& parent, std::string name, const TextOptions& options, float tail) {
  Object& bubble = Picture(parent, std::move(name), "ui/kit/bubble", PlaceOf(options, {720, 220})).GetObject();
  Object& tip = Picture(bubble, "tail", "ui/kit/bubble_tail", {.at = {0, -9}, .anchor = {tail, 0}}).GetObject();
  // `tail` is a fraction of the bubble's width along its lower edge. Past the middle the picture
  // is mirrored, so the tail leans the other way.
  if (tail > 0.5f) tip.SetLocalScale({-1, 1});
  Text& text = Paragraph(bubble, "text",
                         {.text = options.text, .fontSize = options.fontSize, .color = options.color.value_or(kNight)});
  text.GetObject().Stretch({36, 24});
  text.GetObject().SetLocalPosition({0, 5});
  return text;
}

}  // namespace kit
