/*
 * Picks one of several revive offers, counts down and turns the answer into a revive or a loss.
 * ChooseOffer sets the flags and the starting number that the countdown and the layout read, so it
 * runs first. Every answer passes through CloseButtonClick, which settles and tracks the result,
 * and OnClosed acts on isRevive_ after the closing animation. The count of refusals outlives a
 * single opening, since it is kept per run.
 */
#include "game/results/revive_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/game_data.h"
#include "game/core/screens/popup_animator_controller.h"
#include "game/core/screens/ui_parts.h"
#include "game/results/live_level.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/game_flow_tracking.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr int kCountdown = 5;
constexpr int kAutomaticCountdown = 3;
constexpr int kFreeCountdown = 4;
constexpr int kRefusalsForFreeRevive = 2;
constexpr float kSecondsBeforeNoThanks = 2;
// With this little left on the clock, a revive also gives time.
constexpr float kShortOfTime = 15;

// In a row, over the whole run.
struct Refusals {
  int denyReviveCount = 0;
};

void Track(const char* suffix, FlowStep step) {
  TrackingManager::Instance()->TrackEvent(GameData::Instance()->CurrentModeText() + suffix);
  GameFlowTracking::TrackingFlow(step);
}

}  // namespace

void RevivePopup::OnEnable() {
  ChooseOffer();
  Track("_reviveshowed", FlowStep::revive_show_f);
  CanvasManager::Instance()->Pop(eUIName::SettingPopup);
  isRevive_ = false;
  RestartRoutine("CountDown", CountDown());
  ShowOffer();
  API::Instance()->ShowBanner();
  popupAnimatorController->OpenAnimator();
}

void RevivePopup::OnStart() {
  btnNoThanks->onClick.Connect(this, &RevivePopup::CloseButtonClick);
  btnRevive->onClick.Connect(this, [this] { ReviveClick(true); });
  btnFreeRevive->onClick.Connect(this, [this] { ReviveClick(false); });
  popupAnimatorController->SetEventEndAnimClosePopup({this, &RevivePopup::OnClosed});
}

void RevivePopup::ChooseOffer() {
  const GamePlayConfig& config = FirebaseRemote::Instance()->GetGamePlayConfig();
  isAutoRevive_ = GameData::Instance()->CurrentWinCount() == 0 && config.EasyOnFirstPlay;
  isFreeRevive_ = PerRun<Refusals>().denyReviveCount >= kRefusalsForFreeRevive && config.FreeRevive;
  currentTimeWaitRevive_ = isAutoRevive_ ? kAutomaticCountdown : kCountdown;
  // The free offer's count replaces either of the others, even when the automatic revive applies
  // too.
  if (isFreeRevive_) currentTimeWaitRevive_ = kFreeCountdown;
  const std::optional<float> secondsLeft = LiveLevel::SecondsLeft();
  // The limit is inclusive: 15 seconds left bring the time bonus, 15.5 do not.
  if (config.InfinityRevive && secondsLeft) isReviveAndTime_ = *secondsLeft <= kShortOfTime;
}

void RevivePopup::ShowOffer() {
  btnNoThanks->SetActive(false);
  btnRevive->SetActive(!isFreeRevive_);
  btnFreeRevive->SetActive(isFreeRevive_);
  // A free revive has to be waited for: CountDown enables this button when it runs out.
  btnFreeRevive->SetInteractable(false);
  if (!isFreeRevive_) RestartRoutine("NoThanks", ShowAfter(btnNoThanks->GetObject(), kSecondsBeforeNoThanks));
  reviveContent->SetActive(!isAutoRevive_);
  autoReviveContent->SetActive(isAutoRevive_);
  timeBonusText->text =
      "Respawn +" + std::to_string(FirebaseRemote::Instance()->GetGamePlayConfig().ReviveTimeBonus) + "s";
  timeBonus->SetActive(isReviveAndTime_);
  continueText->SetActive(!isReviveAndTime_);
}

Routine RevivePopup::CountDown() {
  // Starting at 5 it shows 5, 4, 3, 2, 1 and 0 for a second each, so it takes six seconds. The
  // number is a member rather than a local, so a countdown restarted after an unearned video goes
  // on from where it stopped.
  for (; currentTimeWaitRevive_ >= 0; --currentTimeWaitRevive_) {
    waitTimeReviveText->text = std::to_string(currentTimeWaitRevive_);
    co_await Seconds(1);
  }
  // Running out counts as a refusal, except that CloseButtonClick turns it into a revive when the
  // offer is automatic.
  isFreeRevive_ ? btnFreeRevive->SetInteractable(true) : CloseButtonClick();
}

void RevivePopup::ReviveClick(bool byVideo) {
  // Otherwise the countdown could run out and close the popup while the ad is still on.
  StopRoutine("CountDown");
  GameFlowTracking::TrackingFlow(FlowStep::revive_use_f);
  if (!byVideo)
    return API::Instance()->ShowQuickFull({this, [this](bool) { Accept(); }}, LocationTracking::revive_free);
  const auto answered = [this](bool earned) { earned ? Accept() : RestartRoutine("CountDown", CountDown()); };
  API::Instance()->ShowRewardWithBonus(
      {this, answered}, isReviveAndTime_ ? LocationTracking::revive_and_time : LocationTracking::revive_popup,
      LocationTracking::bonus_revive_popup);
}

void RevivePopup::Accept() {
  PerRun<Refusals>().denyReviveCount = 0;
  // Must come before CloseButtonClick, which would count a refusal without it.
  isRevive_ = true;
  CloseButtonClick();
}

void RevivePopup::CloseButtonClick() {
  // Tested first, so an automatic offer ends in a revive however it is closed, the no-thanks
  // button included.
  if (isAutoRevive_) {
    isRevive_ = true;
    Track("_revivefree", FlowStep::revive_success_free_f);
  } else if (isRevive_) {
    Track("_revive", FlowStep::revive_success_f);
  } else {
    ++PerRun<Refusals>().denyReviveCount;
    GameFlowTracking::TrackingFlow(FlowStep::revive_deny_f);
  }
  LiveLevel::ShowMarkers(true);
  // Keeps the countdown and the delayed no-thanks button from acting during the closing animation.
  StopAllRoutines();
  popupAnimatorController->CloseAnimator();
}

void RevivePopup::OnClosed() {
  if (isRevive_) {
    if (!FirebaseRemote::Instance()->GetGameRemote().ShowBannerIngame) API::Instance()->HideBanner();
    LiveLevel::Revive(isReviveAndTime_);
  } else {
    CanvasManager::Instance()->Pop(eUIType::Menu);
    CanvasManager::Instance()->Push(eUIName::LosePopup);
  }
  Pop();
}
