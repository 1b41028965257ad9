#pragma once

#include "engine/scene/component.h"

class Animator;
class Button;

// The bar of coin and diamond counters. Tapping a counter offers more, and now and then their plus signs pulse.
class CurrencyManager : public Component {
 public:
  Ref<Button> coinButton;
  Ref<Button> diamondButton;
  // Not every bar has one.
  Ref<Button> settingButton;
  Ref<Animator> animator;

  void ClickCoin();
  void ClickDiamond() { ClickCoin(); }
  void OpenSettingPopup();

  void OnCreate() override;
  void OnEnable() override { RestartRoutine("AnimPlusButton", AnimPlusButton()); }

 private:
  Routine AnimPlusButton();
};
