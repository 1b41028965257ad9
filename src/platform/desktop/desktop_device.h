#pragma once

#include "engine/base/json.h"
#include "platform/desktop/desktop.h"
#include "platform/device.h"
#include "platform/notifications.h"
#include "platform/preferences.h"

// A desktop has no identifier of its own, no haptics and no store. The identifier is made at the first launch and kept
// in the file "device-id" beside the saves, which can't be read without it.
class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(DesktopOptions options);

  const std::string& DataFolder() const override { return options_.dataFolder; }
  const std::string& UniqueId() const override { return uniqueId_; }
  const std::string& AppVersion() const override { return options_.appVersion; }
  bool IsOnline() const override { return Desktop().online; }
  bool IsAppInstalled(const std::string& packageId) const override;
  void Vibrate(HapticType) override {}
  void RequestReview(Callback<bool> onAnswer) override;

 private:
  void Launch(const std::string& checkedLink) override;

  DesktopOptions options_;
  std::string uniqueId_;
};

// One flat JSON object. A file that can't be read now is left as it is for the whole run.
class FilePreferences : public Preferences {
 public:
  explicit FilePreferences(std::string path);

  int GetInt(std::string_view key, int whenAbsent) const override;
  void SetInt(std::string_view key, int value) override;

 private:
  std::string path_;
  Json values_ = Json::Object();
  bool writable_ = true;
};

// Lists what is scheduled in a file, and shows nothing.
class FileNotifications : public Notifications {
 public:
  explicit FileNotifications(std::string path) : path_(std::move(path)) {}

  void CancelAll() override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;

 private:
  void Write() const;

  std::string path_;
  Json channels_ = Json::Object();
  Json scheduled_ = Json::Array();
};
