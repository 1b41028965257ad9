#pragma once

#include "game/core/game_enums.h"
#include "game/core/screens/base_ui.h"

class Button;
class Image;
class PopupAnimatorController;
class Skeleton;
class Text;

// The loss popup of every mode. The monster that caught the player first leaps at the screen. Then the ways on are home
// and another go or, in a challenge, a retry of the step for a video.
class LosePopup : public BaseUI {
 public:
  Ref<Button> continueButton;
  Ref<Button> replayBtn;
  Ref<Button> retryButton;
  Ref<Button> noThanksButton;
  Ref<PopupAnimatorController> popupAnimatorController;
  Ref<Text> loseTitle;
  // The titles for a hider, for a monster and for a challenge.
  std::string losePimbo;
  std::string loseBoss;
  std::string failedChallenge;
  Ref<Image> bgImage;
  Ref<Object> contentObj;
  Ref<Object> currencyObj;
  // Plays its sound when it is enabled.
  Ref<Component> setAudioEnable;
  Ref<Skeleton> characterSkeleton;
  Ref<Skeleton> bossSkeleton;
  Ref<Skeleton> fearBossSkeleton;

  void CloseButtonClick();
  void NoThanksButtonClick() { CloseButtonClick(); }
  void ReplayButtonClick();
  void RetryButtonClick();

  void OnEnable() override;
  void OnStart() override;

 private:
  void ShowHider();
  void ShowMonster(TypeCharacter role);
  Routine Frighten();
  void Reveal();
  void RecordLoss();
  void SetupButtons();
  void CreditFoundDiamonds();
  void OnClosed();

  bool isRetry_ = false;
};
