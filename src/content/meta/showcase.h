#pragma once

// The builders of a showcase, as functions: no class.

#include "content/kit/kit.h"

class Skeleton;

// A lit stump on which a prize is shown off. Returns the spot for its feet, in front of the light.
Object& AddShowcase(Object& parent, Vec2 at, kit::Rgb light = kit::kGold);
// The hider on such a spot, in the worn skin until the rules dress it.
Skeleton& AddModel(Object& spot, std::string name, float scale = 1.35f, Vec2 at = {});
// A pet there. The rules choose which.
Skeleton& AddPetModel(Object& spot, std::string name, float scale, Vec2 at = {});

// Puts the glasshouse behind all that is on the screen, whose own dimming then darkens it.
void AddHall(Object& screen);
inline constexpr float kPresentationDim = 0.55f;

// A whole screen that presents one prize: a ribbon above a showcase, between flowers, and room for a button below.
inline constexpr Vec2 kPresentationButtonAt{0, -340};
Object& AddPresentation(Object& screen, std::string title, kit::Rgb color);
// A hidden layer over a popup, with the darkened glasshouse to present a prize in.
Object& AddPresentationLayer(Object& root, std::string name);
// Makes it spring up whenever it is shown.
void AddPopIn(Object& object);

// A popup that fills the screen with the glasshouse, and has the counters and a "closeButton" along its top.
kit::PopupFrame AddHallPopup(Object& root);
