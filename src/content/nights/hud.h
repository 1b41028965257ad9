#pragma once

#include "game/night/controls/control_button_player.h"

class Button;
class SingleJoystick;
class Skeleton;

// The nights' HUD, and those of its pieces that the lessons and the maze share.
namespace nights {

void BuildHud(Object& root);

// --- Templates of the slots ---
void BuildAvatarSlot(Object& root);
void BuildItemSlot(Object& root);

// --- Each adds a child of that name to a screen's root ---
SingleJoystick& AddStick(Object& parent, std::string name);
// A big round button at the bottom right, which Space presses too. It starts hidden.
Button& AddActionButton(Object& parent, std::string name, ControlButtonPlayer::TYPE_BUTTONCONTROL action);
// The plate at the bottom that grows round the item slots put into it. It starts hidden.
Object& AddItemPanel(Object& parent, std::string name);

}  // namespace nights
