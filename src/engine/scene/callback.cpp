/*
 * Turns an exception into a failure report that names its owner: an object by its path, a
 * component by its dynamic type and its object's path, and otherwise the placeholder.
 */
#include "engine/scene/callback.h"

#include <fmt/core.h>

#include "engine/base/failure.h"
#include "engine/base/type_name.h"
#include "engine/scene/component.h"

void ReportFailureOf(Ref<Tracked> owner, const char* where, const std::exception& error) {
  std::string name = "a destroyed owner";
  if (const auto object = owner.As<Object>()) name = object->Path();
  if (const Component* component = owner.As<Component>().Get()) {
    name = fmt::format("{} on {}", TypeName(typeid(*component)), component->GetObject().Path());
  }
  Failures::Report(fmt::format("{} of {}: {}", where, name, error.what()));
}
