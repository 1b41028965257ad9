#pragma once

// Helpers for collections, as functions: no class.

#include <any>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "engine/scene/random.h"

namespace Utils {

// Random::Pick, except that an empty collection gives the element type's default.
template <class Collection>
auto GetRandom(const Collection& collection) {
  using Element = std::iter_value_t<decltype(std::begin(collection))>;
  return std::empty(collection) ? Element{} : Element(Random::Pick(collection));
}

}  // namespace Utils

namespace APIExtention {

// Every element leaves its place: the result is one cycle through all positions, so a pair is always swapped.
template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Random::Range(0, i)]);
}

}  // namespace APIExtention

namespace Veltrix::Utility {

template <class Target, class Source>
void AddRange(Target& target, const Source& source) {
  for (const auto& element : source) target.insert(target.end(), element);
}

}  // namespace Veltrix::Utility

// Typed access to loose values by name.
namespace DictionaryExtensions {

using Dictionary = std::map<std::string, std::any>;

// An empty value gives T's default. A missing key or a value of another type throws.
template <class T>
T Get(const Dictionary& dictionary, const std::string& key) {
  const std::any& value = dictionary.at(key);
  return value.has_value() ? std::any_cast<T>(value) : T{};
}

template <class T>
void Set(Dictionary& dictionary, const std::string& key, T value) {
  dictionary[key] = std::move(value);
}

}  // namespace DictionaryExtensions
