#pragma once

#include "game/core/singleton.h"
#include "game/services/ads/api_infor.h"
#include "game/services/analytics/analytic_id.h"
#include "game/services/analytics/event_parameters.h"
#include "game/services/service_log.h"
#include "platform/cloud.h"

class AdsManager;
class Text;

// Where the whole game asks for ads. It applies the remote switches and hands each request to an ad network's manager.
// The callback is a request's only result, and when there is no ad it comes before the request returns. While a
// full-screen ad is up, the game is paused and silent.
//
//   API::Instance()->ShowRewardWithBonus({this, &Popup::OnVideo}, LocationTracking::spin_ads,
//                                        LocationTracking::bonus_spin_ads);
class API : public SingletonComponent<API> {
 public:
  Ref<Object> loadingObj;
  Ref<Text> loadingInfoText;
  // Active from a video's request to its answer, so that no tap can lose, redirect or double the reward.
  Ref<Object> inputBlocker;
  // Serves everything but ShowFullAdmod. Either may be empty.
  Ref<AdsManager> adsManager;
  Ref<AdsManager> admobManager;
  // The default of the remote record.
  ApiInfor ApiInforAndroid;

  Signal<const std::string&> EventOnTokenReceived;
  Signal<const std::string&> EventOnMessageReceived;

  void OnStart() override;
  void OnDestroy() override;

  // The record in force.
  const ApiInfor& Infor() const { return remoteInfor_ ? *remoteInfor_ : ApiInforAndroid; }
  // Starts the managers once, unless consent is required and not yet answered.
  void InitAds();

  // --- Banners ---

  void ShowBanner(BannerPosition position = BannerPosition::Bottom, LocationTracking location = LocationTracking::none,
                  const EventParameters& addingTracking = {});
  void HideBanner();

  // --- Interstitials. Callers go on in the callback, whatever its flag. ---

  // At most one in every InterstitialInterval.
  void ShowFull(Callback<bool> onClosed, LocationTracking location = LocationTracking::none,
                const EventParameters& addingTracking = {});
  // Neither waits for that interval nor restarts it.
  void ShowQuickFull(Callback<bool> onClosed, LocationTracking location = LocationTracking::none,
                     const EventParameters& addingTracking = {});
  void ShowFullAdmod(Callback<bool> onClosed, LocationTracking location = LocationTracking::none,
                     const EventParameters& addingTracking = {});

  // --- Rewarded videos. The callback hears whether the reward was earned, and grants it. ---

  // A newer request takes over from one that is unanswered.
  void ShowReward(Callback<bool> callBack, LocationTracking location = LocationTracking::none,
                  const EventParameters& addingTracking = {});
  // The same, with GrantAdBonus ahead of the callback when the reward was earned.
  void ShowRewardWithBonus(Callback<bool> callBack, LocationTracking location, LocationTracking bonusLocation);
  // Credits and reports the diamonds that come on top of every video's reward, if there are any.
  static void GrantAdBonus(LocationTracking bonusLocation);
  bool IsRewardLoaded() const;

  // --- The overlay before a full-screen ad ---

  void ActiveLoading(bool active, const std::string& info = "LOADING...");
  void ShowLoading(Callback<> onClosed);

  // --- The device ---

  bool HasTurnOffInternet() const;
  bool CanShowGDPR() const { return Infor().UseGDPR; }
  bool IsAppInstalled(const std::string& bundleID) const;
  // Which store's links and lists this build uses.
  static constexpr bool IsAndroid() { return true; }
  // Nothing in the game calls this.
  static constexpr bool IsIOS() { return false; }
  // The game has no editor to run in.
  // Nothing in the game calls this.
  static constexpr bool IsEditor() { return false; }
  // Only while the game is not rated and VictoryCount is 1.
  void RequestReview();
  // Nothing in the game calls this.
  const std::string& FirebaseMessagingToken() const { return messagingToken_; }
  // Downloads the publisher's table of ad ids, which shows in the log.
  // Nothing in the game calls this.
  void LoadAdsIDFromGoogleSheet(bool isAndroid);

 private:
  void NoteFirstOpen();
  Routine CheckFinishData();
  void InitDefaultAPI(RemoteValues& defaults);
  void InitFirebaseConfig();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const std::string& message);
  bool MayShowInterstitial(Ref<AdsManager> manager) const;
  void CallbackRewardVideo(bool success);
  Routine OnShowLoading(Callback<> onClosedLoading);

  std::optional<ApiInfor> remoteInfor_;
  Callback<bool> onRewardSuccess_;
  bool finishSetData_ = false;
  std::string messagingToken_;
};
