#pragma once

// The builders of the services' managers, as functions: no class.

#include "content/kit/kit.h"
#include "game/services/ads/ad_reward_button.h"

class CanvasDetechBanner;
class MoregameScrollController;

// The managers of the saves and the services, with their overlays, in the order in which they must start. Call it first
// on the persistent root.
void AddServiceManagers(Object& persistentRoot);

// --- The splash's panels, on its canvas. They start hidden. ---

// With "acceptButton" and "declineButton". Activate the object to show it.
Object& AddConsentPanel(Object& canvas);
// The NetworkManager, whose panel has a "retryButton", and the ATTPopup.
void AddSplashNotices(Object& canvas);

// --- Pieces for other screens ---

// A card with a heap of coins or diamonds, the amount and a video button: "coinAdsButton" or "diamondAdsButton".
AdRewardButton& AddAdRewardButton(Object& parent, AdRewardButton::ItemType type, Vec2 at);
// Pins a tag with the bonus diamonds on the top right corner of a video button.
void AddBonusLabel(Button& videoButton);
// Lifts an element that is anchored to the bottom edge while a banner shows.
CanvasDetechBanner& KeepClearOfBanner(Object& element);
// The row of other games' icons, 150 high unless told otherwise. It is invisible while there are none.
MoregameScrollController& AddPromotionStrip(Object& parent, kit::Place place);
