#pragma once

// The kit of screen pieces, as functions and their options: no class.

#include "content/kit/tags.h"
#include "engine/anim/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "game/core/screens/base_ui.h"

class PopupAnimatorController;
class ScrollView;
class TextField;

// The pieces that every screen is assembled from. Each builder adds one named child to `parent` and returns the
// component that the rules will want to hold.
//
// Places are in canvas units, y up, measured from the anchor (by default the parent's middle). The middle 1920x1080 of
// the canvas always shows; on other shapes of screen there is more around it, so anchor what belongs at an edge.
// Green goes on, gold with a film icon watches a video, red closes.
namespace kit {

// Colours as they are written in the art, 0xrrggbb.
using Rgb = uint32_t;
inline constexpr Rgb kInk = 0x1d1433;
inline constexpr Rgb kNight = 0x3d3566;
inline constexpr Rgb kPurple = 0x7a6cc9;
inline constexpr Rgb kBlue = 0x4fa3f0;
inline constexpr Rgb kGreen = 0x5fc653;
inline constexpr Rgb kLime = 0x8be06a;
inline constexpr Rgb kGold = 0xffbf3a;
inline constexpr Rgb kRed = 0xef4f6b;
// A clock that is running out.
inline constexpr Rgb kAlarm = 0xff0000;
inline constexpr Rgb kGrey = 0x9a9ab2;
inline constexpr Rgb kSand = 0xe9c98f;
inline constexpr Rgb kCream = 0xfff6e0;
inline constexpr Rgb kBrown = 0x6b4130;
inline constexpr Rgb kWhite = 0xffffff;

inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};

// A size of zero means the piece's usual one.
struct Place {
  Vec2 at;
  Vec2 size;
  Vec2 anchor = kCenter;
};

// --- Holders ---

Object& Group(Object& parent, std::string name, const Place& place = {});
// Covers its parent.
Object& Cover(Object& parent, std::string name);
// Lines up its active children.
Object& Row(Object& parent, std::string name, const Place& place, float spacing);
Object& Column(Object& parent, std::string name, const Place& place, float spacing);
Object& Grid(Object& parent, std::string name, const Place& place, int columns, Vec2 spacing);
// Covers its parent and swallows touches; `dim` is how much it darkens what is behind.
Object& Blocker(Object& parent, std::string name, float dim = 0);
// Makes `window` a masked list for a ScrollView or PagedView that is on it, and returns the list's content.
Object& ScrollContent(ScrollView& view);
// A scene's root canvas with its screen stack. Add it before whatever pushes a screen when it is created.
// With the scene's screen stack, which makes the screens that the scene may show ready behind the curtain.
Object& SceneCanvas(Object& scene, std::vector<eUIName> prepared = {});
// What every level may show at its end, or on the way there.
std::vector<eUIName> LevelScreens(std::vector<eUIName> more = {});

// --- Pictures ---

// A sliced sprite is stretched over the size; any other keeps its shape.
Image& Picture(Object& parent, std::string name, Sprite sprite, const Place& place = {});
// Hidden pictures of what a picture of that size may be switched to, so that they are drawn ahead with a screen that
// is made ready behind the curtain.
void Spares(Object& parent, const std::vector<Sprite>& sprites, Vec2 size);
// One of assets/art/ui/icons.svg, by its short name: "coin", "booster_map".
Sprite IconSprite(std::string_view icon);
Image& Icon(Object& parent, std::string_view icon, Vec2 at, float size);
// A rounded, outlined tile to put something on.
Image& Cell(Object& parent, std::string name, const Place& place, Rgb color = kSand);
Sprite CellSprite(Rgb color);
// A bright rim around its parent, to mark a chosen cell.
Image& Outline(Object& parent, std::string name, Rgb color = kLime);
// A rounded, translucent patch without an outline: a quiet ground for text on a HUD.
Image& Plate(Object& parent, std::string name, const Place& place, Color color = Color::Hex(kInk, 0.6f));
// The wooden frame with its paper; or, dark, the iron one of a machine.
Image& Panel(Object& parent, std::string name, const Place& place, bool dark = false);
// A glow with slowly turning rays, to go behind a prize.
Object& Shine(Object& parent, Vec2 at, float size, Rgb color = kGold);
// A tapping hand whose fingertip is on the object's position.
Object& PointingHand(Object& parent, std::string name, Vec2 at = {});

// --- Text. It shrinks to fit its size. ---

struct TextOptions {
  std::string text;
  Vec2 at;
  Vec2 size;
  Vec2 anchor = kCenter;
  // These two default to the kind of text's own.
  float fontSize = 0;
  std::optional<Rgb> color;
  TextAlign align = TextAlign::Center;
};

// Large, white and outlined.
Text& Heading(Object& parent, std::string name, const TextOptions& options);
// The same, smaller.
Text& Label(Object& parent, std::string name, const TextOptions& options);
// Brown without an outline, for sentences on paper.
Text& Paragraph(Object& parent, std::string name, const TextOptions& options);
// A heading on a ribbon; `color` is the ribbon's. The name is the text's, and the ribbon is its parent.
Text& Ribbon(Object& parent, std::string name, const TextOptions& options);
// A number on a dark pill with an icon at its left end. The name is the text's, and the pill is its parent.
Text& Counter(Object& parent, std::string name, Sprite icon, const TextOptions& options);
// The name is the bubble's. Its tail leaves the bottom edge at that share of the width.
Text& SpeechBubble(Object& parent, std::string name, const TextOptions& options, float tail = 0.25f);

// --- Controls. They sink and click when pressed; their looks are on a child named "face". ---

struct ButtonOptions {
  std::string label;
  // The short name of an icon, shown left of the label.
  std::string icon;
  Vec2 at;
  Vec2 size;
  Vec2 anchor = kCenter;
  // Defaults to the kind of button's own.
  std::optional<Rgb> color;
};

::Button& TextButton(Object& parent, std::string name, const ButtonOptions& options);
::Button& VideoButton(Object& parent, std::string name, const ButtonOptions& options);
// The icon fills it, and the label goes underneath.
::Button& RoundButton(Object& parent, std::string name, const ButtonOptions& options);
// Also pressed by the back key.
::Button& CloseButton(Object& parent, std::string name, const Place& place);
// Only underlined words: the quiet way out, "No thanks".
::Button& LinkButton(Object& parent, std::string name, const ButtonOptions& options);
// A button without looks: draw them under Face(button).
::Button& BareButton(Object& parent, std::string name, const Place& place);
// A round icon, struck through by a child named "offMark" for the rules to show and hide.
::Toggle& IconToggle(Object& parent, std::string name, const ButtonOptions& options);
Object& Face(const ::Button& button);
Text& LabelOf(const ::Button& button);

// Returns the fill, which has the name; set its `fillAmount`. The track is its parent.
Image& Bar(Object& parent, std::string name, const Place& place, Rgb color = kLime);
TextField& InputField(Object& parent, std::string name, const Place& place, int characterLimit);
// The stick's looks: its base on the object, its knob on the first child. The caller adds the behaviour.
Object& Joystick(Object& parent, std::string name, const Place& place = {{290, 270}, {}, kBottomLeft});

// --- Popups. They are modal and spring open, also while the game is paused. ---

struct PopupOptions {
  std::string title;
  Vec2 size{1000, 700};
  Rgb color = kRed;
  // The name of a close button on the frame's corner; none if empty.
  std::string closeButton;
  bool dark = false;
  // How long it stays as it is at the start of its close clip, to show a result.
  float linger = 0;
  // How much it darkens what is behind.
  float dim = 0.72f;
};

struct PopupFrame {
  // The size of the frame. The ribbon takes the top 90 of it and the rim 40 all round.
  Object& body;
  Ref<PopupAnimatorController> animator;
  Ref<Text> title;
  Ref<::Button> closeButton;
};

PopupFrame Popup(Object& root, const PopupOptions& options);
// Only the dimming and the clips, around a body that covers the screen.
PopupFrame BarePopup(Object& root, float dim = 0.8f);

}  // namespace kit
