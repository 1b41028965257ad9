#include "content/kit/glasshouse.h"

#include "content/effects/effects.h"
#include "content/kit/kit.h"

namespace kit {
namespace {

// More than the widest and the tallest screen show.
constexpr Vec2 kExtent{3840, 1120};
constexpr float kWindowHeight = 560;

// Pots along the floor below the middle 1920x1080, which only a screen taller than 16:9 shows, so that its extra
// height is no bare floor. They hang from a line just below the middle, and the screen's edge cuts them off.
void AddPlanters(Object& hall) {
  constexpr float kTopLine = -580;
  constexpr float kStep = 330;
  constexpr const char* kPots[] = {"bloom", "barrel", "plant", "bed", "cactus", "seedlings", "roses", "crates"};
  for (int i = 0; i < std::ssize(kPots); ++i) {
    const float x = (i - (std::ssize(kPots) - 1) / 2.f) * kStep;
    const float y = kTopLine - (i % 2) * 30;
    Picture(hall, kPots[i], std::string("scenery/furniture/") + kPots[i], {.at = {x, y}}).GetObject().pivot = kTop;
  }
}

void AddTiles(Object& hall, const char* name, Vec2 at, Vec2 size) {
  Group(hall, name, {at, size}).Add<Image>(std::string("home/hall/") + name).type = Image::Type::Tiled;
}

}  // namespace

Object& Glasshouse(Object& parent, float horizon) {
  Object& hall = Cover(parent, "glasshouse");
  AddTiles(hall, "window", {0, horizon + kWindowHeight}, {kExtent.x, 2 * kWindowHeight});
  AddTiles(hall, "floor", {0, horizon - kExtent.y / 2}, kExtent);
  Group(hall, "ledge", {{0, horizon - 30}, {kExtent.x, 110}}).Add<Image>("home/hall/ledge");
  for (int i = -5; i <= 5; ++i) {
    Object& vine =
        Picture(hall, "vine", "home/hall/vine", {.at = {i * 320.f, 20.f + i * i % 3 * 60}, .anchor = kTop}).GetObject();
    vine.pivot = kTop;
    AddSway(vine, 2.5f, 4 + i * 0.2f);
  }
  AddPlanters(hall);
  effects::Motes(hall, "motes", {2400, 1200});
  return hall;
}

}  // namespace kit
