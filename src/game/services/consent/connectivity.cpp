/*
 * Reports a lost connection and holds the game until it is back. Once the splash is over, and on
 * each later return of focus, a check may activate the popup, which keeps the time scale at 0
 * until its retry button finds the network. The splash's panel only hides itself and emits a
 * signal, leaving the check to whoever listens.
 */
#include "game/services/consent/connectivity.h"

#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "game/core/screens/base_ui.h"
#include "game/services/ads/api.h"

namespace {

bool IsInSplash() { return World::Current().SceneName() == "SplashScene"; }

// Only there do the settings pause the game, and so undo the pause when they close.
bool AreRunModeSettingsOpen() {
  return World::Current().SceneName() == "RunModeScene" && CanvasManager::IsInstanceValid() &&
         CanvasManager::Instance()->IsShowing(eUIName::SettingPopup);
}

}  // namespace

void NetworkManager::OnStart() { retryButton->onClick.Connect(this, &NetworkManager::RetryButtonClick); }

void NetworkManager::RetryButtonClick() {
  // Hidden before the signal goes out, so a listener that shows the panel again is not undone
  // here.
  panel->SetActive(false);
  onRetry.Emit();
}

Routine InternetChecker::CheckAfterSplash() {
  co_await Until([] { return !IsInSplash(); });
  Check();
}

void InternetChecker::OnFocusChanged(bool focused) {
  if (focused && !IsInSplash()) Check();
}

void InternetChecker::Check() {
  if (API::Instance()->HasTurnOffInternet()) noInternetPopup->SetActive(true);
}

void InternetPopUp::OnStart() { retryButton->onClick.Connect(this, &InternetPopUp::RetryClick); }
void InternetPopUp::Pause() { Time::SetScale(0); }

void InternetPopUp::RetryClick() {
  if (API::Instance()->HasTurnOffInternet()) return;
  // The popup must also go inactive in this same call, or its next late update would set the scale
  // back to 0.
  if (!AreRunModeSettingsOpen()) Time::SetScale(1);
  SetActive(false);
}
