#pragma once

#include "game/sidemodes/timed_level_menu.h"

class Image;
class SingleJoystick;

// The HUD of the red-light race: the joystick, the clock, the count of the living, and the danger bar that fills while
// the doll sings.
class RglMenu : public SingletonComponent<RglMenu, TimedLevelMenu> {
 public:
  // Letting go of it stops the player.
  Ref<Button> holdToMoveEventTrigger;
  Ref<Object> holdToMoveObject;
  Ref<Object> holdToMoveText;
  // These two wait outside the screen until the race starts.
  Ref<Object> timeCountdownRect;
  Ref<Object> characterAliveRect;
  Ref<Text> characterAliveText;
  Ref<SingleJoystick> joystick;
  Ref<Image> dangerousFillImage;

  // Whether the caretaker's talk or a popup keeps fingers from the joystick. Keys then don't steer either.
  bool IsCovered() const;
  void CheckTutorial();
  void HideText() { holdToMoveText->SetActive(false); }
  void HoldToMoveEventTriggerUp();

  void SetCharacterAliveText(std::string text);
  void EffectShowTimeCountdown();
  void EffectShowCharacterAlive();
  void DoFillDangerous(float value, float seconds);
  void SetFillDangerous(float value);

  void OnCreate() override;
  void OnStart() override;

 private:
  eUIName BoosterShop() const override { return eUIName::ShopBoosterRglModePopup; }
  Routine Tutorial();
};
