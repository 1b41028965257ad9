/*
 * Opens popups from the currency bar's buttons and runs the pulse of the plus signs for as long as
 * the bar is enabled.
 */
#include "game/meta/currency/currency_manager.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "game/core/screens/base_ui.h"

namespace {

constexpr float kPulseSeconds = 2;
constexpr float kRestSeconds = 10;

}  // namespace

void CurrencyManager::OnCreate() {
  coinButton->onClick.Connect(this, &CurrencyManager::ClickCoin);
  diamondButton->onClick.Connect(this, &CurrencyManager::ClickDiamond);
  if (settingButton) settingButton->onClick.Connect(this, &CurrencyManager::OpenSettingPopup);
}

void CurrencyManager::ClickCoin() { CanvasManager::Instance()->Push(eUIName::NotEnoughCoinPopup, {true}); }
void CurrencyManager::OpenSettingPopup() { CanvasManager::Instance()->Push(eUIName::SettingPopup, {true}); }

// The loop has no end of its own, and one round takes 2 + 10 = 12 seconds. OnEnable restarts it by
// name, so enabling the bar again begins with a pulse.
Routine CurrencyManager::AnimPlusButton() {
  while (true) {
    animator->SetBool("ScaleButton", true);
    co_await Seconds(kPulseSeconds);
    animator->SetBool("ScaleButton", false);
    co_await Seconds(kRestSeconds);
  }
}
