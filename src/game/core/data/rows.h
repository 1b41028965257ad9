#pragma once

// Look-ups in tables, as functions: no class.

#include <algorithm>
#include <iterator>

// Look-ups in the game's small tables and lists. The first match wins.

// Null if no row has that key in that field.
template <class Rows, class Field, class Key>
auto* FindRow(Rows& rows, Field field, const Key& key) {
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.*field == key; });
  return found == rows.end() ? nullptr : &*found;
}

// Null if the position lies outside the table.
template <class Rows>
auto* RowAt(Rows& rows, int index) {
  return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

// -1 if the list does not hold the value.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
  const auto found = std::find(std::begin(list), std::end(list), value);
  return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return IndexOf(list, value) >= 0;
}
