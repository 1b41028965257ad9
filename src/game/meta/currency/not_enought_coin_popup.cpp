/*
 * Plays the popup's opening and closing animations and reads the remote reward amounts once, in
 * OnStart.
 */
#include "game/meta/currency/not_enought_coin_popup.h"

#include "engine/ui/button.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/services/remote/firebase_remote.h"

void NotEnoughtCoinPopup::OnEnable() { popupAnimatorController->OpenAnimator(); }

void NotEnoughtCoinPopup::OnStart() {
  // The popup is popped by the end of the closing animation, so the close button only has to start
  // that animation.
  popupAnimatorController->SetEventEndAnimClosePopup({this, &BaseUI::Pop});
  closeButton->onClick.Connect(this, &NotEnoughtCoinPopup::CloseButtonClick);
  const GameRemote& remote = FirebaseRemote::Instance()->GetGameRemote();
  coinGetInReward = remote.CoinGetInReward;
  diamondGetInReward = remote.DiamondGetInReward;
}

void NotEnoughtCoinPopup::CloseButtonClick() { popupAnimatorController->CloseAnimator(); }
