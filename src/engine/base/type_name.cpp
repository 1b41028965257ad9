/*
 * Demangles a type's name, or keeps the raw one on failure; the malloc'd buffer is copied before
 * it is freed.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

std::string TypeName(const std::type_info& type) {
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = readable ? readable : type.name();
  std::free(readable);
  return name;
}
