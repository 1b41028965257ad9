#pragma once

#include "engine/ui/button.h"

class CharacterBase;
class SingleJoystick;

// One of the on-screen arrows: while it is held it pushes the axes that way.
class AxisButton : public Component, public PressTarget {
 public:
  explicit AxisButton(Vec2 direction) : direction_(direction) {}

  Vec2 Push() const { return held_ ? direction_ : Vec2{}; }

  void OnPointerDown(const Pointer&) override { held_ = true; }
  void OnPointerUp(const Pointer&) override { held_ = false; }
  void OnDisable() override { held_ = false; }

 private:
  Vec2 direction_;
  bool held_ = false;
};

// Hands the player's input to one side-mode character: a joystick with the keyboard as an alternative, or on-screen
// arrows, and a jump. A template sets only the controls that it has.
class ControlCharacter : public Component {
 public:
  enum class ControlType { None, Joystick, ArrowButton };
  enum class ButtonControlType { None, TwoWaysHorizontal, TwoWaysVertical, FourWays };
  enum class JoystickType { None, Fixed, Dynamic, Floating, Variable };

  bool canControl = true;
  Ref<CharacterBase> characterControl;
  ControlType controlType = ControlType::None;
  // Whether the keyboard steered in this frame.
  bool keyboardAxisPress = false;

  ButtonControlType buttonControlType = ButtonControlType::None;
  // Holds the three layouts of AxisButtons.
  Ref<Object> buttonControlObject;
  Ref<Object> twoWaysHorizontal;
  Ref<Object> twoWaysVertical;
  Ref<Object> fourWays;

  JoystickType joystickType = JoystickType::None;
  // Holds the four joysticks.
  Ref<Object> joystickControlObject;
  // The one in use.
  Ref<SingleJoystick> joystick;
  Ref<SingleJoystick> fixedJoyStick;
  Ref<SingleJoystick> dynamicJoyStick;
  Ref<SingleJoystick> floatingJoyStick;
  Ref<SingleJoystick> variableJoystick;

  bool useJump = true;
  Ref<Object> jumpControlObject;
  std::string jumpKeyCode = "Space";
  Ref<Button> jumpEventTrigger;

  void SetCanControl(bool value) { canControl = value; }
  void SetCharacterControl(Ref<CharacterBase> character) { characterControl = character; }

  void SetupStart();
  // These show the chosen controls and hide the others.
  void CheckActiveControlObjectType();
  void ActiveJoystickType();
  void ActiveButtonControlType();
  void SetJumpEventTrigger();

  void OnStart() override { SetupStart(); }
  void OnUpdate() override { ControlCharacterUpdate(); }

  virtual void ControlCharacterUpdate();
  virtual void JoystickControl();
  virtual void ArrowButtonControl();
  virtual void JumpPress();
  virtual void JumpRelease();

 private:
  void ReadJumpKey();

  bool jumpKeyDown_ = false;
};
