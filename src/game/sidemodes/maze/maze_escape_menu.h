#pragma once

#include "game/sidemodes/timed_level_menu.h"

class AvatarSlotController;
class ControlCharacter;
class Image;

// The HUD of the maze: the tap that starts the level, the joystick, the clock, a row of the runners' faces that are
// crossed out as they die, and the first play's look at the exit.
class MazeEscapeMenu : public SingletonComponent<MazeEscapeMenu, TimedLevelMenu> {
 public:
  Ref<Button> tapToPlayEventTrigger;
  // Hidden until the start. It holds `controlCharacter`, so the keyboard doesn't steer before then either.
  Ref<Object> inputControl;
  Ref<ControlCharacter> controlCharacter;
  Ref<Object> alivePanel;
  Template avatarSlot_prefab;
  std::vector<Ref<AvatarSlotController>> listAvatarSlot;
  // Covers the screen while the camera jumps.
  Ref<Image> fadeImage;

  void TapToPlayDownEventTriggerDown();
  void LoadAlivePanel(int idChar, int idSkin, bool botHasSkin);
  // `isOut` crosses the runner's face out.
  void CheckStateAlive(bool isOut, int idChar, int idValue);
  void ShowTutorial() { StartRoutine(Tutorial()); }

  void OnCreate() override;
  void OnStart() override;

 private:
  eUIName BoosterShop() const override { return eUIName::ShopBoosterMazeEscapeModePopup; }
  Routine Tutorial();
  Routine CutTo(bool exit);
};
