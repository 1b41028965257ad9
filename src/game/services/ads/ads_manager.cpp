/*
 * Carries a full-screen ad from its request to its answer, for any network's manager derived from
 * it. The network's events arrive through two tables of handlers, which pause or resume the game,
 * report the state to analytics, answer the request in hand and ask for the next ad. Interstitials
 * and rewarded videos each keep one request and one slot, so a new request replaces the one before
 * it. In the handlers the game is resumed before the caller gets its answer, and a failure puts
 * off the next load by a doubling delay.
 */
#include "game/services/ads/ads_manager.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"

using AnalyticID::AdsType;
using AnalyticID::MonetizationState;

namespace {

// A network may report the reward a moment after the close.
constexpr float kRewardAnswerSeconds = 0.5f;

// Decides only the order: both kinds of sink hear of the ad either way.
enum class SinksFirst { Main, Limited };

// Counts the ad under its own name and under the name for all ads: both names to one kind of sink, then both to the
// other.
void TrackEverywhere(const std::string& format, const std::string& action, SinksFirst first) {
  // Inter and Impression, for example, give Inter_Impression and Ads_Impression, and each goes to
  // both kinds of sink: four events for one ad.
  TrackingManager& tracking = *TrackingManager::Instance();
  const auto toMain = [&] {
    tracking.TrackEvent(format + "_" + action);
    tracking.TrackEvent("Ads_" + action);
  };
  const auto toLimited = [&] {
    tracking.TrackLimitedEvent(format + "_" + action);
    tracking.TrackLimitedEvent("Ads_" + action);
  };
  if (first == SinksFirst::Main) {
    toMain();
    toLimited();
  } else {
    toLimited();
    toMain();
  }
}

}  // namespace

void PauseGameForAd() {
  Time::SetScale(0);
  Audio::SetListenerVolume(0);
}

void ResumeGameAfterAd(float timeScale) {
  Time::SetScale(timeScale);
  Audio::SetListenerVolume(1);
}

// lastTimeShowInterstitial_ starts at 0, so the first paced interstitial waits as well: with an
// interval of 60 it is refused at 59 s and allowed at 60 s.
bool AdsManager::CanShowFull() {
  return Time::Now() - lastTimeShowInterstitial_ >= API::Instance()->Infor().InterstitialInterval;
}

// The count goes up before it is used, so with a longest power of 4 the waits are 2, 4, 8 and 16
// s, and then stay at 16. The cap is on the power, not on the count, which goes on rising until it
// is set back to 0.
float AdsManager::BackOff(AdSlot& slot) {
  return static_cast<float>(1 << std::min(++slot.retryAttempt, slot.longestBackOffPower));
}

void AdsManager::RetryLater(AdSlot& slot, std::function<void()> load) {
  Delay(slot.delayName, BackOff(slot), std::move(load));
}

void AdsManager::AdsLog(std::string_view logContent, LogType logType) {
  // Warning and Error both come out as warnings.
  logType == LogType::Debug ? Log::Info("{}", logContent) : Log::Warning("{}", logContent);
}

ScreenEdge AdsManager::BannerEdge() const {
  return bannerPosition_ == BannerPosition::Top ? ScreenEdge::Top : ScreenEdge::Bottom;
}

// --- Interstitials ---

FullScreenAdEvents AdsManager::InterstitialEvents() {
  // The paid event is not set here, so a manager that reports revenue has to add it to the table.
  // Designated initializers must follow the order in which the struct declares its fields.
  return {.opened = {this, &AdsManager::InterAdImpressionEvent},
          .closed = {this, &AdsManager::InterAdCloseEvent},
          .failedToShow = {this, &AdsManager::InterAdShowFailEvent},
          .clicked = {this, &AdsManager::InterAdClickEvent}};
}

void AdsManager::TrackInterstitial(MonetizationState state) const {
  TrackingManager::Instance()->TrackAds(AdsType::interstitial, state, interstitialRequest_.placement,
                                        interstitialRequest_.extras);
}

void AdsManager::InterAdLoadFailEvent() {
  RetryLater(interstitialSlot_, [this] { LoadInterstitial(); });
  TrackInterstitial(MonetizationState::load_failed);
}

void AdsManager::InterAdImpressionEvent() {
  // Has to be read before the pause sets the scale to 0, or the close would bring back a frozen
  // game.
  cacheTimeScale_ = Time::Scale();
  PauseGameForAd();
  interstitialSlot_.retryAttempt = 0;
  // The interval runs from an ad's opening, not from its close, and a quick interstitial leaves it
  // untouched.
  if (!isQuickInter_) lastTimeShowInterstitial_ = Time::Now();
  TrackInterstitial(MonetizationState::show_success);
  TrackEverywhere("Inter", "Impression", SinksFirst::Main);
}

void AdsManager::InterAdClickEvent() {
  TrackEverywhere("Inter", "Click", SinksFirst::Limited);
  TrackInterstitial(MonetizationState::click);
}

void AdsManager::InterAdCloseEvent() {
  // Before the callback, which may set a time scale of its own.
  ResumeGameAfterAd(cacheTimeScale_);
  interstitialRequest_.callback(true);
  TrackingManager::Instance()->CloseAdsEvent();
  // Empty in the base class, so a manager that does not override it, such as AdmobManager, loads
  // no replacement here.
  LoadInterstitial();
  TrackInterstitial(MonetizationState::close);
}

void AdsManager::InterAdShowFailEvent(const std::string&) {
  TrackingManager::Instance()->CloseAdsEvent();
  // Only an opening fills cacheTimeScale_, so after a failed show it may still hold the value of
  // an earlier ad. The scale goes to 1 instead.
  ResumeGameAfterAd(1);
  interstitialRequest_.callback(true);
  RetryLater(interstitialSlot_, [this] { LoadInterstitial(); });
  TrackInterstitial(MonetizationState::show_failed);
}

// --- Rewarded videos ---

FullScreenAdEvents AdsManager::RewardedEvents() {
  return {.opened = {this, &AdsManager::RewardAdImpressionEvent},
          .closed = {this, &AdsManager::RewardAdCloseEvent},
          .failedToShow = {this, &AdsManager::RewardAdShowFailedEvent},
          .rewarded = {this, &AdsManager::RewardAdRewardedEvent},
          .clicked = {this, &AdsManager::RewardAdClickedEvent}};
}

void AdsManager::BeginRewardRequest(AdRequest request) {
  // Nothing else clears the flag. Left over from an earned video, it would make the next one count
  // as earned even if the player skipped it.
  haveRewarded_ = false;
  rewardRequest_ = std::move(request);
}

void AdsManager::TrackRewarded(MonetizationState state) const {
  TrackingManager::Instance()->TrackAds(AdsType::rewarded, state, rewardRequest_.placement, rewardRequest_.extras);
}

void AdsManager::RewardAdImpressionEvent() {
  PauseGameForAd();
  TrackEverywhere("Reward", "Impression", SinksFirst::Limited);
  TrackRewarded(MonetizationState::show_success);
}

void AdsManager::RewardAdRewardedEvent() {
  TrackRewarded(MonetizationState::completed);
  haveRewarded_ = true;
}

void AdsManager::RewardAdClickedEvent() { TrackRewarded(MonetizationState::click); }

void AdsManager::RewardAdCloseEvent() {
  ResumeGameAfterAd(1);
  // The answer waits for a late reward: one that arrives 0.3 s after the close still counts,
  // because haveRewarded_ is read only when the wait is over.
  StartRoutine(CheckRewardAds());
  LoadRewardAd();
  TrackingManager::Instance()->CloseAdsEvent();
  TrackRewarded(MonetizationState::close);
}

Routine AdsManager::CheckRewardAds() {
  co_await RealSeconds(kRewardAnswerSeconds);
  rewardRequest_.callback(haveRewarded_);
}

void AdsManager::RewardAdShowFailedEvent(const std::string&) {
  TrackingManager::Instance()->CloseAdsEvent();
  TrackRewarded(MonetizationState::show_failed);
  RetryLater(rewardSlot_, [this] { LoadRewardAd(); });
  ResumeGameAfterAd(1);
  // After a failed show there is no late reward to wait for, so the answer comes without the delay
  // that follows a close.
  rewardRequest_.callback.CallOnce(false);
}
