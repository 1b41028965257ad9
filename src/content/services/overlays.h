#pragma once

// The builders of the services' overlays, as functions: no class.

#include "engine/scene/object.h"

class API;

// What the service managers show over every scene, each on a canvas of its own.

// From the back. They all lie over the curtain.
inline constexpr int kPromotionOrder = 300;
inline constexpr int kOfflineOrder = 310;
inline constexpr int kAdLoadingOrder = 320;

// The loading overlay and the input blocker of the ads facade.
void AddAdOverlays(API& api);
// The InternetChecker with its popup.
void BuildInternetChecker(Object& root);

// MoregameManager's two templates.
void BuildFullPromotion(Object& root);
void BuildPromotionItem(Object& root);
