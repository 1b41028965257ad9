#pragma once

// The lights: several classes of one topic.

#include "engine/render/draw_node.h"

// Turns the lighting on for its scene: all that is lit is multiplied by this colour, except where PointLights bring it
// back up. Nothing gets brighter than it is drawn. Without one, point lights have no effect.
class AmbientLight : public DrawNode {
 public:
  explicit AmbientLight(Color color = {}) : color(color) {}
  void Enlist(const DrawState& state, Scenery& scenery) override;

  Color color;
};

// A round pool of light: full out to the inner radius and gone at the outer one. The radii are in world units,
// whatever the object's scale.
class PointLight : public DrawNode {
 public:
  explicit PointLight(float innerRadius = 0, float outerRadius = 3, Color color = {})
      : innerRadius(innerRadius), outerRadius(outerRadius), color(color) {}
  void Enlist(const DrawState& state, Scenery& scenery) override;

  float innerRadius;
  float outerRadius;
  Color color;
  float intensity = 1;
  // The share of the light that ShadowCasters stop. Shadows cost time: leave it at 0 for small lights.
  float shadowIntensity = 0;
};

// An upright block that throws a shadow. Light falls on the block itself, and on those that it touches, and stops at
// their far side. A light that is inside a block shines through it, so carry a figure's light at its feet.
class ShadowCaster : public DrawNode {
 public:
  explicit ShadowCaster(Rect area) : area(area) {}
  void Enlist(const DrawState& state, Scenery& scenery) override;

  // In local units.
  Rect area;
};
