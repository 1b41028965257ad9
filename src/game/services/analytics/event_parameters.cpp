/*
 * Copies the parameters into one object, in the order of the list.
 */
#include "game/services/analytics/event_parameters.h"

Json ToObject(const EventParameters& parameters) {
  Json object = Json::Object();
  for (const EventParameter& parameter : parameters) object.Set(parameter.key, parameter.value);
  return object;
}
