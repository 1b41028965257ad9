#pragma once

#include "game/core/screens/base_ui.h"

class Button;
class PopupAnimatorController;
class Text;

// Offers extra seconds for a video when the clock has run out. Declining leads to the loss.
class MoreTimePopup : public BaseUI {
 public:
  Ref<PopupAnimatorController> popupAnimatorController;
  Ref<Button> closeButton;
  Ref<Button> getAdsButton;
  Ref<Text> valueRewardText;
  Ref<Object> blockClickObj;

  void GetAdsButtonClick();

  void OnEnable() override;
  void OnStart() override;

 private:
  void OnVideo(bool earned);
  void OnClosed();

  bool isGetMoreTime_ = false;
};
