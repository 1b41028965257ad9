#pragma once

// The pieces of the task popups, as functions: no class.

#include <functional>

#include "content/kit/kit.h"

class TaskPopup;

// The pieces that the task popups are drawn from. Each popup is a machine on a potting bench, before the glasshouse's
// windows.
namespace machine {

inline constexpr Vec2 kStageSize{1200, 660};
// The height of the bench's top on the stage.
inline constexpr float kBench = -284;

inline constexpr kit::Rgb kSteel = 0x8f9bb8;
inline constexpr kit::Rgb kEnamel = 0xe8e4f4;
inline constexpr kit::Rgb kTeal = 0x3fa68a;
inline constexpr kit::Rgb kCopper = 0xd9884a;
inline constexpr kit::Rgb kWood = 0x96603f;
inline constexpr kit::Rgb kDark = 0x2a2740;
inline constexpr kit::Rgb kGlass = 0x1f4a4d;
inline constexpr kit::Rgb kPink = 0xff8fc0;

// Frames the task, with a line of instruction underneath and a stamp for when it is done. Returns the stage.
Object& FrameTask(TaskPopup& task, std::string title, std::string instruction);

// Sprites of the sheets tasks/parts and tasks/machines.
Sprite Part(std::string_view name, kit::Rgb color = kit::kWhite);
Sprite Art(std::string_view name, kit::Rgb color = kit::kWhite);
// Shows the sprite with its middle there, named after itself.
Image& Put(Object& parent, const Sprite& sprite, Vec2 at = {}, float scale = 1);
// The same, but placed, turned and scaled about the sprite's own pivot.
Object& Pin(Object& parent, const Sprite& sprite, Vec2 at, float scale = 1);

// A riveted housing, and a window sunk into one.
Object& Casing(Object& parent, Vec2 at, Vec2 size, kit::Rgb color);
Object& Inset(Object& parent, Vec2 at, Vec2 size, kit::Rgb color = kDark);
// A line of glowing text in a window of its own, which is the text's parent.
Text& Display(Object& parent, std::string name, std::string text, Vec2 at, Vec2 size, float fontSize = 44);
// A button whose first image is that sprite.
Button& PictureButton(Object& parent, std::string name, const Sprite& sprite, Vec2 at);
// Arrows that keep nodding downwards.
void DownArrows(Object& parent, Vec2 at);
// The hand that points at the first control, small enough to leave the instruction readable.
Object& Hint(TaskPopup& task, Object& parent, Vec2 at = {});
// Lets looks follow the state of the rules, by calling `show` late in every frame.
void EveryFrame(Object& owner, std::function<void()> show);

}  // namespace machine
