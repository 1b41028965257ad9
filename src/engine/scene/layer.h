#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

// A named group of objects, by which physics decides what touches and what a query sees. A layer exists from the first
// use of its name; there is room for 32. Objects start on "Default".
class Layer {
 public:
  static constexpr int kMost = 32;

  Layer() = default;
  Layer(const char* name);

  int Index() const { return index_; }
  std::string_view Name() const;
  bool operator==(const Layer&) const = default;

 private:
  int index_ = 0;
};

// A set of layers: `LayerMask walls = {"Wall", "Door"}`.
class LayerMask {
 public:
  LayerMask() = default;
  LayerMask(std::initializer_list<Layer> layers) {
    for (Layer layer : layers) bits_ |= 1u << layer.Index();
  }
  static LayerMask All() {
    LayerMask mask;
    mask.bits_ = ~0u;
    return mask;
  }

  bool Contains(Layer layer) const { return bits_ >> layer.Index() & 1; }

 private:
  uint32_t bits_ = 0;
};
