#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A JSON value whose objects keep their keys in order. It stands in front of the JSON library, whose header is too
// slow to compile to be included widely. Reading a value as the wrong kind throws JsonError.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

  Json() = default;
  Json(bool value) : kind_(Kind::Bool), integer_(value) {}
  Json(int value) : Json(int64_t{value}) {}
  Json(int64_t value) : kind_(Kind::Integer), integer_(value) {}
  Json(double value) : kind_(Kind::Real), real_(value) {}
  // Written with the fewest digits that give the same float back: 0.2f is 0.2.
  Json(float value);
  Json(std::string value) : kind_(Kind::String), string_(std::move(value)) {}
  Json(const char* value) : Json(std::string(value)) {}

  static Json Array();
  static Json Object();
  // The error names the line and column.
  static Json Parse(std::string_view text);
  // One line without spaces, unless `indent` is given.
  std::string Dump(int indent = -1) const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }

  bool AsBool() const;
  // Drops a fraction; throws for a number that does not fit.
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;

  // The elements of an array, or the values of an object in the order of Keys().
  const std::vector<Json>& Items() const { return items_; }
  const std::vector<std::string>& Keys() const { return keys_; }
  // Null when there is no such key.
  const Json* Find(std::string_view key) const;
  // A null value when there is no such key.
  const Json& operator[](std::string_view key) const;

  // These turn a null value into an object or an array, and return *this for chaining.
  Json& Set(std::string_view key, Json value);
  Json& Append(Json value);

  // Throws JsonError unless the value is of this kind.
  void Expect(Kind kind) const;
  bool operator==(const Json& other) const;

 private:
  Kind kind_ = Kind::Null;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string string_;
  std::vector<std::string> keys_;
  std::vector<Json> items_;
};
