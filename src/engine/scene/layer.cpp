#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace {

// Interned for the whole process, so that layers and masks can be constants.
std::deque<std::string>& Names() {
  static std::deque<std::string> names = {"Default"};
  return names;
}

}  // namespace

Layer::Layer(const char* name) : index_(std::ranges::find(Names(), name) - Names().begin()) {
  if (index_ == kMost) throw std::length_error(std::string("no room for the layer ") + name);
  if (index_ == std::ssize(Names())) Names().emplace_back(name);
}

std::string_view Layer::Name() const { return Names()[index_]; }
