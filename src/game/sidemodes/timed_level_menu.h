#pragma once

#include "engine/anim/tween.h"
#include "game/core/screens/base_ui.h"

class Button;
class Skeleton;
class Text;

// What the HUDs of the red-light race and the maze share: the clock, the settings and booster buttons, and the
// caretaker who explains the mode at its first play.
class TimedLevelMenu : public BaseUI {
 public:
  Ref<Button> settingButton;
  Ref<Button> boosterBtn;
  Ref<Text> timeCoundownText;
  // What the clock turns as it runs out.
  Color alarmColor;
  Ref<Skeleton> grobbelSkeleton;
  // His speech bubbles, in the order he says them.
  std::vector<Ref<Object>> talkBabyObjs;
  Ref<Object> dimTutorial;

  void SettingButtonClick();
  void BoosterShopButtonClick();

  void SetTimeCountdownText(std::string text);
  // Flashes the clock.
  void EffectTimeUp();

  void SetActiveShopBoosterButton(bool active);
  // The booster button flies from the middle of the screen to its place, to show where the shop has gone.
  void EffectBoosterIcon();

  void SetActiveGrobbel(bool active);
  void GrobbelTalk();
  // Shows that bubble alone; any other id hides them all.
  void ShowTalkBabyBird(int id);

  void OnCreate() override;

 protected:
  static constexpr int kNoBubble = -1;

  virtual eUIName BoosterShop() const = 0;

 private:
  void OnBoosterIconArrived();

  Vec2 boosterPlace_;
};
