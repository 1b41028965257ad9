#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/painter.h"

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
  // The same for a quad, which is most of what a frame adds: its four corners.
  Vertex* AddQuad(int page);
  // For quads that share corners, as a mesh's do: the corners go in once, and each quad names four of them, in order
  // round it, by their numbers in the batch, which this gives for the first. A quad is cut into triangles as `Add`
  // cuts it.
  int AddCorners(int page, std::span<const Vertex> corners);
  using Quad = std::array<int, 4>;
  void AddQuads(std::span<const Quad> quads);
  void Clear();
  // The same picture within `screen`, in triangles whose sides are no longer than that.
  DrawList InSmallTriangles(const Rect& screen, float longestSide) const;

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;

 private:
  Batch& BatchFor(int page);
  // Room for that many more, at the end of the list.
  int* MoreIndices(size_t count);
};

// The colour as a device wants it. Light that is `additive` covers nothing.
Pixel ToPixel(Color color, bool additive = false);

// Paints into a draw list. It clips the polygons itself, so that a mask costs no draw call.
class DrawListPainter : public Painter {
 public:
  // Nothing is rasterised finer than `finestScale` pixels per art unit, however large it is shown.
  DrawListPainter(DrawList& list, Atlas& atlas, const Rect& screen, float finestScale)
      : Painter(screen), list_(list), atlas_(atlas), screen_(screen), finestScale_(finestScale) {}

  // If there are any, only what is inside these rectangles of the screen is drawn. They must not overlap.
  std::vector<Rect> clips;

 private:
  void Collect(const Sprite& sprite, std::span<const Corner> corners, float scale) override;
  void CollectUpright(const Sprite& sprite, const std::array<Vec2, 4>& at, const Rect& uv, Color color,
                      float scale) override;
  void Add(const Sprite& sprite, std::span<const Corner> corners, float scale);
  void AddFound(const Atlas::Region& region, std::span<const Corner> corners);
  // An upright quad of one colour that shows nothing beyond the part of the picture kept in `region`.
  void AddUpright(const Atlas::Region& region, const std::array<Vec2, 4>& at, Vec2 firstUv, Vec2 thirdUv, Color color);

  DrawList& list_;
  Atlas& atlas_;
  Rect screen_;
  float finestScale_;
};
