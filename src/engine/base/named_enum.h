#pragma once

// A macro that names an enum's values: no class.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an `enum class` at namespace scope together with the names of its values:
//
//   NAMED_ENUM(Fruit, Apple, Pear, Plum = 7);
//   NameOf(Fruit::Pear) == "Pear";  ParseEnum<Fruit>("Plum") == Fruit::Plum;  for (Fruit f : ValuesOf<Fruit>()) ...
//
// Explicit values must be decimal literals.
#define NAMED_ENUM(Name, ...)                                                             \
  enum class Name : int { __VA_ARGS__ };                                                  \
  [[maybe_unused]] inline const EnumTable& TableOfEnum(Name) {                            \
    static const EnumTable table(#__VA_ARGS__);                                           \
    return table;                                                                         \
  }                                                                                       \
  [[maybe_unused]] constexpr int CountOfEnum(Name) { return CountInOrder(#__VA_ARGS__); } \
  static_assert(true)

// The number of names in a macro's list if their values are 0, 1, 2..., and -1 if any is given a value of its own.
constexpr int CountInOrder(std::string_view declaration) {
  if (declaration.find('=') != std::string_view::npos) return -1;
  int count = 0;
  bool inName = false;
  for (const char c : declaration) {
    if (c == ',') {
      inName = false;
    } else if (c != ' ' && c != '\t' && c != '\n' && !inName) {
      inName = true;
      ++count;
    }
  }
  return count;
}

// The parsed list of a macro's arguments.
struct EnumTable {
  explicit EnumTable(std::string_view declaration);
  // A value without a name is written as its number.
  std::string NameOf(int value) const;
  std::optional<int> Parse(std::string_view name) const;

  std::vector<std::string_view> names;
  std::vector<int> values;
};

template <class E>
concept NamedEnum = requires(E value) { TableOfEnum(value); };

// The number of values of a named enum whose values are 0, 1, 2..., for the arrays that it indexes to check their
// size at compile time:
//
//   constexpr const char* kWords[] = {"apple", "pear", "plum"};
//   static_assert(std::size(kWords) == kEnumCount<Fruit>);
template <NamedEnum E>
  requires(CountOfEnum(E{}) >= 0)
inline constexpr size_t kEnumCount = CountOfEnum(E{});

template <NamedEnum E>
std::string NameOf(E value) {
  return TableOfEnum(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = TableOfEnum(E{}).Parse(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In the order of their declaration.
template <NamedEnum E>
std::vector<E> ValuesOf() {
  std::vector<E> values;
  for (int value : TableOfEnum(E{}).values) values.push_back(static_cast<E>(value));
  return values;
}
