#pragma once

// The parts of the nights' figures and props, as functions: no class.

#include "engine/render/offscreen_indicator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

// Small parts that the nights' figures and props are assembled from.
namespace nights {

// What is drawn here keeps its colours in the dark, over everything else in the world.
inline Sorting Overlay(int order = 0) { return {"UI", order - 20}; }
// On the floor, under all that stands.
inline Sorting Decal(int order = 0) { return {"Ground", order}; }

// Switched off, and drawn ahead with the level all the same: for a look that shows later, so that its first showing
// costs no frame.
Object& HiddenDrawnAhead(Object& object);
// A child that shows one of assets/art/nights/props.svg.
SpriteRenderer& Prop(Object& parent, const std::string& art, Vec2 at = {}, Sorting sorting = {});
// A child that shows any sprite at that width.
SpriteRenderer& Fitted(Object& parent, std::string name, Sprite sprite, Vec2 at, float width, Sorting sorting = {});
// An inactive arrow to its parent, which keeps clear of the HUD.
OffscreenIndicator& Waypoint(Object& parent, std::string name, Sprite icon);
// Outlined words on the overlay. The size is in art units.
Text& WorldText(Object& parent, std::string name, Vec2 at, float size, Color color = {});
// A hider's name under its feet, for a figure at the levels' scale. It moves over the head, or lower down, or out of
// sight, rather than cover another name or a face; the label of the highest rank always shows.
Text& NameLabel(Object& figure, Color color = {}, int rank = 0);
// Keeps the names off a hider at the levels' scale.
void KeepNamesOff(Object& figure);

}  // namespace nights
