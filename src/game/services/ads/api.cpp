/*
 * Puts the game's ad requests through the remote switches and passes them to one of two network
 * managers; a full-screen request that cannot be passed on is answered with false at once.
 * Start-up connects to the remote configuration, then tries to start the managers immediately and
 * once more after a few seconds. Infor() supplies the settings throughout: the built-in record
 * until the remote one has arrived. A rewarded video's callback is kept here rather than handed to
 * the manager, so that the overlay and the input blocker are gone before the caller hears the
 * result.
 */
#include "game/services/ads/api.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "game/core/data/game_data.h"
#include "game/core/events.h"
#include "game/core/run_state.h"
#include "game/core/screens/toast_mgr.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"
#include "game/services/spreadsheet.h"
#include "game/services/veltrix_settings.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace {

// Consent that is given within this time still starts the ads in this run.
constexpr float kSecondInitSeconds = 5;
// The overlay's time is remote, and there is no way out from under it.
constexpr float kLongestLoadingSeconds = 10;
constexpr int kTargetFrameRate = 60;

}  // namespace

// --- Start-up ---

void API::OnStart() {
  Engine::Current().SetTargetFrameRate(kTargetFrameRate);
  const Ref<FirebaseRemote> remote = FirebaseRemote::Instance();
  remote->OnSetDefault.Connect(this, &API::InitDefaultAPI);
  remote->OnSetDataCompleted.Connect(this, &API::InitFirebaseConfig);
  ActiveLoading(false);
  StartRoutine(CheckFinishData());
  InitAds();
  NoteFirstOpen();
}

// The log outlives the run.
void API::OnDestroy() { Log::SetMuted(false); }

void API::NoteFirstOpen() {
  const Ref<GameData> data = GameData::Instance();
  // True means that a first open has already been noted, not that this launch is one.
  if (data->FirstOpen()) return;
  data->SetFirstOpen(true);
  TrackingManager::Instance()->TrackAjustEvent(VeltrixSettings::LoadInstance().firstOpenToken);
  TrackingManager::Instance()->TrackSingularEvent("first_open");
  RunState::Shared().canShowProfile = true;
}

// Consent given at 3 s starts the ads here, at 5 s; consent given at 7 s needs another call to
// InitAds. If the first attempt went through, this one does nothing.
Routine API::CheckFinishData() {
  co_await RealSeconds(kSecondInitSeconds);
  InitAds();
}

void API::InitAds() {
  // While consent is still missing the flag stays false, so the call can be repeated. Once it is
  // set, later calls end here and no manager is started twice.
  if (finishSetData_ || (Infor().UseGDPR && !GameData::Instance()->GDPRShowed())) return;
  if (adsManager) adsManager->Init();
  finishSetData_ = true;
  if (admobManager) admobManager->Init();
}

// The built-in record goes in as JSON text, under the same key that InitFirebaseConfig reads back.
void API::InitDefaultAPI(RemoteValues& defaults) { defaults[ApiInfor::kKey] = ToJson(ApiInforAndroid).Dump(); }

void API::InitFirebaseConfig() {
  Platform::Current().cloud->ListenForPush({this, &API::OnTokenReceived}, {this, &API::OnMessageReceived});
  // Begins with a copy of the record in force, because a field that the remote text lacks keeps
  // its value. With an interval of 60 and a text that gives only TimeLoading, the interval stays
  // 60. A second completion builds on the first one's values, not on ApiInforAndroid.
  remoteInfor_ = Infor();
  FirebaseRemote::ReadRecord(ApiInfor::kKey, *remoteInfor_);
  Log::SetMuted(!Infor().IsEnableDebug);
}

void API::OnTokenReceived(const std::string& token) {
  Platform::Current().attribution->SetUninstallToken(token);
  // Stored before the signal, so that a listener which reads FirebaseMessagingToken gets the new
  // token.
  messagingToken_ = token;
  EventOnTokenReceived.Emit(token);
}

void API::OnMessageReceived(const std::string& message) { EventOnMessageReceived.Emit(message); }

// --- Banners ---

void API::ShowBanner(BannerPosition position, LocationTracking location, const EventParameters& addingTracking) {
  if (!Infor().IsUseBanner || HasTurnOffInternet() || !adsManager) return;
  adsManager->ShowAdsBanner(position, location, addingTracking);
  // Posted as soon as the manager returns, so it tells that a banner was asked for, not that one
  // is already on screen.
  PostEvent(this, EventID::BannerShowing, true);
}

void API::HideBanner() {
  // Neither the switch nor the connection is checked, so a banner that is up can still be removed
  // after either has gone off.
  if (!adsManager) return;
  adsManager->HideAdsBanner();
  PostEvent(this, EventID::BannerShowing, false);
}

// --- Interstitials ---

bool API::MayShowInterstitial(Ref<AdsManager> manager) const {
  // Pacing is not checked here. It is left to the manager, whose CanShowFull reads the interval
  // from the same record.
  return Infor().IsUseInterstitial && !HasTurnOffInternet() && manager;
}

void API::ShowFull(Callback<bool> onClosed, LocationTracking location, const EventParameters& addingTracking) {
  if (!MayShowInterstitial(adsManager)) return onClosed(false);
  adsManager->ShowAdsInterstitial({onClosed, location, addingTracking});
}

void API::ShowQuickFull(Callback<bool> onClosed, LocationTracking location, const EventParameters& addingTracking) {
  if (!MayShowInterstitial(adsManager)) return onClosed(false);
  adsManager->ShowQuickAdsInterstitial({onClosed, location, addingTracking});
}

void API::ShowFullAdmod(Callback<bool> onClosed, LocationTracking location, const EventParameters& addingTracking) {
  if (!MayShowInterstitial(admobManager)) return onClosed(false);
  admobManager->ShowAdsInterstitial({onClosed, location, addingTracking});
}

// --- Rewarded videos ---

void API::ShowReward(Callback<bool> callBack, LocationTracking location, const EventParameters& addingTracking) {
  onRewardSuccess_ = std::move(callBack);
  // Comes before the check for a manager, so requests that cannot be served are counted too.
  TrackingManager::Instance()->TrackAds(AnalyticID::AdsType::rewarded, AnalyticID::MonetizationState::request, location,
                                        addingTracking);
  if (!adsManager) return CallbackRewardVideo(false);
  // Must come before the request: the manager may answer before it returns, and a blocker switched
  // on after that answer would stay on.
  inputBlocker->SetActive(true);
  adsManager->ShowAdsReward({{this, &API::CallbackRewardVideo}, location, addingTracking});
}

void API::CallbackRewardVideo(bool success) {
  ActiveLoading(false);
  // Released before the callback, which may ask for another video; released afterwards, it would
  // lift the new request's blocker.
  inputBlocker->SetActive(false);
  onRewardSuccess_(success);
  if (!success) return;
  ToastMgr::Instance()->Show("Success Reward");
  // Follows the callback, which grants the reward, so that listeners refresh with the new amounts.
  PostEvent(this, EventID::UpdateData);
}

void API::ShowRewardWithBonus(Callback<bool> callBack, LocationTracking location, LocationTracking bonusLocation) {
  // Captures by value, since the answer can come after this method has returned. The bonus is
  // credited first, so the callback already finds it in the balance.
  const auto withBonus = [callBack, bonusLocation](bool earned) {
    if (earned) GrantAdBonus(bonusLocation);
    callBack(earned);
  };
  ShowReward({this, withBonus}, location);
}

void API::GrantAdBonus(LocationTracking bonusLocation) {
  const int bonus = FirebaseRemote::Instance()->GetGameRemote().BonusDiamondRewardAds;
  // Zero or less means no bonus; a negative remote value must not reach AddCurrency.
  if (bonus <= 0) return;
  GameData::Instance()->AddCurrency(ItemResourceType::Diamond, bonus);
  TrackingManager::Instance()->TrackEarned(ItemResourceType::Diamond, bonus, bonusLocation);
}

bool API::IsRewardLoaded() const { return !HasTurnOffInternet() && adsManager && adsManager->IsRewardAdReady(); }

// --- The overlay ---

void API::ActiveLoading(bool active, const std::string& info) {
  loadingObj->SetActive(active);
  loadingInfoText->text = info;
}

void API::ShowLoading(Callback<> onClosed) { StartRoutine(OnShowLoading(std::move(onClosed))); }

// The callback is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle by the end of the wait.
Routine API::OnShowLoading(Callback<> onClosedLoading) {
  ActiveLoading(true);
  // A TimeLoading of 25 gives 10 s. Real seconds let the overlay end even while the time scale is
  // 0.
  co_await RealSeconds(std::min(Infor().TimeLoading, kLongestLoadingSeconds));
  ActiveLoading(false);
  onClosedLoading();
}

// --- The device ---

bool API::HasTurnOffInternet() const { return !Platform::Current().device->IsOnline(); }

bool API::IsAppInstalled(const std::string& bundleID) const {
  Log::Info(" ********LaunchOtherApp {}", bundleID);
  bool installed = false;
  try {
    installed = Platform::Current().device->IsAppInstalled(bundleID);
  } catch (const std::exception& error) {
    // A query that throws counts as not installed, since the flag is still false.
    Log::Info("exception{}", error.what());
  }
  Log::Info("{} {}", installed ? "**** exist" : "********* null", bundleID);
  return installed;
}

void API::RequestReview() {
  const Ref<GameData> data = GameData::Instance();
  if (data->Rated() || data->VictoryCount() != 1) return;
  const auto onAnswer = [data](bool launched) {
    // If the review could not be launched, the game stays unrated and a later call may ask again,
    // as long as VictoryCount is still 1.
    if (launched) data->SetRated(true);
  };
  Platform::Current().device->RequestReview({data, onAnswer});
}

void API::LoadAdsIDFromGoogleSheet(bool isAndroid) {
  Spreadsheet::GetTable(VeltrixSettings::LoadInstance().adsTable, isAndroid, {this, [](const Spreadsheet::Table&) {}});
}
