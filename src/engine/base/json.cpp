/*
 * Holds JSON as a tree of Json values and leaves the reading and writing of text to nlohmann's
 * ordered_json, which keeps a record's keys in order. Parse and Dump convert the whole tree
 * through FromLibrary and ToLibrary. The As methods check the kind, and numbers their range, and
 * throw JsonError on a mismatch. A record keeps its keys in keys_ and their values at the same
 * positions in items_; a list uses items_ alone.
 */
#include "engine/base/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <nlohmann/json.hpp>

namespace {

using Library = nlohmann::ordered_json;

// Converting recurses, so text from outside must not nest without end.
constexpr int kDeepestNesting = 64;
// Indexed by Kind, so the order must follow the enum; the assertion below checks only the count.
constexpr const char* kKindNames[] = {"null", "a flag", "a number", "a number", "a text", "a list", "a record"};
static_assert(std::size(kKindNames) == static_cast<size_t>(Json::Kind::Object) + 1);

Json FromLibrary(const Library& value, int depth) {
  if (depth > kDeepestNesting) throw JsonError("nested too deeply");
  if (value.is_boolean()) return value.get<bool>();
  // This must come before the integer test, which also accepts unsigned numbers:
  // 9223372036854775808 doesn't fit in int64_t, so it is kept as a double.
  if (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX) return value.get<double>();
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  Json result = value.is_array() ? Json::Array() : Json::Object();
  for (const auto& item : value.items()) {
    Json converted = FromLibrary(item.value(), depth + 1);
    value.is_array() ? result.Append(std::move(converted)) : result.Set(item.key(), std::move(converted));
  }
  return result;
}

Library ToLibrary(const Json& value) {
  switch (value.GetKind()) {
    case Json::Kind::Null: return nullptr;
    case Json::Kind::Bool: return value.AsBool();
    case Json::Kind::Integer: return value.AsInt64();
    case Json::Kind::Real: return value.AsDouble();
    case Json::Kind::String: return value.AsString();
    case Json::Kind::Array:
    case Json::Kind::Object: break;
  }
  Library result = value.IsArray() ? Library::array() : Library::object();
  // Indexing the library's list one past its end makes it grow by an element.
  for (size_t i = 0; i < value.Items().size(); ++i) {
    (value.IsArray() ? result[i] : result[value.Keys()[i]]) = ToLibrary(value.Items()[i]);
  }
  return result;
}

void ExpectWithin(double value, double low, double high) {
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(value >= low && value <= high)) throw JsonError(fmt::format("the number {} is out of range", value));
}

}  // namespace

Json::Json(float value) : Json(0.0) {
  // Going through the shortest digits keeps 0.1f as 0.1; a direct cast would give about
  // 0.10000000149.
  const std::string digits = fmt::format("{}", value);
  std::from_chars(digits.data(), digits.data() + digits.size(), real_);
}

Json Json::Array() {
  Json array;
  array.kind_ = Kind::Array;
  return array;
}

Json Json::Object() {
  Json object;
  object.kind_ = Kind::Object;
  return object;
}

Json Json::Parse(std::string_view text) {
  try {
    return FromLibrary(Library::parse(text), 0);
  } catch (const Library::exception& error) {
    const std::string_view message = error.what();
    throw JsonError(std::string(message.substr(message.find(']') + 2)));  // Without the library's "[json.exception]".
  }
}

std::string Json::Dump(int indent) const {
  // Text that is not valid UTF-8 gets replacement characters, where the library would otherwise
  // throw.
  return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

void Json::Expect(Kind kind) const {
  if (kind_ == kind) return;
  throw JsonError(fmt::format("expected {}, found {}", kKindNames[int(kind)], kKindNames[int(kind_)]));
}

bool Json::AsBool() const {
  Expect(Kind::Bool);
  return integer_ != 0;
}

int Json::AsInt() const {
  // Checked as a double, which holds each 32-bit integer exactly. A real in range then loses its
  // fraction: 2.7 gives 2.
  ExpectWithin(AsDouble(), INT32_MIN, INT32_MAX);
  return static_cast<int>(AsInt64());
}

int64_t Json::AsInt64() const {
  if (kind_ == Kind::Integer) return integer_;
  // Just below 2^63, about 9.223e18, so the cast can't overflow.
  constexpr double kLargest = 9.2e18;
  ExpectWithin(AsDouble(), -kLargest, kLargest);
  return static_cast<int64_t>(real_);
}

float Json::AsFloat() const {
  ExpectWithin(AsDouble(), -FLT_MAX, FLT_MAX);
  return static_cast<float>(AsDouble());
}

double Json::AsDouble() const {
  if (kind_ == Kind::Integer) return static_cast<double>(integer_);
  Expect(Kind::Real);
  return real_;
}

const std::string& Json::AsString() const {
  Expect(Kind::String);
  return string_;
}

// A linear search. The pointer is good only until the next Set or Append, which may move the
// items.
const Json* Json::Find(std::string_view key) const {
  const auto found = std::ranges::find(keys_, key);
  return found == keys_.end() ? nullptr : &items_[found - keys_.begin()];
}

const Json& Json::operator[](std::string_view key) const {
  // A missing key gives this shared null, which has no keys itself, so lookups can be chained
  // without a check.
  static const Json kNull;
  const Json* found = Find(key);
  return found ? *found : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) kind_ = Kind::Object;
  Expect(Kind::Object);
  if (const Json* found = Find(key)) {
    // Find returns a pointer to const, so its offset picks the item to change. A repeated key
    // keeps its first position.
    items_[found - items_.data()] = std::move(value);
  } else {
    keys_.emplace_back(key);
    items_.push_back(std::move(value));
  }
  return *this;
}

Json& Json::Append(Json value) {
  if (IsNull()) kind_ = Kind::Array;
  Expect(Kind::Array);
  items_.push_back(std::move(value));
  return *this;
}

bool Json::operator==(const Json& other) const {
  // An integer and a real compare by value, so 1 equals 1.0. Records also compare their keys in
  // order.
  if (IsNumber() && other.IsNumber() && kind_ != other.kind_) return AsDouble() == other.AsDouble();
  return kind_ == other.kind_ && integer_ == other.integer_ && real_ == other.real_ && string_ == other.string_ &&
         keys_ == other.keys_ && items_ == other.items_;
}
