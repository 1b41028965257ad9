#pragma once

// An event's parameters: a record and its list.

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/named_enum.h"

// One parameter of an analytics event. The value is a text or a number; an enum value, as key or value, is its name.
struct EventParameter {
  template <class Key, class Value>
  EventParameter(const Key& name, const Value& given) : key(Plain(name)), value(Plain(given)) {}

  std::string key;
  Json value;

 private:
  template <NamedEnum E>
  static std::string Plain(const E& named) {
    return NameOf(named);
  }
  template <class T>
  static const T& Plain(const T& other) {
    return other;
  }
};

// In the order they are sent: `{{"pet", 3}, {AnalyticID::GamePlayParam::mode, modeText}}`.
using EventParameters = std::vector<EventParameter>;

// As one flat object.
Json ToObject(const EventParameters& parameters);
