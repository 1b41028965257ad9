#pragma once

#include "engine/base/record.h"
#include "engine/scene/component.h"

struct NotificationContent {
  std::string title;
  std::string text;
  std::string largeIcon;
  std::string smallIcon;
  // Hours after midnight.
  double pushTime = 0;
  RECORD_FIELDS(title, text, largeIcon, smallIcon, pushTime);
};

struct NotificationDay {
  // Days after the launch.
  int day = 0;
  std::vector<NotificationContent> NotificationContents;
  RECORD_FIELDS(day, NotificationContents);
};

struct MobileNotificationConfig {
  std::vector<NotificationDay> notificationDays;
  RECORD_FIELDS(notificationDays);
};

// Invites the player back. Each launch replaces all notifications with a fresh calendar counted from today, so a player
// who comes every day never sees the later ones.
class MobileNotificationManager : public Component {
 public:
  MobileNotificationConfig mobileNotificationConfig;

  void OnStart() override;

 private:
  Routine WaitForSetNotification();
};

// Its counterpart for iOS, which has nothing to do on any other system.
class MobileNotificationManagerIOS : public Component {};
