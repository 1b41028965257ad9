#pragma once

// JSON records, as macros and functions: no class.

#include <type_traits>

#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/base/named_enum.h"

// Makes a plain struct a JSON record whose keys are its fields' names, in this order:
//
//   struct Prize { int coins = 0; std::vector<std::string> tags; RECORD_FIELDS(coins, tags); };
//   Prize prize = FromJson<Prize>(Json::Parse(text));
//
// Fields may be flags, numbers, texts, enums (written as numbers), Vec2, Json, records and vectors of these.
#define RECORD_FIELDS(...)                                     \
  static const EnumTable& FieldTable() {                       \
    static const EnumTable table(#__VA_ARGS__);                \
    return table;                                              \
  }                                                            \
  auto VisitFields(auto&& visit) { visit(__VA_ARGS__); }       \
  auto VisitFields(auto&& visit) const { visit(__VA_ARGS__); } \
  static_assert(true)

template <class T>
concept Record = requires { T::FieldTable(); };

template <class T>
Json ToJson(const T& value) {
  if constexpr (Record<T>) {
    Json object = Json::Object();
    auto name = T::FieldTable().names.begin();
    value.VisitFields([&](const auto&... fields) { (object.Set(*name++, ToJson(fields)), ...); });
    return object;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return Json().Set("x", value.x).Set("y", value.y);
  } else if constexpr (std::is_convertible_v<T, Json>) {
    return value;
  } else {
    Json array = Json::Array();
    for (const typename T::value_type& item : value) array.Append(ToJson(item));
    return array;
  }
}

// Reads over `value`: a field that is missing or null keeps what it holds and unknown keys are ignored. A value of the
// wrong kind throws JsonError. A named enum may also be given by its name.
template <class T>
void ReadJson(const Json& json, T& value) {
  if (json.IsNull()) return;
  if constexpr (Record<T>) {
    json.Expect(Json::Kind::Object);
    auto name = T::FieldTable().names.begin();
    value.VisitFields([&](auto&... fields) { (ReadJson(json[*name++], fields), ...); });
  } else if constexpr (std::is_enum_v<T>) {
    std::optional<T> named;
    if constexpr (NamedEnum<T>) named = json.IsString() ? ParseEnum<T>(json.AsString()) : std::nullopt;
    value = named ? *named : static_cast<T>(json.AsInt());
  } else if constexpr (std::is_same_v<T, Vec2>) {
    json.Expect(Json::Kind::Object);
    ReadJson(json["x"], value.x);
    ReadJson(json["y"], value.y);
  } else if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_same_v<T, int>) {
    value = json.AsInt();
  } else if constexpr (std::is_same_v<T, int64_t>) {
    value = json.AsInt64();
  } else if constexpr (std::is_same_v<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::is_same_v<T, double>) {
    value = json.AsDouble();
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.AsString();
  } else {
    json.Expect(Json::Kind::Array);
    value.clear();
    for (const Json& item : json.Items()) {
      typename T::value_type element{};
      ReadJson(item, element);
      value.push_back(std::move(element));
    }
  }
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}
