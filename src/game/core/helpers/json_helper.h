#pragma once

// Lists as JSON, as functions in a namespace: no class.

#include "engine/base/record.h"

// Lists as JSON text. What is malformed throws JsonError.
namespace JsonHelper {

// From {"Items": [...]}.
template <class T>
std::vector<T> FromJson(std::string_view json) {
  return ::FromJson<std::vector<T>>(Json::Parse(json)["Items"]);
}

// As {"Items": [...]}.
template <class T>
std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
  return Json().Set("Items", ::ToJson(items)).Dump(prettyPrint ? 4 : -1);
}

// Both from a bare [...].
template <class T>
std::vector<T> getJsonList(std::string_view json) {
  return ::FromJson<std::vector<T>>(Json::Parse(json));
}
template <class T>
std::vector<T> getJsonArray(std::string_view json) {
  return getJsonList<T>(json);
}

}  // namespace JsonHelper
