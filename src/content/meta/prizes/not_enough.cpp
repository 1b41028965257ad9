/*
 * Builds the popup that offers coins and diamonds for watching videos, wiring the frame's animator
 * and close button to the popup's component.
 */
#include "content/kit/kit.h"
#include "content/meta/currency_bar.h"
#include "content/meta/meta.h"
#include "content/services/services.h"
#include "game/meta/currency/not_enought_coin_popup.h"
#include "game/services/analytics/screen_analytics.h"

void BuildNotEnoughCoinPopup(Object& root) {
  const auto frame = kit::Popup(root, {"NEED MORE?", {980, 720}, kit::kPurple, "closeButton"});
  auto& popup = root.Add<NotEnoughtCoinPopup>();
  root.Add<ScreenAnalytics>(AnalyticID::ScreenID::more_coin);
  popup.popupAnimatorController = frame.animator;
  popup.closeButton = frame.closeButton;
  kit::Paragraph(frame.body, "hint",
                 {.text = "Watch a short video to fill your pockets.", .at = {0, 226}, .size = {820, 60}});
  // The two reward buttons mirror each other about the middle, and the item type tells them apart.
  AddAdRewardButton(frame.body, AdRewardButton::ItemType::AdsCoin, {-208, -56});
  AddAdRewardButton(frame.body, AdRewardButton::ItemType::AdsDiamond, {208, -56});
  AddCurrencyBar(root, {.tappable = false});
}
