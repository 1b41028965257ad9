#pragma once

#include "game/core/screens/base_ui.h"

class Button;
class Skeleton;
class Text;
class TweenAnimation;

// The HUD of the run mode: tap to play, jump and slide, the way to the finish and the countdown after a revive. On the
// mode's first play the caretaker explains it all before the level can start.
class RunModeMenu : public SingletonUI<RunModeMenu> {
 public:
  static constexpr float kFillHeight = 30;

  // These three act when the finger lands.
  Ref<Button> tapToPlayButton;
  Ref<Button> jumpButton;
  Ref<Button> slideButton;
  Ref<Button> settingButton;
  Ref<Button> openSkillShopButton;
  // Holds the jump and slide buttons.
  Ref<Object> gameplayContent;
  Ref<Text> countdownText;
  Ref<TweenAnimation> countdownTextEffectTween;
  // The flash at a death.
  Ref<TweenAnimation> warningDoAnim;
  Ref<Object> destinationProgressObj;
  Ref<Object> destinationProgressFillRect;
  float sizeFillDestinationRect = 840;

  Ref<Skeleton> grobbelSkeleton;
  Ref<Object> talkBaby1Obj;
  Ref<Object> talkBaby2Obj;
  Ref<Object> dimTutorial;

  void PlayButtonClick();
  void JumpButtonClick();
  void SlideButtonClick();
  void SettingButtonClick();

  void FillAmountDestinationProgress(float value);
  void ActiveDestinationProgress(bool active) { destinationProgressObj->SetActive(active); }
  void SetActiveControl(bool active) { gameplayContent->SetActive(active); }
  void SetCountdownText(std::string text);
  void ShowCountdownTextEffect();
  void EffectCountdownTextEnd();
  void ShowWarningDoAnim();

  void CheckTutorial();
  void SetActiveGrobbel(bool active);
  void GrobbelTalk();
  // 0 or 1; any other shows neither.
  void ShowTalkBabyBird(int id);

  void OnStart() override;

 private:
  Routine DelayShowTutorial();
  void SetInTutorial(bool inTutorial);
};
