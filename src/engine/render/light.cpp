/*
 * Lights and casters write themselves into the Scenery, already turned from world or local units
 * into pixels.
 */
#include "engine/render/light.h"

#include "engine/render/scenery.h"

void AmbientLight::Enlist(const DrawState&, Scenery& scenery) { scenery.ambient = color; }

void PointLight::Enlist(const DrawState& state, Scenery& scenery) {
  const float pixelsPerUnit = state.view.xAxis.Length();
  const Vec2 at = state.transform.origin;
  const float outer = outerRadius * pixelsPerUnit;
  // Skips a light whose circle cannot reach the screen: with the nearest screen point 80 pixels
  // off, an outer radius of 80 is dropped.
  if (intensity <= 0 || Distance(at, scenery.screen.Nearest(at)) >= outer) return;
  scenery.lights.push_back({at, Clamp(innerRadius * pixelsPerUnit, 0.f, outer), outer,
                            color.WithAlpha(color.a * intensity), Clamp01(shadowIntensity)});
}

void ShadowCaster::Enlist(const DrawState& state, Scenery& scenery) {
  scenery.shadowCasters.push_back(state.transform.Bounds(area));
}
