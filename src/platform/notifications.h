#pragma once

#include <string>

#include "engine/base/date_time.h"

struct NotificationChannel {
  std::string id;
  std::string name;
  int importance = 0;
  std::string description;
};

struct Notification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;
};

// Messages that the system shows at a set time, whether or not the game runs.
class Notifications {
 public:
  virtual ~Notifications() = default;
  // Both the scheduled and the shown ones.
  virtual void CancelAll() = 0;
  // Replaces a channel of the same id.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification) = 0;
};
