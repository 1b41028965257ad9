/*
 * Opens the offer, plays the video on request and settles the outcome once the closing animation
 * has ended. The buttons decide nothing by themselves: OnClosed reads isGetMoreTime_, which an
 * earned video sets, and either resumes the level or refuses the time.
 */
#include "game/results/more_time_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/core/screens/ui_parts.h"
#include "game/results/live_level.h"
#include "game/services/ads/api.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr float kSecondsBeforeNoThanks = 3;

}  // namespace

void MoreTimePopup::OnEnable() {
  API::Instance()->ShowBanner();
  valueRewardText->text = "+" + std::to_string(FirebaseRemote::Instance()->GetGameRemote().MoreTimeLoseNormal) + "s";
  RestartRoutine("NoThanks", ShowAfter(closeButton->GetObject(), kSecondsBeforeNoThanks));
  // Cleared at each opening, so that an earlier acceptance cannot turn a refusal into more time.
  isGetMoreTime_ = false;
  blockClickObj->SetActive(false);
  popupAnimatorController->OpenAnimator();
}

void MoreTimePopup::OnStart() {
  closeButton->onClick.Connect(popupAnimatorController.Get(), &PopupAnimatorController::CloseAnimator);
  getAdsButton->onClick.Connect(this, &MoreTimePopup::GetAdsButtonClick);
  popupAnimatorController->SetEventEndAnimClosePopup({this, &MoreTimePopup::OnClosed});
}

void MoreTimePopup::GetAdsButtonClick() {
  blockClickObj->SetActive(true);
  API::Instance()->ShowRewardWithBonus({this, &MoreTimePopup::OnVideo}, LocationTracking::more_time_popup,
                                       LocationTracking::bonus_more_time);
}

void MoreTimePopup::OnVideo(bool earned) {
  // Without a reward the popup stays open and takes clicks again, so the player can retry or
  // decline.
  if (!earned) return blockClickObj->SetActive(false);
  LiveLevel::ShowMarkers(true);
  // Set before the closing animation starts, because OnClosed picks the outcome by it.
  isGetMoreTime_ = true;
  popupAnimatorController->CloseAnimator();
  LiveLevel::WakeFigures();
}

void MoreTimePopup::OnClosed() {
  Pop();
  isGetMoreTime_ ? LiveLevel::ResumeWithMoreTime() : LiveLevel::RefuseMoreTime();
}
