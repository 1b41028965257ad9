/*
 * Turns input into calls on one character. Setup shows the controls that match the chosen types,
 * picks the joystick and connects the jump button. After that each update reads either the arrows
 * or the keyboard and joystick, then the jump key, as long as canControl is set. The key and the
 * on-screen button meet in JumpPress and JumpRelease, which do nothing without a character.
 */
#include "game/characters/side/control_character.h"

#include "engine/input/input.h"
#include "game/characters/controls/single_joystick.h"
#include "game/characters/side/character_base.h"

namespace {

template <class T>
void ShowIfPresent(Ref<T> control, bool shown) {
  if (control) control->SetActive(shown);
}

}  // namespace

void ControlCharacter::SetupStart() {
  CheckActiveControlObjectType();
  SetJumpEventTrigger();
}

void ControlCharacter::CheckActiveControlObjectType() {
  ShowIfPresent(buttonControlObject, controlType == ControlType::ArrowButton);
  ShowIfPresent(joystickControlObject, controlType == ControlType::Joystick);
  if (controlType == ControlType::ArrowButton) ActiveButtonControlType();
  if (controlType == ControlType::Joystick) ActiveJoystickType();
  ShowIfPresent(jumpControlObject, useJump);
}

void ControlCharacter::ActiveJoystickType() {
  for (const auto& [type, stick] : {std::pair{JoystickType::Fixed, fixedJoyStick},
                                    {JoystickType::Dynamic, dynamicJoyStick},
                                    {JoystickType::Floating, floatingJoyStick},
                                    {JoystickType::Variable, variableJoystick}}) {
    ShowIfPresent(stick, type == joystickType);
    // With JoystickType::None no entry matches, so all four are hidden and joystick keeps its
    // earlier value.
    if (type == joystickType) joystick = stick;
  }
}

void ControlCharacter::ActiveButtonControlType() {
  ShowIfPresent(twoWaysHorizontal, buttonControlType == ButtonControlType::TwoWaysHorizontal);
  ShowIfPresent(twoWaysVertical, buttonControlType == ButtonControlType::TwoWaysVertical);
  ShowIfPresent(fourWays, buttonControlType == ButtonControlType::FourWays);
}

void ControlCharacter::SetJumpEventTrigger() {
  if (!jumpEventTrigger) return;
  jumpEventTrigger->onPress.Connect(this, &ControlCharacter::JumpPress);
  jumpEventTrigger->onRelease.Connect(this, &ControlCharacter::JumpRelease);
}

void ControlCharacter::ControlCharacterUpdate() {
  if (!canControl) return;
  if (controlType == ControlType::ArrowButton) ArrowButtonControl();
  if (controlType == ControlType::Joystick) JoystickControl();
  if (useJump) ReadJumpKey();
}

void ControlCharacter::JoystickControl() {
  const Vec2 keys{Input::Current().Axis("Horizontal"), Input::Current().Axis("Vertical")};
  keyboardAxisPress = keys != Vec2{};
  // The keyboard wins whenever either axis is off zero. With both at rest the character still gets
  // a Move each frame, so letting go of the stick sends a zero direction and not silence.
  if (characterControl) characterControl->Move(keyboardAxisPress ? keys : joystick->GetInput());
}

void ControlCharacter::ArrowButtonControl() {
  if (!characterControl) return;
  Vec2 axes;
  // Pushes are summed, so opposite arrows held together cancel: {-1, 0} and {1, 0} give {0, 0}.
  for (const Ref<AxisButton>& arrow : buttonControlObject->GetAllInChildren<AxisButton>()) axes += arrow->Push();
  if (buttonControlType == ButtonControlType::TwoWaysHorizontal) characterControl->MoveHorizontal(axes.x);
  if (buttonControlType == ButtonControlType::TwoWaysVertical) characterControl->MoveVertical(axes.y);
  // One call with both axes, while the two-way layouts each set a single axis and leave the other
  // component of the velocity alone.
  if (buttonControlType == ButtonControlType::FourWays) characterControl->Move(axes);
}

void ControlCharacter::ReadJumpKey() {
  if (Input::Current().WasKeyPressed(jumpKeyCode)) {
    jumpKeyDown_ = true;
    JumpPress();
  }
  // The flag pairs each release with a press seen here, and exchange clears it so that the release
  // is reported once. A tap that begins and ends within one frame gives both calls in this update.
  // If control is taken away while the key is down, the release follows on the first update after
  // control returns with the key up.
  if (!Input::Current().IsKeyHeld(jumpKeyCode) && std::exchange(jumpKeyDown_, false)) JumpRelease();
}

void ControlCharacter::JumpPress() {
  if (characterControl) characterControl->Jump();
}

void ControlCharacter::JumpRelease() {
  if (characterControl) characterControl->JumpRelease();
}
