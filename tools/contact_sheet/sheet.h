#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// One labelled picture on a contact sheet.
struct Exhibit {
  std::string label;
  // What it covers around its origin, in art units.
  Rect bounds;
  // Furnishes an object on a canvas.
  Template build;
};

// Lays the exhibits out in a grid, each as large as fits its cell, plays that many seconds and saves the picture.
// A cell is `cellShape` times as high as it is wide.
bool SaveContactSheet(const std::vector<Exhibit>& exhibits, const std::string& file, float seconds = 0,
                      float cellShape = 1);
