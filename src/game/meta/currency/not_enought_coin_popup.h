#pragma once

#include "game/core/screens/base_ui.h"

class Button;
class PopupAnimatorController;

// Opens when a purchase finds too little currency, or a counter is tapped. Its body offers more of both kinds.
class NotEnoughtCoinPopup : public BaseUI {
 public:
  Ref<PopupAnimatorController> popupAnimatorController;
  Ref<Button> closeButton;
  // The argument of the last opening: whether it was coins, not diamonds, that ran short.
  bool isMoney = true;
  // The remote amounts for a video, as they were at the first showing.
  int coinGetInReward = 0;
  int diamondGetInReward = 0;

  void Init(const ScreenArgs& args) override { isMoney = args.empty() || args[0].As<bool>(); }
  void CloseButtonClick();

  void OnEnable() override;
  void OnStart() override;
};
