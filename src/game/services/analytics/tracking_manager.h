#pragma once

#include <memory>

#include "game/core/game_enums.h"
#include "game/core/singleton.h"
#include "game/services/analytics/analytic_id.h"
#include "game/services/analytics/analytics_sinks.h"
#include "platform/analytics.h"

// Everything that the game reports goes through here, so that event names and keys are spelled in one place. It also
// knows which screen the player is on, and whether the player is new. Analytics never change the game.
//
//   TrackingManager::Instance()->TrackEarned(ItemResourceType::Coin, 200, LocationTracking::pet_shop, {{"pet", id}});
class TrackingManager : public SingletonComponent<TrackingManager> {
 public:
  enum class FullScreenAdKind { None, AppOpen, Interstitial, Rewarded };

  void OnStart() override;
  void OnFocusChanged(bool focused) override;
  // Nothing in the game calls this.
  bool IsInited() const { return !analytics_.empty(); }
  // Decided at the first launch.
  bool IsNewUser() const;

  // --- Plain events. Blanks are removed from the name, except by the second. ---

  void TrackEvent(const std::string& eventName);
  void TrackEvent(const std::string& eventName, const EventParameters& parameters);
  // To the attribution service only.
  void TrackLimitedEvent(const std::string& eventName);
  void TrackLimitedEvent(const std::string& eventName, const EventParameters& parameters);

  // --- Play ---

  void TrackLevelFirstPlay(int level);
  void TrackLevelFirstVictory(int level);
  void TrackLevelFirstLose(int level);
  // Nothing in the game calls this.
  void TrackLevelFirstDead(int level);
  void TrackLevelFirstSkip(int level, const std::string& placement);
  void TrackGamePlay(AnalyticID::GamePlayEvent event, int level, const EventParameters& extra = {});
  void TrackGamePlaying(int level, AnalyticID::GamePlayingState state, const EventParameters& extra = {});
  void TrackGamePlayDefault(const std::string& name, AnalyticID::GamePlayState state);
  // The extra parameter that most play events carry: the name of the mode being played, under this key.
  static EventParameters ModeParameter(AnalyticID::GamePlayParam key = AnalyticID::GamePlayParam::mode);

  // --- Screens. The button "open" makes the screen the current one. ---

  void TrackButtonGameScreen(AnalyticID::ScreenID screen, const std::string& buttonName);
  void TrackButtonGameScreen(const std::string& screen, const std::string& buttonName);
  void BackToPreviousScreen();
  // Nothing in the game calls this.
  void TrackUserBehavior(AnalyticID::UseBehaviourState state, LocationTracking location,
                         const EventParameters& extra = {});

  // --- Currency, skins and boosters ---

  void TrackGameEconomy(const std::string& currency, int value, AnalyticID::GameEconomyState state,
                        LocationTracking location, const EventParameters& extra = {});
  // Its two short forms.
  void TrackEarned(ItemResourceType currency, int value, LocationTracking location, const EventParameters& extra = {});
  void TrackSpent(ItemResourceType currency, int value, LocationTracking location, const EventParameters& extra = {});

  void TrackGameSkin(SkinType type, int id, AnalyticID::GameSkinState state, LocationTracking location,
                     const EventParameters& extra = {});
  // The pair of events for something that is won and put on: unlock, then select.
  void TrackUnlockedAndWorn(SkinType type, int id, LocationTracking location);
  void TrackGameSkill(const std::string& type, AnalyticID::GameSkinState state, LocationTracking location,
                      const EventParameters& extra = {});

  // --- Ads ---

  void TrackAds(AnalyticID::AdsType type, AnalyticID::MonetizationState state, LocationTracking location,
                const EventParameters& extra = {});
  // For 2 s after either, a change of focus is put down to the ad and not to the screen.
  void ShowAdsEvent(FullScreenAdKind kind);
  void CloseAdsEvent();
  // In US dollars.
  void TrackAfRevenue(const std::string& network, AdRevenue::Source source, double revenue,
                      const EventParameters& extras);

  // --- The services themselves ---

  void SetUserProperty(const std::string& propertyName, const std::string& value);
  // Nothing in the game calls this.
  void ADDTracking();
  // The hooks of two further attribution services, which this build does not use.
  void TrackAjustEvent(const std::string& /*eventToken*/) {}
  void TrackSingularEvent(const std::string& /*eventName*/) {}

 private:
  using Sinks = std::vector<std::unique_ptr<IAnalytic>>;

  void InitTracking();
  void CheckUserVersion();
  void TrackWithExtra(const std::string& eventName, EventParameters parameters, const EventParameters& extra);
  Routine CheckAdsBack();

  Sinks analytics_;
  Sinks limitedAnalytics_;
  std::string currentScreen_ = "spl";
  std::string previousScreen_ = "spl";
  FullScreenAdKind adsType_ = FullScreenAdKind::None;
};
