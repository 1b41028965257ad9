#pragma once

#include <algorithm>
#include <span>

#include "engine/base/log.h"
#include "engine/base/record.h"
#include "engine/scene/random.h"

// A small dictionary, in the order its keys were added, that is stored as the record {"list": [{"key", "value"}...]}.
// Call OnBeforeSerialize before writing it and OnAfterDeserialize after reading it.
template <class Key, class Value>
class SerializedDict {
 public:
  struct Pair {
    Key key{};
    Value value{};
    RECORD_FIELDS(key, value);

    // Nothing in the game calls this.
    Pair& Reset() {
      key = {};
      return *this;
    }
    bool operator==(const Pair&) const = default;
  };

  std::vector<Pair> list;
  RECORD_FIELDS(list);

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  int Count() const { return static_cast<int>(entries_.size()); }
  // Nothing in the game calls this.
  bool IsReadOnly() const { return false; }
  std::vector<Key> Keys() const { return Column(&Pair::key); }
  // Nothing in the game calls this.
  std::vector<Value> Values() const { return Column(&Pair::value); }

  bool ContainsKey(const Key& key) const { return Find(key) != end(); }
  bool Contains(const Pair& pair) const { return std::ranges::count(entries_, pair) > 0; }
  bool Contains(const Value& value) const { return std::ranges::count(entries_, value, &Pair::value) > 0; }
  std::optional<Value> TryGetValue(const Key& key) const {
    return ContainsKey(key) ? std::optional(Find(key)->value) : std::nullopt;
  }
  // Throws if there is no such entry.
  Value Get(const Key& key) const { return TryGetValue(key).value(); }
  // Nothing in the game calls these. The first throws if there are no entries.
  Pair GetRandomElement() const { return Random::Pick(entries_); }
  void CopyTo(std::span<Pair> array, size_t index) const {
    if (index + entries_.size() > array.size()) throw std::out_of_range("no room for the dictionary's entries");
    std::ranges::copy(entries_, array.begin() + index);
  }

  void Set(const Key& key, Value value) {
    if (!ContainsKey(key)) entries_.push_back({key});
    entries_[Find(key) - begin()].value = std::move(value);
  }
  // Unlike Set, these keep the value of a key that is present.
  void Add(const Key& key, Value value) { Add({key, std::move(value)}); }
  void Add(Pair pair) {
    if (ContainsKey(pair.key)) return Log::Error("The dictionary already contains the key {}", pair.key);
    entries_.push_back(std::move(pair));
  }
  bool Remove(const Key& key) {
    return std::erase_if(entries_, [&](const Pair& pair) { return pair.key == key; }) > 0;
  }
  bool Remove(const Pair& pair) { return Remove(pair.key); }
  void Clear() { entries_.clear(); }

  // The whole list is replaced: what lay beyond the dictionary's end would bring removed keys back.
  // Nothing in the game calls this.
  void OnBeforeSerialize() { list = entries_; }
  // The first value of each key is kept.
  // Nothing in the game calls this.
  void OnAfterDeserialize() {
    entries_.clear();
    for (size_t i = 0; i < list.size(); ++i) {
      if (!ContainsKey(list[i].key)) {
        entries_.push_back(list[i]);
        continue;
      }
      Log::Error(
          "The element <color=yellow><b>INDEX OF: {}</b></color> with the <color=yellow><b>KEY: {}</b></color> is "
          "already in the list!",
          i, list[i].key);
    }
    list = entries_;
  }

 private:
  auto Find(const Key& key) const { return std::ranges::find(entries_, key, &Pair::key); }
  template <class T>
  std::vector<T> Column(T Pair::*field) const {
    std::vector<T> column;
    for (const Pair& pair : entries_) column.push_back(pair.*field);
    return column;
  }

  std::vector<Pair> entries_;
};
