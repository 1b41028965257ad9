/*
 * Runs the shop's video buttons: enabling one writes its amount on the label, a click asks for a
 * rewarded video, and OnVideo pays out and reports the gain. The amount is fetched from the remote
 * configuration at each use rather than kept.
 */
#include "game/services/ads/ad_reward_button.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/helpers/text.h"
#include "game/rewards/add_item_effect_manager.h"
#include "game/services/ads/api.h"
#include "game/services/analytics/tracking_manager.h"
#include "game/services/remote/firebase_remote.h"

namespace {

constexpr float kIconEndScale = 0.5f;

// Used both for the request and for the report of the gain, so that the two name the same
// placement.
LocationTracking PlacementOf(bool paysCoins) {
  return paysCoins ? LocationTracking::coin_ads_shop : LocationTracking::diamond_ads_shop;
}

}  // namespace

int AdRewardButton::Amount() const {
  const AdRewardConfig& amounts = FirebaseRemote::Instance()->GetAdRewardConfig();
  return PaysCoins() ? amounts.coinAdsAmount : amounts.diamondAdsAmount;
}

void AdRewardButton::OnEnable() {
  const Ref<Text> label = PaysCoins() ? txtAmountCoin : txtAmountDiamond;
  if (label) label->text = "+" + AbbrevationUtility::AbbreviateNumber(Amount());
}

void AdRewardButton::OnStart() { button->onClick.Connect(this, &AdRewardButton::ClickBuy); }

void AdRewardButton::ClickBuy() {
  API::Instance()->ShowRewardWithBonus({this, &AdRewardButton::OnVideo}, PlacementOf(PaysCoins()),
                                       LocationTracking::bonus_diamond_ads_shop);
}

void AdRewardButton::OnVideo(bool earned) {
  if (!earned) return;
  const ItemResourceType currency = PaysCoins() ? ItemResourceType::Coin : ItemResourceType::Diamond;
  // Raises the saved balance at once as well, since canSetData keeps its default of true.
  AddItemEffectManager::Instance()->ShowItemsUI(currency, Amount(), {.endScale = kIconEndScale});
  TrackingManager::Instance()->TrackEarned(currency, Amount(), PlacementOf(PaysCoins()));
}

void BonusCurencyAdsController::SetupStart() {
  const int bonus = FirebaseRemote::Instance()->GetGameRemote().BonusDiamondRewardAds;
  // With no bonus the object is hidden below, so its old text may stay.
  if (bonus > 0) valueBonusText->text = fmt::format("+{}", bonus);
  parrentObj->SetActive(bonus > 0);
}
