#pragma once

// The checks of the network and their popup: several classes of one topic.

#include "game/core/singleton.h"

class Button;

// The splash's no-connection panel.
class NetworkManager : public SingletonComponent<NetworkManager> {
 public:
  Ref<Object> panel;
  Ref<Button> retryButton;
  // The splash listens, checks the network again, and shows the panel anew if it has to.
  Signal<> onRetry;

  void OnStart() override;
  void ShowPanel() { panel->SetActive(true); }
  void RetryButtonClick();
};

// Brings up the no-connection popup when the game proper begins, or comes back to the foreground, without a network.
// It keeps quiet during the splash, which has its own panel and whose waits a pause would stall.
class InternetChecker : public SingletonComponent<InternetChecker> {
 public:
  Ref<Object> noInternetPopup;

  void OnStart() override { StartRoutine(CheckAfterSplash()); }
  void OnFocusChanged(bool focused) override;

 private:
  Routine CheckAfterSplash();
  void Check();
};

// Keeps the game paused until a retry finds the network.
class InternetPopUp : public Component {
 public:
  Ref<Button> retryButton;

  void OnStart() override;
  void OnEnable() override { Pause(); }
  // A scene that loads or an ad that closes behind the popup would set the game running.
  void OnLateUpdate() override { Pause(); }
  void RetryClick();

 private:
  static void Pause();
};
