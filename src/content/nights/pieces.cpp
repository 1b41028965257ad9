/*
 * Makes the small pieces that the nights' builders share: sprites, arrows, world text and name
 * labels. The helpers that make a child return its component, so that the caller can store it in a
 * controller or adjust it.
 */
#include "content/nights/pieces.h"

#include "content/effects/effects.h"
#include "engine/ui/label_spacing.h"

namespace nights {

Object& HiddenDrawnAhead(Object& object) {
  object.drawnAhead = true;
  object.SetActive(false);
  return object;
}

SpriteRenderer& Prop(Object& parent, const std::string& art, Vec2 at, Sorting sorting) {
  return parent.AddChild(art, at).Add<SpriteRenderer>(Sprite("nights/props/" + art), sorting);
}

SpriteRenderer& Fitted(Object& parent, std::string name, Sprite sprite, Vec2 at, float width, Sorting sorting) {
  Object& object = parent.AddChild(std::move(name), at);
  // The scale is the wanted width over the sprite's own width in world units: a sprite 2 units
  // wide, asked for at 0.8, gets 0.4. The height follows in proportion. The size is read here,
  // before the sprite is moved away below.
  object.SetLocalScale(width / (sprite.Size().x * kWorldUnitsPerArtUnit));
  return object.Add<SpriteRenderer>(std::move(sprite), sorting);
}

OffscreenIndicator& Waypoint(Object& parent, std::string name, Sprite icon) {
  OffscreenIndicator& arrow = effects::Waypoint(parent, std::move(name), std::move(icon));
  arrow.margin = {100, 250, 100, 290};
  return arrow;
}

Text& WorldText(Object& parent, std::string name, Vec2 at, float size, Color color) {
  const TextStyle style{.size = size, .wrap = false, .richText = false};
  Text& text = parent.AddChild(std::move(name), at).Add<Text>("", style, color);
  text.sorting = Overlay(1);
  return text;
}

Text& NameLabel(Object& figure, Color color, int rank) {
  constexpr Vec2 kUnderFeet{0, -0.85f};
  constexpr Vec2 kLower{0, -1.65f};
  constexpr Vec2 kOverHead{0, 3.45f};
  Text& label = WorldText(figure, "nameDisplay", kUnderFeet, 72, color);
  label.GetObject().Add<SpacedLabel>(label, std::vector{kUnderFeet, kOverHead, kLower}, rank);
  return label;
}

// The box runs from 0.2 to 3 in height, so it leaves free the label's places at -0.85 and 3.45.
void KeepNamesOff(Object& figure) { figure.Add<KeepClear>(Rect{{-1, 0.2f}, {1, 3}}); }

}  // namespace nights
