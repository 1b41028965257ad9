#pragma once

#include "game/core/singleton.h"

class Animator;
class Text;

// Shows a short notice over everything. A new one replaces the one that is showing.
class ToastMgr : public SingletonComponent<ToastMgr> {
 public:
  static constexpr const char* toastPlayIdle = "Notification";
  static constexpr const char* toastPlayNameAnim = "NotificationShow";

  Ref<Text> toastText;
  Ref<Animator> animator;

  // From the next frame on.
  void Show(std::string mess);
  // The show clip's last event.
  void EndShow();
};
