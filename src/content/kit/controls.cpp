/*
 * Builds the kit's controls. AddControl makes the body that buttons and toggles share, an object
 * that takes the touches and a child named face that sinks and fades, and the looks are then drawn
 * on that face. The builders stack: CloseButton goes through RoundButton, VideoButton through
 * TextButton, and RoundButton, TextButton and LinkButton start from BareButton. InputField and
 * Joystick have no such face, so Face doesn't apply to them.
 */
#include "content/kit/kit.h"
#include "engine/ui/text_field.h"
#include "game/core/screens/ui_parts.h"

namespace kit {
namespace {

constexpr Vec2 kButtonSize{380, 130};
constexpr Vec2 kRoundSize{124, 124};
constexpr float kDisabledAlpha = 0.5f;

// Only a size of zero both ways is replaced: {0, 0} becomes 380 by 130 for a text button, while
// {340, 112} stays.
Place PlaceOf(const ButtonOptions& options, Vec2 usualSize) {
  return {options.at, options.size == Vec2{} ? usualSize : options.size, options.anchor};
}

// The touch area stays put while the face sinks, or a finger on the very edge would slip off it.
template <class Control>
Control& AddControl(Object& parent, std::string name, const Place& place) {
  Object& object = Group(parent, std::move(name), place);
  object.Add<EmptyGraphic>().blocksInput = true;
  Object& face = Cover(object, "face");
  object.Add<ButtonScaler>(face);
  Control& control = object.Add<Control>();
  // A group on the face fades whatever is drawn there, label and icon included, to half strength
  // while the control can't be used.
  CanvasGroup& fade = face.Add<CanvasGroup>();
  control.onInteractableChanged.Connect(fade, [&fade](bool on) { fade.alpha = on ? 1 : kDisabledAlpha; });
  return control;
}

void DrawRound(Object& face, const ButtonOptions& options, Rgb usualColor) {
  const float size = face.Size().y;
  // Placed 5% taller than wide and lowered by 2.5%, so that its top meets the face's top and the
  // extra hangs below: at 124 it reaches from 62 down to -68.2.
  Picture(face, "ground", {"ui/kit/round", {options.color.value_or(usualColor)}},
          {{0, -size * 0.025f}, Vec2{size, size * 1.05f}});
  if (!options.icon.empty()) Icon(face, options.icon, {0, size * 0.035f}, size * 0.64f);
  if (options.label.empty()) return;
  Label(face, "label",
        {options.label, {0, -size * 0.52f}, {size * 1.5f, 50}, kCenter, Clamp(size * 0.25f, 28.f, 42.f)});
}

}  // namespace

Button& BareButton(Object& parent, std::string name, const Place& place) {
  return AddControl<Button>(parent, std::move(name), place);
}

Object& Face(const Button& button) { return *button.Get<ButtonScaler>()->face; }
// Needs a label on the face: TextButton and LinkButton always make one, RoundButton only when its
// label isn't empty, BareButton none.
Text& LabelOf(const Button& button) { return *Face(button).Find("label")->Get<Text>(); }

Button& TextButton(Object& parent, std::string name, const ButtonOptions& options) {
  const Place place = PlaceOf(options, kButtonSize);
  Button& button = BareButton(parent, std::move(name), place);
  Object& face = Face(button);
  const float scale = place.size.y / kButtonSize.y;
  Picture(face, "ground", {"ui/kit/button", {options.color.value_or(kGreen)}}, {.size = place.size}).patternScale =
      scale;

  const float lift = 10 * scale;  // The middle of the top, above the lip.
  const float iconSize = options.icon.empty() ? 0 : 76 * scale;
  // At 380 by 130 with an icon, scale is 1 and room is 380 - 56 - 76 = 248. The icon then sits at
  // -124, from -162 to -86, and the label, 240 wide around 38, starts at -82.
  const float room = place.size.x - 56 * scale - iconSize;
  if (iconSize > 0) Icon(face, options.icon, {options.label.empty() ? 0 : -room / 2, lift}, iconSize);
  Text& label =
      Label(face, "label", {options.label, {iconSize / 2, lift}, {room - 8, 90 * scale}, kCenter, 58 * scale});
  label.style.wrap = false;
  return button;
}

Button& VideoButton(Object& parent, std::string name, const ButtonOptions& options) {
  ButtonOptions video = options;
  video.icon = "film";
  video.color = options.color.value_or(kGold);
  Button& button = TextButton(parent, std::move(name), video);
  button.GetObject().tag = kVideoButtonTag;
  return button;
}

Button& RoundButton(Object& parent, std::string name, const ButtonOptions& options) {
  Button& button = BareButton(parent, std::move(name), PlaceOf(options, kRoundSize));
  DrawRound(Face(button), options, kPurple);
  return button;
}

Button& CloseButton(Object& parent, std::string name, const Place& place) {
  // Settled here, or RoundButton would turn a zero size into its usual 124.
  const Vec2 size = place.size == Vec2{} ? Vec2{108, 108} : place.size;
  Button& button = RoundButton(parent, std::move(name), {"", "close", place.at, size, place.anchor, kRed});
  button.GetObject().tag = kCloseButtonTag;
  button.GetObject().Add<AndroidBackButton>();
  return button;
}

Button& LinkButton(Object& parent, std::string name, const ButtonOptions& options) {
  const Place place = PlaceOf(options, {380, 84});
  Button& button = BareButton(parent, std::move(name), place);
  Text& label = Paragraph(Face(button), "label", {.text = options.label, .size = place.size, .color = options.color});
  // The line is as wide as the words are at this moment; a label changed later needs its line
  // measured again.
  Picture(Face(button), "line", {}, {{0, -26}, {label.PreferredSize().x, 4}}).color = label.color.WithAlpha(0.6f);
  return button;
}

Toggle& IconToggle(Object& parent, std::string name, const ButtonOptions& options) {
  const Place place = PlaceOf(options, {160, 160});
  Toggle& toggle = AddControl<Toggle>(parent, std::move(name), place);
  DrawRound(Face(toggle), options, kCream);
  // Made after the icon to lie over it. Shade and cross hang on one child, so a single switch
  // shows or hides both.
  Object& offMark = Cover(Face(toggle), "offMark");
  Picture(offMark, "shade", "ui/kit/disc", {.size = place.size * 0.9f}).color = Color::Hex(kInk, 0.35f);
  Icon(offMark, "cross", {}, place.size.y * 0.62f);
  return toggle;
}

TextField& InputField(Object& parent, std::string name, const Place& place, int characterLimit) {
  Image& box = Cell(parent, std::move(name), place, kWhite);
  box.blocksInput = true;
  Object& object = box.GetObject();
  // The pieces are sized from this height, so the place must give a size. At 600 by 100 the text
  // runs from 35 to 515, counted from the left edge, and the pencil from 520 to 580.
  const float height = place.size.y;
  Picture(object, "icon", IconSprite("pencil"), {{-height / 2, 0}, Vec2{height, height} * 0.6f, kRight});
  TextField& field = object.Add<TextField>();
  field.characterLimit = characterLimit;
  // Under the letters, as it is made before them.
  field.selection = Plate(object, "selection", {.size = {0, height * 0.6f}}, Color::Hex(kBlue, 0.45f)).GetObject();
  field.label = Paragraph(object, "text",
                          {"",
                           {-height * 0.25f, 0},
                           {place.size.x - height * 1.2f, height},
                           kCenter,
                           height * 0.52f,
                           kNight,
                           TextAlign::Left});
  field.label->style.wrap = false;
  field.caret = Plate(object, "caret", {.size = {7, height * 0.62f}}, Color::Hex(kBlue)).GetObject();
  return field;
}

Object& Joystick(Object& parent, std::string name, const Place& place) {
  Image& base = Picture(parent, std::move(name), "ui/kit/stick_base", place);
  base.blocksInput = true;
  // Measured from the finished base, as the default place gives no size of its own.
  Picture(base.GetObject(), "knob", "ui/kit/stick_knob", {.size = base.GetObject().Size() * 0.48f});
  return base.GetObject();
}

}  // namespace kit
