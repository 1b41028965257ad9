/*
 * Parses an enum's declaration into parallel lists of names and values. The names are views, so
 * the declaration's text must outlive the table.
 */
#include "engine/base/named_enum.h"

#include "engine/base/strings.h"

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (std::string_view entry : Split(declaration, ',')) {
    const auto sides = Split(entry, '=');
    if (Trim(sides[0]).empty()) continue;
    // Restarts the count: "A, B = 7, C" gives 0, 7 and 8. Text that is not a whole int makes
    // value() throw.
    if (sides.size() > 1) next = ParseInt(Trim(sides[1])).value();
    names.push_back(Trim(sides[0]));
    values.push_back(next++);
  }
}

std::string EnumTable::NameOf(int value) const {
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == value) return std::string(names[i]);
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::Parse(std::string_view name) const {
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return values[i];
  }
  return std::nullopt;
}
