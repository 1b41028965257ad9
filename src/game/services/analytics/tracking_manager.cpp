/*
 * Builds the game's analytics events and hands them to lists of sinks. OnStart fills the lists and
 * then settles whether the player is new. Most reports run from a typed method through
 * TrackWithExtra to TrackEvent, which reaches the analytics sink; the limited calls reach the
 * attribution sink, and ad revenue and user properties go straight to the platform. The current
 * screen, the one before it and the kind of full-screen ad are kept here, so that a change of
 * focus can say where the player was.
 */
#include "game/services/analytics/tracking_manager.h"

#include "engine/base/log.h"
#include "game/core/data/game_data.h"
#include "game/core/helpers/collections.h"
#include "game/core/helpers/text.h"
#include "game/services/veltrix_settings.h"
#include "platform/platform.h"
#include "platform/preferences.h"

using namespace AnalyticID;

namespace {

// These three are keys in the player's preferences. Changing a spelling loses what is already
// stored under it.
constexpr char kIsNewUser[] = "isNewUser";
constexpr char kCheckedOnFirstOpen[] = "checkedOnFirstOpen";
constexpr char kCurrentVersion[] = "currentVersion";

constexpr float kAdAftermathSeconds = 2;
// By FullScreenAdKind.
constexpr const char* kAdScreenNames[] = {"", "appopen", "inter", "reward"};
// Four names for kinds 0 to 3. A kind added before Rewarded without a name stops the build here,
// instead of letting OnFocusChanged read the wrong entry.
static_assert(std::size(kAdScreenNames) == static_cast<size_t>(TrackingManager::FullScreenAdKind::Rewarded) + 1);

// Removes spaces only, not tabs or other white space: "Lv Start 3" becomes "LvStart3".
std::string WithoutBlanks(std::string name) {
  std::erase(name, ' ');
  return name;
}

}  // namespace

void TrackingManager::OnStart() {
  InitTracking();
  CheckUserVersion();
}

void TrackingManager::InitTracking() {
  const VeltrixSettings& settings = VeltrixSettings::LoadInstance();
  // The sink gets this component as its owner, which ties waiting events to the life of the
  // manager that holds the sink.
  analytics_.emplace_back(std::make_unique<FirebaseAnalytics>(this))->Init({});
  // Only logs; the attribution service is started all the same.
  if (settings.afDevKey.empty()) Log::Error("AF Key is empty ! Can't Publish this version ");
  limitedAnalytics_.emplace_back(std::make_unique<AFAnalytics>())->Init({settings.afDevKey, settings.afAppID});
}

// A new user is one whose first recorded version finds an empty wallet.
void TrackingManager::CheckUserVersion() {
  Preferences& preferences = *Platform::Current().preferences;
  const int version = Veltrix::Utility::GetVersionNumber();
  // Past this point only on the first launch or after an update, unless the wallet check below
  // stopped the version from being stored.
  if (preferences.GetInt(kCurrentVersion) >= version) return;

  const Ref<GameData> data = GameData::Instance();
  // Coins or diamonds mean an earlier player. The version isn't recorded here, so the whole check
  // runs again at the next launch.
  if (data->Coin() > 0 || data->Diamond() > 0) return preferences.SetFlag(kIsNewUser, false);
  preferences.SetInt(kCurrentVersion, version);
  // The flag must be read before the next line sets it, or nobody would be new. On a first launch
  // it is unset and the user is new; after an update from version 10 to 12 it is set, so even an
  // empty wallet gives false.
  preferences.SetFlag(kIsNewUser, !preferences.GetFlag(kCheckedOnFirstOpen));
  preferences.SetFlag(kCheckedOnFirstOpen, true);
}

bool TrackingManager::IsNewUser() const { return Platform::Current().preferences->GetFlag(kIsNewUser); }

void TrackingManager::OnFocusChanged(bool focused) {
  const bool isAd = adsType_ != FullScreenAdKind::None;
  // While an ad is noted, its name stands in for the screen: leaving during an interstitial on
  // "home" reports "inter".
  const std::string screen = isAd ? kAdScreenNames[static_cast<int>(adsType_)] : currentScreen_;
  TrackEvent(focused ? "app_back" : "app_ignore", {{"screen", screen}});
}

// --- Plain events ---

void TrackingManager::TrackEvent(const std::string& eventName) {
  for (const auto& sink : analytics_) sink->TrackEvent(WithoutBlanks(eventName));
}

void TrackingManager::TrackEvent(const std::string& eventName, const EventParameters& parameters) {
  for (const auto& sink : analytics_) sink->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackLimitedEvent(const std::string& eventName) {
  for (const auto& sink : limitedAnalytics_) sink->TrackEvent(WithoutBlanks(eventName));
}

void TrackingManager::TrackLimitedEvent(const std::string& eventName, const EventParameters& parameters) {
  for (const auto& sink : limitedAnalytics_) sink->TrackEvent(WithoutBlanks(eventName), parameters);
}

void TrackingManager::TrackWithExtra(const std::string& eventName, EventParameters parameters,
                                     const EventParameters& extra) {
  // Works on a copy taken by value, so the caller's list stays unchanged.
  Veltrix::Utility::AddRange(parameters, extra);
  TrackEvent(eventName, parameters);
}

// --- Play ---

void TrackingManager::TrackLevelFirstPlay(int level) { TrackEvent(fmt::format("Lv_Start_{}", level)); }
void TrackingManager::TrackLevelFirstVictory(int level) { TrackEvent(fmt::format("Lv_Com_{}", level)); }
void TrackingManager::TrackLevelFirstLose(int level) { TrackEvent(fmt::format("Lv_Lose_{}", level)); }
void TrackingManager::TrackLevelFirstDead(int level) { TrackEvent(fmt::format("Lv_Dead_{}", level)); }

void TrackingManager::TrackLevelFirstSkip(int level, const std::string& placement) {
  TrackEvent("LV_first_skip", {{"id", std::to_string(level)}, {"placement", placement}});
}

void TrackingManager::TrackGamePlay(GamePlayEvent event, int level, const EventParameters& extra) {
  // The level is turned into text first, so analytics receives "5" and not 5, although its sink
  // keeps numbers.
  TrackWithExtra(NameOf(event), {{"level", std::to_string(level)}}, extra);
}

void TrackingManager::TrackGamePlaying(int level, GamePlayingState state, const EventParameters& extra) {
  TrackWithExtra("game_playing", {{"level", std::to_string(level)}, {"state", state}}, extra);
}

void TrackingManager::TrackGamePlayDefault(const std::string& name, GamePlayState state) {
  TrackEvent(name + "_" + NameOf(state));
}

EventParameters TrackingManager::ModeParameter(GamePlayParam key) {
  // The mode is read at the time of the call, so a list kept across a change of mode holds the old
  // name.
  return {{key, GameData::Instance()->CurrentModeText()}};
}

// --- Screens ---

void TrackingManager::TrackButtonGameScreen(ScreenID screen, const std::string& buttonName) {
  TrackButtonGameScreen(NameOf(screen), buttonName);
}

void TrackingManager::TrackButtonGameScreen(const std::string& screen, const std::string& buttonName) {
  // Only "open" moves the screens on. Both start as "spl": opening "home" and then "shop" leaves
  // "home" as previous and "shop" as current. Other buttons are reported without touching either.
  if (buttonName == NameOf(ScreenState::open)) previousScreen_ = std::exchange(currentScreen_, screen);
  TrackEvent("game_screen", {{"screen", screen}, {"button", buttonName}});
}

void TrackingManager::BackToPreviousScreen() {
  // Only one step is remembered: from "shop" this gives "home", and a second call in a row stays
  // on "home". Nothing is sent, only logged.
  currentScreen_ = previousScreen_;
  Log::Info("FirebaseAnalytics: game_screen- Parameters: BackToPreviousScreen--{}", currentScreen_);
}

void TrackingManager::TrackUserBehavior(UseBehaviourState state, LocationTracking location,
                                        const EventParameters& extra) {
  TrackWithExtra("user_behaviour", {{"state", state}, {"location", location}}, extra);
}

// --- Currency, skins and boosters ---

void TrackingManager::TrackGameEconomy(const std::string& currency, int value, GameEconomyState state,
                                       LocationTracking location, const EventParameters& extra) {
  // The fixed parameters are the ones reports can count on; whatever the caller adds joins them
  // through extra.
  TrackWithExtra("game_economy",
                 {{"currency", currency}, {"value", std::to_string(value)}, {"state", state}, {"location", location}},
                 extra);
}

void TrackingManager::TrackEarned(ItemResourceType currency, int value, LocationTracking location,
                                  const EventParameters& extra) {
  TrackGameEconomy(NameOf(currency), value, GameEconomyState::earn, location, extra);
}

void TrackingManager::TrackSpent(ItemResourceType currency, int value, LocationTracking location,
                                 const EventParameters& extra) {
  TrackGameEconomy(NameOf(currency), value, GameEconomyState::spend, location, extra);
}

void TrackingManager::TrackGameSkin(SkinType type, int id, GameSkinState state, LocationTracking location,
                                    const EventParameters& extra) {
  TrackWithExtra("game_skin", {{"type", type}, {"id", std::to_string(id)}, {"state", state}, {"location", location}},
                 extra);
}

void TrackingManager::TrackUnlockedAndWorn(SkinType type, int id, LocationTracking location) {
  // Two separate events, in the order in which things happen to the item.
  TrackGameSkin(type, id, GameSkinState::unlock, location);
  TrackGameSkin(type, id, GameSkinState::select, location);
}

void TrackingManager::TrackGameSkill(const std::string& type, GameSkinState state, LocationTracking location,
                                     const EventParameters& extra) {
  TrackWithExtra("game_skill", {{"type", type}, {"state", state}, {"location", location}}, extra);
}

// --- Ads ---

void TrackingManager::TrackAds(AdsType type, MonetizationState state, LocationTracking location,
                               const EventParameters& extra) {
  // Type, state and location go out as names, since EventParameter turns enum values into text.
  TrackWithExtra("ads", {{"type", type}, {"state", state}, {"location", location}}, extra);
}

void TrackingManager::ShowAdsEvent(FullScreenAdKind kind) {
  // Set before the wait starts, so a change of focus right after this call is already put down to
  // the ad.
  adsType_ = kind;
  StartRoutine(CheckAdsBack());
}

void TrackingManager::CloseAdsEvent() { StartRoutine(CheckAdsBack()); }

Routine TrackingManager::CheckAdsBack() {
  // The method returns to its caller while this waits; the kind is cleared only afterwards, which
  // covers the focus events that arrive late.
  co_await RealSeconds(kAdAftermathSeconds);
  adsType_ = FullScreenAdKind::None;
}

void TrackingManager::TrackAfRevenue(const std::string& network, AdRevenue::Source source, double revenue,
                                     const EventParameters& extras) {
  // Goes past the sinks, so the extras aren't logged and their numbers aren't turned into texts.
  // The currency is fixed, so a caller must pass revenue already in dollars.
  Platform::Current().attribution->ReportAdRevenue({network, source, revenue, "USD", ToObject(extras)});
}

// --- The services themselves ---

void TrackingManager::SetUserProperty(const std::string& propertyName, const std::string& value) {
  // Also goes past the sinks: the property reaches the analytics service only, with no wait for
  // FirebaseInstance.
  Platform::Current().analytics->SetUserProperty(propertyName, value);
}

void TrackingManager::ADDTracking() {
  // The check keeps a second call from adding another listener, which would log each report twice.
  if (!Get<AttributionListener>()) GetObject().Add<AttributionListener>();
}
