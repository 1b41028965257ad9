#pragma once

#include <string>

#include "engine/scene/callback.h"

enum class HapticType {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None
};

// The machine that the game runs on, and what its system does for an application.
class Device {
 public:
  virtual ~Device() = default;

  // The application's private folder. It exists.
  virtual const std::string& DataFolder() const = 0;
  // Never empty, and the same at every launch.
  virtual const std::string& UniqueId() const = 0;
  // Such as "1.2.0".
  virtual const std::string& AppVersion() const = 0;

  // Whether any network is reachable. Nothing is sent to find out.
  virtual bool IsOnline() const = 0;
  virtual bool IsAppInstalled(const std::string& packageId) const = 0;
  virtual void Vibrate(HapticType type) = 0;
  // Answers whether the store's review prompt was launched.
  virtual void RequestReview(Callback<bool> onAnswer) = 0;

  // Opens a web page or a store page. Links arrive in remote records, so any but http, https and market: is refused.
  void OpenLink(const std::string& link);

 private:
  virtual void Launch(const std::string& checkedLink) = 0;
};
