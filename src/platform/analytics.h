#pragma once

// The analytics services' interfaces: several of one topic.

#include <string>

#include "engine/base/json.h"
#include "engine/scene/callback.h"

// Counts what players do. An event's parameters are a flat object of texts and numbers.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void EnableCollection() = 0;
  virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

struct AdRevenue {
  enum class Source { MobileAds, Mediation };

  std::string network;
  Source source = Source::MobileAds;
  double amount = 0;
  std::string currency;
  // A flat object of texts.
  Json extras;
};

// Tells which campaign brought a player, and what the player's ads earned. An event's values are a flat object of
// texts.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void Start(const std::string& developerKey, const std::string& appId) = 0;
  // Hears what the service finds out about the install and each opening, or why it could not.
  virtual void Listen(Callback<const std::string&> onReport) = 0;
  virtual void SendEvent(const std::string& name, const Json& values) = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
  // The push token, by which the service notices an uninstall.
  virtual void SetUninstallToken(const std::string& token) = 0;
};
