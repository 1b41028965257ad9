#pragma once

// Where analytics events go: several classes of one topic.

#include "engine/scene/component.h"
#include "game/services/analytics/event_parameters.h"

// Somewhere that analytics events go.
class IAnalytic {
 public:
  virtual ~IAnalytic() = default;

  bool InitSuccess = false;

  virtual void Init(const std::vector<std::string>& args) = 0;
  virtual void TrackEvent(const std::string& eventName) = 0;
  virtual void TrackEvent(const std::string& eventName, const EventParameters& parameters) = 0;
  // Nothing in the game calls this.
  virtual void ApplicationOnPause(bool /*paused*/) {}
};

// The analytics service. Until the cloud's start-up check has succeeded, events with parameters wait for it and events
// without are lost.
class FirebaseAnalytics : public IAnalytic {
 public:
  // What waits ends with `owner`, which must own this sink.
  explicit FirebaseAnalytics(Ref<Component> owner) : owner_(owner) {}

  void Init(const std::vector<std::string>& args) override;
  void TrackEvent(const std::string& eventName) override;
  void TrackEvent(const std::string& eventName, const EventParameters& parameters) override;

 private:
  Ref<Component> owner_;
};

// The attribution service, which takes all values as texts.
class AFAnalytics : public IAnalytic {
 public:
  // The developer key, then the application id.
  void Init(const std::vector<std::string>& args) override;
  void TrackEvent(const std::string& eventName) override;
  void TrackEvent(const std::string& eventName, const EventParameters& parameters) override;
};

// Logs what the attribution service finds out.
class AttributionListener : public Component {
 public:
  void OnCreate() override;
};
