#pragma once

// A light's triangles, as a function: no class.

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/scenery.h"

// Adds the triangles of a light: a fan of rays that fade with distance and end where their shadows begin.
void AddLightMesh(const Scenery::Light& light, std::span<const Rect> shadowCasters, const Rect& screen, DrawList& list);
