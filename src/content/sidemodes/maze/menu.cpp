/*
 * Builds the maze's HUD: a stick, a tap area for starting, the clock, a row for avatars, the
 * caretaker's hint and a fade image. The helpers store what they make in the MazeEscapeMenu or
 * hang it on that menu, which is why BuildMenu adds it before anything else.
 */
#include "content/nights/hud.h"
#include "content/sidemodes/maze/maze_parts.h"
#include "game/characters/controls/single_joystick.h"
#include "game/characters/side/control_character.h"
#include "game/sidemodes/maze/maze_escape_menu.h"

namespace maze {
namespace {

void AddControls(Object& root, MazeEscapeMenu& menu) {
  menu.inputControl = kit::Cover(root, "inputControl");
  menu.inputControl->drawnAhead = true;  // Hidden until the player taps to play.
  auto& control = menu.inputControl->Add<ControlCharacter>();
  control.controlType = ControlCharacter::ControlType::Joystick;
  control.joystickType = ControlCharacter::JoystickType::Fixed;
  control.fixedJoyStick = nights::AddStick(*menu.inputControl, "joystick");
  control.useJump = false;
  menu.controlCharacter = control;
}

void AddTapToPlay(Object& root, MazeEscapeMenu& menu) {
  Object& area = kit::Blocker(root, "tapToPlayEventTrigger");
  menu.tapToPlayEventTrigger = area.Add<Button>();
  // The shortcut is on the same object as the button, so that the two keys do the same as a tap on
  // the area.
  area.Add<KeyShortcut>(std::vector<std::string>{"Space", "Return"});
  Object& prompt = kit::Heading(area, "prompt", {.text = "TAP TO PLAY", .at = {0, -300}, .fontSize = 110}).GetObject();
  AddPulse(prompt, 1.08f, 1);
  kit::PointingHand(area, "hand", {390, -290});
}

}  // namespace

void BuildMenu(Object& root) {
  auto& menu = root.Add<MazeEscapeMenu>();
  AddControls(root, menu);
  AddTapToPlay(root, menu);
  timed::AddClock(menu, {-480, -80});
  menu.alivePanel = kit::Row(root, "alivePanel", {{200, -80}, {860, 100}, kit::kTop}, 6);
  menu.avatarSlot_prefab = nights::BuildAvatarSlot;
  timed::AddCaretaker(
      menu, 0, {"There's the way out! Get there in time, keep off the edges, and don't let the bird catch you!"});
  timed::AddCornerButtons(menu);
  // Made last and as large as the root. It starts hidden, so whoever fades the screen has to
  // activate it first.
  menu.fadeImage = kit::Cover(root, "fadeImage").Add<Image>();
  menu.fadeImage->SetActive(false);
}

}  // namespace maze
