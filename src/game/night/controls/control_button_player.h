#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

// Makes the Button on its object one of the HUD's action buttons: a press goes to the player's hider or monster. One
// that has a cooldown panel counts down after each straw decoy.
class ControlButtonPlayer : public Component {
 public:
  enum class TYPE_BUTTONCONTROL { NONE, HANDSHOOT, CABINET, MISSION, USESKILL };

  TYPE_BUTTONCONTROL type_buttoncontrol = TYPE_BUTTONCONTROL::NONE;
  // In seconds.
  float coundownOriginal = 0;
  Ref<Image> countdownPanel;
  Ref<Text> txtTimeCountdown;
  // The press effect, which is off during the cooldown.
  Ref<Component> buttonScale;

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Press();
  void CheckSkillDummy();
  void CountDownSkill();
  void ShowCooldown(bool show);

  float currentCountDown_ = 0;
};

// Marks the holder of a screen's stick and action buttons. It has no behaviour.
class CommonOnScreenControl : public Component {};
