#pragma once

#include "game/core/screens/base_ui.h"

class Button;
class PopupAnimatorController;
class Text;

// Offers a caught player a second chance for a video while a countdown runs. Before the first win it may revive by
// itself, and after two refusals in a row it may be free. Without a revive it gives way to the loss popup.
class RevivePopup : public BaseUI {
 public:
  Ref<Button> btnRevive;
  Ref<Button> btnFreeRevive;
  Ref<Button> btnNoThanks;
  Ref<Text> waitTimeReviveText;
  // One of the two shows: whether or not the revive also gives time.
  Ref<Object> timeBonus;
  Ref<Object> continueText;
  Ref<Object> reviveContent;
  Ref<Object> autoReviveContent;
  Ref<Text> timeBonusText;
  Ref<PopupAnimatorController> popupAnimatorController;

  void ReviveClick(bool byVideo);
  void CloseButtonClick();

  void OnEnable() override;
  void OnStart() override;

 private:
  void ChooseOffer();
  void ShowOffer();
  Routine CountDown();
  void Accept();
  void OnClosed();

  int currentTimeWaitRevive_ = 0;
  bool isRevive_ = false;
  bool isFreeRevive_ = false;
  bool isAutoRevive_ = false;
  bool isReviveAndTime_ = false;
};
