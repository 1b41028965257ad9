/*
 * Turns the configured days into scheduled notifications. On start it cancels what earlier
 * launches left, waits three seconds in a routine, registers the channel and then schedules each
 * content of each day.
 */
#include "game/services/mobile_notification_manager.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "platform/notifications.h"
#include "platform/platform.h"

namespace {

constexpr char kChannelId[] = "channel_id";
constexpr int kDefaultImportance = 3;
constexpr float kScheduleAfterSeconds = 3;
constexpr double kSecondsPerHour = 3600;

void Schedule(int day, const NotificationContent& content) {
  // Counts from today's midnight and not from the launch: day 1 with a pushTime of 19.5 adds 70200
  // seconds to tomorrow's midnight, which is 19:30.
  const DateTime fireTime =
      Time::Date().Midnight().AddDays(day).AddSeconds(std::llround(content.pushTime * kSecondsPerHour));
  Platform::Current().notifications->Schedule(
      {kChannelId, content.title, content.text, content.smallIcon, content.largeIcon, fireTime});
  Log::Info("SendNotification: {}-{}-{}", content.title, content.text, fireTime.ToString());
}

}  // namespace

void MobileNotificationManager::OnStart() {
  Platform::Current().notifications->CancelAll();
  StartRoutine(WaitForSetNotification());
}

Routine MobileNotificationManager::WaitForSetNotification() {
  co_await RealSeconds(kScheduleAfterSeconds);
  // Comes before the loop because each notification names this channel by its id.
  Platform::Current().notifications->RegisterChannel(
      {kChannelId, "Default Channel", kDefaultImportance, "Generic notifications"});
  for (const NotificationDay& day : mobileNotificationConfig.notificationDays) {
    for (const NotificationContent& content : day.NotificationContents) Schedule(day.day, content);
  }
}
