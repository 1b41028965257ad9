#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/painter.h"

// A growing row of plain values, written in place: what a frame's thousand small polygons are appended to. A vector's
// own growth checks its room and stores its end again for every value pushed, which cost a quad more than placing it.
template <class T>
class AppendBuffer {
 public:
  // Room for that many more at the end, which the caller writes.
  T* Grow(size_t count) {
    if (count > room_.size() - size_) room_.resize(std::max(2 * room_.size(), size_ + count));
    T* first = room_.data() + size_;
    size_ += count;
    return first;
  }
  void push_back(const T& value) { *Grow(1) = value; }
  // Keeps its room.
  void clear() { size_ = 0; }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return room_.data(); }
  const T* data() const { return room_.data(); }
  T& operator[](size_t i) { return room_[i]; }
  const T& operator[](size_t i) const { return room_[i]; }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  friend bool operator==(const AppendBuffer& a, const AppendBuffer& b) { return std::ranges::equal(a, b); }

 private:
  std::vector<T> room_;  // All of it is room: only the first size_ are in use.
  size_t size_ = 0;
};

// Triangles ready for a device, in pixels from the top left. Neighbours on the same atlas page form a batch, which is
// one draw call.
struct DrawList {
  struct Vertex {
    Vec2 at;
    Pixel color;
    Vec2 uv;
  };

  struct Batch {
    int page = 0;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  // Indices count from the batch's first vertex.
  };

  static constexpr int kNoPage = -1;  // Plain colour.

  // Adds a convex polygon.
  void Add(int page, std::span<const Vertex> polygon);
  // The same, for a polygon of that many corners that the caller then writes in place.
  std::span<Vertex> AddPolygon(int page, int cornerCount);
  // The same for a quad, which is most of what a frame adds: room for its four corners, in turn around it.
  Vertex* AddQuad(int page);
  // For quads that share corners, as a mesh's do: the corners go in once, and each quad names four of them, in order
  // round it, by their numbers in the batch, which this gives for the first. A quad is cut into triangles as `Add`
  // cuts it.
  int AddCorners(int page, std::span<const Vertex> corners);
  using Quad = std::array<int, 4>;
  void AddQuads(std::span<const Quad> quads);
  // Polygons as they were added to another list: `indices` count from the first of `corners`.
  void AddAgain(int page, std::span<const Vertex> corners, std::span<const int> indices);
  void Clear();
  // The same picture within `screen`, in triangles whose sides are no longer than that.
  DrawList InSmallTriangles(const Rect& screen, float longestSide) const;

  AppendBuffer<Vertex> vertices;
  AppendBuffer<int> indices;
  std::vector<Batch> batches;

 private:
  Batch& BatchFor(int page);
};

// What a recording was drawn with, byte for byte: a value that compares equal but differs in its bits, as -0 and 0 do,
// may not draw the same.
struct RecordingKey {
  // The painter's state and screen.
  static constexpr size_t kStateSize = 2 * sizeof(Affine) + sizeof(Color) + sizeof(Rect) + 3 * sizeof(float);
  std::array<std::byte, kStateSize> state{};
  std::vector<std::byte> rest;  // Its clips, then what the graphic told.

  bool operator==(const RecordingKey& other) const;
};

// What a DrawListPainter drew for a graphic, and what with: the painter's state, what the graphic told and the atlas's
// generation.
class Recording {
  friend class DrawListPainter;

  // Polygons on one page.
  struct Run {
    int page = 0;
    int cornerCount = 0, indexCount = 0;
  };

  bool kept_ = false;
  uint64_t generation_ = 0;
  RecordingKey key_;
  std::vector<Run> runs_;
  std::vector<DrawList::Vertex> corners_;
  std::vector<int> indices_;  // Each from its run's first corner.
  Atlas::Notes found_;
};

// The colour as a device wants it. Light that is `additive` covers nothing.
Pixel ToPixel(Color color, bool additive = false);

// Paints into a draw list. It clips the polygons itself, so that a mask costs no draw call.
class DrawListPainter : public Painter {
 public:
  // Nothing is rasterised finer than `finestScale` pixels per art unit, however large it is shown.
  DrawListPainter(DrawList& list, Atlas& atlas, const Rect& screen, float finestScale)
      : Painter(screen), list_(list), atlas_(atlas), screen_(screen), finestScale_(finestScale) {}
  ~DrawListPainter() override;
  DrawListPainter(const DrawListPainter&) = delete;
  DrawListPainter& operator=(const DrawListPainter&) = delete;

  // If there are any, only what is inside these rectangles of the screen is drawn. They must not overlap.
  std::vector<Rect> clips;

  bool Replay(RecordingSlot& slot, std::span<const std::byte> content) override;
  void EndRecording() override;
  void DrawStamps(std::span<const Sprite> sprites, std::span<const Stamp> stamps) override;

 private:
  // Where the list stood as a recording began.
  struct ListEnd {
    size_t batches = 0, corners = 0, indices = 0;
  };

  void KeyOf(std::span<const std::byte> content, RecordingKey& key) const;
  // A recording left open, by a graphic that failed as it drew, keeps nothing.
  void Abandon();
  void AddAgain(const Recording& recording);
  // Takes what was added to the list since `from` into the recording; false if it can't be drawn again from there.
  bool Take(const ListEnd& from, Recording& recording) const;
  void Collect(const Sprite& sprite, std::span<const Corner> corners, float scale) override;
  void CollectUpright(const Sprite& sprite, const std::array<Vec2, 4>& at, const Rect& uv, Color color,
                      float scale) override;
  void Add(const Sprite& sprite, std::span<const Corner> corners, float scale);
  void AddFound(const Atlas::Region& region, std::span<const Corner> corners);
  // An upright quad of one colour that shows nothing beyond the part of the picture kept in `region`.
  void AddUpright(const Atlas::Region& region, const std::array<Vec2, 4>& at, Vec2 firstUv, Vec2 thirdUv, Color color);
  // Where the corners of that upright part of the picture lie on its page, from the one at `firstUv` round to the one
  // across from `thirdUv`.
  static std::array<Vec2, 4> PlacesOnPage(const Atlas::Region& region, Vec2 firstUv, Vec2 thirdUv);
  // A quad of one colour, its corners at `at` on the target and at `onPage` on the page.
  void AddQuad(int page, const std::array<Vec2, 4>& at, const std::array<Vec2, 4>& onPage, Color color);

  DrawList& list_;
  Atlas& atlas_;
  Rect screen_;
  float finestScale_;
  Recording* recording_ = nullptr;
  ListEnd recordingFrom_;
  uint64_t recordingGeneration_ = 0;
  RecordingKey key_;
};
