/*
 * Builds the kit's images, from single icons to small animated groups. Picture is the base: it
 * makes a Group, adds the Image and settles its size, and the other builders choose a sprite, tint
 * or place for it. Shine and PointingHand wrap their pictures in an outer group, so that spinning
 * or bobbing an inner object leaves the returned one where the caller put it.
 */
#include "content/kit/kit.h"

namespace kit {

Image& Picture(Object& parent, std::string name, Sprite sprite, const Place& place) {
  Image& image = Group(parent, std::move(name), place).Add<Image>(sprite);
  // A sprite with slice borders may be stretched to its box, so its proportions are kept only when
  // the borders are zero.
  image.preserveAspect = sprite.Slice() == Insets{};
  // A zero size stands for the sprite's own size.
  if (place.size == Vec2{}) image.SetNativeSize();
  return image;
}

void Spares(Object& parent, const std::vector<Sprite>& sprites, Vec2 size) {
  Object& spares = Group(parent, "spares");
  for (const Sprite& sprite : sprites) Picture(spares, "spare", sprite, {.size = size});
  spares.SetActive(false);
}

Sprite IconSprite(std::string_view icon) { return "ui/icons/" + std::string(icon); }

Image& Icon(Object& parent, std::string_view icon, Vec2 at, float size) {
  return Picture(parent, "icon", IconSprite(icon), {at, {size, size}});
}

Sprite CellSprite(Rgb color) { return {"ui/kit/cell", {color}}; }

Image& Cell(Object& parent, std::string name, const Place& place, Rgb color) {
  return Picture(parent, std::move(name), CellSprite(color), place);
}

Image& Outline(Object& parent, std::string name, Rgb color) {
  Image& outline = Picture(parent, std::move(name), {"ui/kit/outline", {color}});
  // The negative margin lets the outline reach past its parent, where the positive one in Bar
  // keeps the fill inside the track.
  outline.GetObject().Stretch({-8, -8});
  return outline;
}

Image& Plate(Object& parent, std::string name, const Place& place, Color color) {
  Image& plate = Picture(parent, std::move(name), "ui/kit/plate", place);
  plate.color = color;
  return plate;
}

Image& Panel(Object& parent, std::string name, const Place& place, bool dark) {
  return Picture(parent, std::move(name), dark ? "ui/kit/frame_dark" : "ui/kit/frame", place);
}

Object& Shine(Object& parent, Vec2 at, float size, Rgb color) {
  Object& shine = Group(parent, "shine", {at});
  Picture(shine, "glow", "ui/kit/glow", {.size = {size, size}}).color = Color::Hex(color, 0.8f);
  // From a quarter of the rays, turned four times: a picture a quarter the size.
  Object& rays = Group(shine, "rays");
  const Vec2 quarter{size / 2, size / 2};
  for (int turn = 0; turn < 4; ++turn) {
    Object& turned = Group(rays, "turned");
    turned.SetLocalRotation(90.f * turn);
    // Moved by half its own size, each quarter has a corner on the centre it turns round. For a
    // size of 270 the quarters are 135 square and sit 67.5 off centre, so together they fill the
    // 270 square.
    Picture(turned, "quarter", "ui/kit/raysQuarter", {quarter / 2, quarter}).color = Color::Hex(color, 0.7f);
  }
  AddSpin(rays, -18);
  return shine;
}

Object& PointingHand(Object& parent, std::string name, Vec2 at) {
  Object& pointer = Group(parent, std::move(name), {at});
  Object& hand = Picture(pointer, "hand", "ui/kit/hand").GetObject();
  hand.pivot = {0.39f, 0.96f};  // The fingertip.
  hand.SetLocalRotation(25);
  AddBob(hand, {14, -30}, 0.8f);
  return pointer;
}

Image& Bar(Object& parent, std::string name, const Place& place, Rgb color) {
  const Vec2 size = place.size == Vec2{} ? Vec2{600, 60} : place.size;
  // The art fits a height of 60. A bar 30 high gets a scale of 0.5, which halves the pattern and
  // makes the fill's margin 5. The returned image is the fill, so the bar as a whole is its
  // parent, the track.
  const float scale = size.y / 60;
  Image& track = Picture(parent, name + "Track", {"ui/kit/pill", {0x4d4380}}, {place.at, size, place.anchor});
  track.patternScale = scale;
  Image& fill = Picture(track.GetObject(), std::move(name), {"ui/kit/bar_fill", {color}});
  fill.GetObject().Stretch(Vec2{10, 10} * scale);
  fill.patternScale = scale;
  fill.type = Image::Type::Filled;
  return fill;
}

}  // namespace kit
