#pragma once

// The level being played, as functions in a namespace: no class.

#include <optional>

#include "engine/scene/callback.h"
#include "game/core/game_enums.h"
#include "game/services/analytics/analytic_id.h"

// The level being played, whichever mode it belongs to. The popups that all modes share ask here, so that this is the
// one place that knows which manager holds what.
namespace LiveLevel {

bool IsChallenge();
bool IsNight();
bool IsRun();
bool IsRedLight();
// Pimbolo, unless the player is a monster in a night.
TypeCharacter Role();

// Picked up in the level, and paid by the victory popup.
int CollectedCoins();
int CollectedDiamonds();
// Pays a victory's reward: it flies to its counter, calling `then` on arrival, and is reported as earned at
// `location`, also when it is 0. For 0 or less nothing flies and `then` is never called.
void GrantReward(ItemResourceType type, int amount, LocationTracking location, Callback<> then = {});
// None when it was the time that ran out.
BossType Catcher();
// None in a mode without a clock.
std::optional<float> SecondsLeft();

// A night's markers, which are hidden while a popup shows.
void ShowMarkers(bool shown);
void ShowInnerWalls(bool shown);

// Puts the caught player back into play, with the remote time bonus if `withTime`.
void Revive(bool withTime);
// More time has been earned: first the figures leave their poses, and when the popup has gone the clock runs again.
void WakeFigures();
void ResumeWithMoreTime();
void RefuseMoreTime();

void GiveBooster(SkillNameType booster);
void OnBoosterShopClosed(bool isFirstClose);

// Reports the level's end, with the mode's name.
void TrackEnd(int level, AnalyticID::GamePlayState state);
// Reports a victory as completed, and counts it as a game played and won.
void CountCompletedGame();
// Adds to the mode's statistics, except in a challenge.
void CountVictory();
void CountLoss();
void CountPlay();
// The first win of a mode earns its rescue node.
void EarnRescueNode();

}  // namespace LiveLevel
