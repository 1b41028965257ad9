/*
 * Passes events on to two platform services, analytics and attribution. Both turn a parameter list
 * into one JSON object through Prepare, and differ in whether numbers stay numbers. The analytics
 * sink hands its start and its events with parameters to FirebaseInstance as callbacks, while the
 * attribution sink calls its service directly.
 */
#include "game/services/analytics/analytics_sinks.h"

#include "engine/base/log.h"
#include "game/services/remote/firebase_instance.h"
#include "platform/analytics.h"
#include "platform/platform.h"

namespace {

std::string TextOf(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

// Logs the parameters, and gives them as an object with all but the numbers (or those too) turned into texts.
Json Prepare(std::string_view sink, const std::string& eventName, EventParameters parameters, bool keepNumbers) {
  for (auto& [key, value] : parameters) {
    Log::Info("{}: {}- Parameters: {}--{}", sink, eventName, key, TextOf(value));
    // The list is this function's own copy, so the caller's values stay as they were. The pair
    // "pet", 3 keeps the number 3 for analytics and becomes the text "3" for attribution.
    if (!keepNumbers || !value.IsNumber()) value = TextOf(value);
  }
  return ToObject(parameters);
}

}  // namespace

void FirebaseAnalytics::Init(const std::vector<std::string>&) {
  const auto enable = [this] {
    Platform::Current().analytics->EnableCollection();
    // Set inside the callback, so it stays false until collection has been switched on.
    InitSuccess = true;
    Log::Info("FirebaseAnalytics Inited");
  };
  FirebaseInstance::CheckAndTryInit({owner_, enable});
}

void FirebaseAnalytics::TrackEvent(const std::string& eventName) {
  if (!FirebaseInstance::HasInstance()) return;
  Platform::Current().analytics->LogEvent(eventName, Json::Object());
  Log::Info("FirebaseAnalytics: {}", eventName);
}

void FirebaseAnalytics::TrackEvent(const std::string& eventName, const EventParameters& parameters) {
  // Captures copies of the name and the list, because the callback may run after the caller's
  // references are gone.
  const auto send = [eventName, parameters] {
    Platform::Current().analytics->LogEvent(eventName, Prepare("FirebaseAnalytics", eventName, parameters, true));
  };
  FirebaseInstance::CheckAndTryInit({owner_, send});
}

void AFAnalytics::Init(const std::vector<std::string>& args) {
  // Both entries must be there, even if empty: at() throws when the list is shorter.
  Platform::Current().attribution->Start(args.at(0), args.at(1));
}

void AFAnalytics::TrackEvent(const std::string& eventName) {
  Platform::Current().attribution->SendEvent(eventName, Json::Object());
  Log::Info("AFAnalytics: {}", eventName);
}

void AFAnalytics::TrackEvent(const std::string& eventName, const EventParameters& parameters) {
  Platform::Current().attribution->SendEvent(eventName, Prepare("AFAnalytics", eventName, parameters, false));
}

void AttributionListener::OnCreate() {
  Platform::Current().attribution->Listen({this, [](const std::string& report) { Log::Info("{}", report); }});
}
