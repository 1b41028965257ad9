/*
 * Builds a canvas with a grid of labelled cells, steps the engine for the time asked and saves
 * what an offscreen display shows. The number of exhibits and the cell's shape set the columns,
 * and the rows then set the display's height. The display is made and its size given to the engine
 * before the canvas is built on it.
 */
#include "contact_sheet/sheet.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/display.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr float kWidth = Canvas::kReferenceSize.x;  // So a canvas unit is a pixel.
constexpr int kFewestColumns = 3;
constexpr int kMostColumns = 14;
constexpr float kGap = 6;
constexpr float kLabelHeight = 24;
constexpr float kLargestScale = 3;
constexpr float kFrame = 1.f / 60;
constexpr Color kCellColor = Color::Hex(0x3d5a76);

void AddCell(Object& canvas, const Exhibit& exhibit, Vec2 fromTopLeft, Vec2 size) {
  Object& cell = canvas.AddChild("cell", fromTopLeft);
  cell.SetAnchor({0, 1});
  cell.SetSize(size - Vec2{kGap, kGap});
  cell.Add<Image>(Sprite(), kCellColor);

  const Vec2 room = cell.Size() - Vec2{2 * kGap, 2 * kGap + kLabelHeight};
  // The tighter side decides: art of 400 by 100 in a room of 200 by 100 gets min(0.5, 1, 3) = 0.5.
  // Small art grows threefold at most.
  const float scale = std::min({room.x / exhibit.bounds.Size().x, room.y / exhibit.bounds.Size().y, kLargestScale});
  // Centres the bounds, not the origin, in the space above the label.
  Object& holder = cell.AddChild("holder", Vec2{0, kLabelHeight / 2} - exhibit.bounds.Center() * scale);
  holder.SetLocalScale(scale);
  exhibit.build(holder.AddChild("exhibit"));

  Object& label = cell.AddChild("label", {0, (kLabelHeight - cell.Size().y) / 2});
  label.SetSize({room.x, kLabelHeight});
  label.Add<Text>(exhibit.label, TextStyle{.size = 18, .wrap = false});
}

}  // namespace

bool SaveContactSheet(const std::vector<Exhibit>& exhibits, const std::string& file, float seconds, float cellShape) {
  if (exhibits.empty()) throw std::runtime_error("there is nothing of that name to show");
  const int count = static_cast<int>(exhibits.size());
  // 24 exhibits in square cells give sqrt(36) = 6 columns, and so 4 rows.
  const int columns =
      Clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.5f * cellShape))), kFewestColumns, kMostColumns);
  const int rows = (count + columns - 1) / columns;
  const Vec2 cell{kWidth / columns, kWidth / columns * cellShape + kLabelHeight};

  Display display({.width = static_cast<int>(kWidth), .height = static_cast<int>(rows * cell.y), .offscreen = true});
  Engine::Current().SetScreenSize(display.PixelSize());
  Instantiate("sheet", [&](Object& root) {
    root.Add<Canvas>(Sorting("UI"), Canvas::Match::Width);
    for (int i = 0; i < count; ++i) {
      const int row = i / columns;
      AddCell(root, exhibits[i], Vec2{i % columns + 0.5f, -row - 0.5f} * cell, cell);
    }
  });
  // Runs at least once, so a sheet at 0 seconds still gets a frame.
  for (float time = 0; time <= seconds; time += kFrame) Engine::Current().Step(kFrame);
  return display.SaveScreenshot(file);
}
