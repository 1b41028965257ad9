#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

// Each side of a clip can add a corner: of the screen's clip, and of the part that the atlas keeps of a picture.
constexpr size_t kMostClippedCorners = Painter::kMostCorners + 8;

struct Polygon {
  std::array<Corner, kMostClippedCorners> corners;
  size_t count = 0;

  void Add(const Corner& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }
  std::span<const Corner> Corners() const { return {corners.data(), count}; }
};

// The part of the polygon where `depth` is not negative.
Polygon Cut(std::span<const Corner> corners, auto depth) {
  Polygon kept;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Corner& from = corners[i];
    const Corner& to = corners[(i + 1) % corners.size()];
    const float fromDepth = depth(from);
    const float toDepth = depth(to);
    if (fromDepth >= 0) kept.Add(from);
    if (fromDepth * toDepth >= 0) continue;
    const float t = fromDepth / (fromDepth - toDepth);
    kept.Add({Lerp(from.at, to.at, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
  }
  return kept;
}

// The part of the polygon inside the rectangle, of its places or of its texture coordinates.
template <Vec2 Corner::*kSpace>
Polygon Clip(std::span<const Corner> corners, const Rect& clip) {
  Polygon polygon = Cut(corners, [&](const Corner& corner) { return (corner.*kSpace).x - clip.min.x; });
  polygon = Cut(polygon.Corners(), [&](const Corner& corner) { return clip.max.x - (corner.*kSpace).x; });
  polygon = Cut(polygon.Corners(), [&](const Corner& corner) { return (corner.*kSpace).y - clip.min.y; });
  return Cut(polygon.Corners(), [&](const Corner& corner) { return clip.max.y - (corner.*kSpace).y; });
}

constexpr Rect kWholePicture{{0, 0}, {1, 1}};

// Whether the quad is of one colour with upright texture coordinates, as a sprite, a slice of one or a cut glyph is
// drawn: its second corner lies as high in the picture as the first and as far across as the third, its fourth as
// high as the third and as far across as the first.
bool IsUprightInOneColour(std::span<const Corner> corners) {
  if (corners.size() != 4) return false;
  const auto& [a, b, c, d] = std::tie(corners[0], corners[1], corners[2], corners[3]);
  return a.uv.y == b.uv.y && b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x && a.color == b.color &&
         a.color == c.color && a.color == d.color;
}

// A quad of one colour, with upright texture coordinates on a parallelogram, as a sprite is mostly drawn: it goes from
// its first corner along the second and the fourth.
bool IsUprightQuad(std::span<const Corner> corners) {
  if (!IsUprightInOneColour(corners)) return false;
  const auto& [a, b, c, d] = std::tie(corners[0], corners[1], corners[2], corners[3]);
  constexpr float kTolerance = 1e-3f;
  const Vec2 skew = a.at + c.at - b.at - d.at;
  const float extent = std::abs(c.at.x - a.at.x) + std::abs(c.at.y - a.at.y) + std::abs(b.at.x - d.at.x);
  return a.uv.x != b.uv.x && a.uv.y != d.uv.y && std::abs(skew.x) + std::abs(skew.y) <= kTolerance * extent;
}

// The part of an upright quad inside the rectangle of texture coordinates, cut by moving its corners: a quad again, or
// nothing where it shows nothing that is kept.
std::optional<std::array<Corner, 4>> CutUprightQuad(std::span<const Corner> corners, const Rect& kept) {
  const Corner& origin = corners[0];
  const Rect shown{origin.uv, corners[2].uv};
  const Vec2 alongU = (corners[1].at - origin.at) / (shown.max.x - shown.min.x);
  const Vec2 alongV = (corners[3].at - origin.at) / (shown.max.y - shown.min.y);
  const Vec2 first = kept.Nearest(shown.min), last = kept.Nearest(shown.max);
  if (first.x == last.x || first.y == last.y) return std::nullopt;
  const auto moved = [&](const Corner& corner) {
    const Vec2 uv = kept.Nearest(corner.uv);
    return Corner{origin.at + alongU * (uv.x - shown.min.x) + alongV * (uv.y - shown.min.y), uv, corner.color};
  };
  return std::array{moved(corners[0]), moved(corners[1]), moved(corners[2]), moved(corners[3])};
}

// Where a place in the sprite lies in the part that the atlas keeps, from its top left, in shares of it. Nearly every
// corner lies on an edge of that part, at 0 or 1 of it exactly, as the division gives: those are not divided.
Vec2 ShareOfKept(Vec2 uv, const Rect& kept, Vec2 keptSize) {
  const float x = uv.x == kept.min.x ? 0 : uv.x == kept.max.x ? 1 : (uv.x - kept.min.x) / keptSize.x;
  const float y = uv.y == kept.max.y ? 0 : uv.y == kept.min.y ? 1 : (kept.max.y - uv.y) / keptSize.y;
  return {x, y};
}

// From the region's top left corner, on its page, for a share of it.
Vec2 OffsetOf(Vec2 share, const Atlas::Region& region) {
  return {Clamp01(share.x) * region.size.x, Clamp01(share.y) * region.size.y};
}

using Triangle = std::array<DrawList::Vertex, 3>;

DrawList::Vertex Halfway(const DrawList::Vertex& a, const DrawList::Vertex& b) {
  const auto mean = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x + y) / 2); };
  return {
      (a.at + b.at) / 2,
      {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b), mean(a.color.a, b.color.a)},
      (a.uv + b.uv) / 2};
}

// Halves the longest side until it is short enough.
void AddInPieces(DrawList& list, int page, Triangle corners, const Rect& screen, float longestSide) {
  auto& [a, b, c] = corners;
  if (!Rect{a.at, a.at}.Including(b.at).Including(c.at).Overlaps(screen)) return;
  for (int turns = 0; turns < 2 && Distance(a.at, b.at) < std::max(Distance(b.at, c.at), Distance(c.at, a.at));
       ++turns) {
    std::ranges::rotate(corners, corners.begin() + 1);
  }
  if (Distance(a.at, b.at) <= longestSide) return list.Add(page, corners);
  AddInPieces(list, page, {a, Halfway(a, b), c}, screen, longestSide);
  AddInPieces(list, page, {Halfway(a, b), b, c}, screen, longestSide);
}

}  // namespace

void DrawList::Add(int page, std::span<const Vertex> polygon) {
  std::ranges::copy(polygon, AddPolygon(page, static_cast<int>(polygon.size())).begin());
}

// A frame adds thousands of small polygons: each is given its room at once, and written in place.
std::span<DrawList::Vertex> DrawList::AddPolygon(int page, int cornerCount) {
  Batch& batch = BatchFor(page);
  const int first = batch.vertexCount;
  Vertex* corners = vertices.Grow(cornerCount);
  batch.vertexCount += cornerCount;
  int* index = indices.Grow(size_t{3} * std::max(cornerCount - 2, 0));
  for (int i = 2; i < cornerCount; ++i) {
    for (const int corner : {0, i - 1, i}) *index++ = first + corner;
  }
  batch.indexCount = static_cast<int>(indices.size()) - batch.firstIndex;
  return {corners, static_cast<size_t>(cornerCount)};
}

DrawList::Vertex* DrawList::AddQuad(int page) {
  Batch& batch = BatchFor(page);
  const int first = batch.vertexCount;
  batch.vertexCount += 4;
  int* index = indices.Grow(6);
  for (const int corner : {0, 1, 2, 0, 2, 3}) *index++ = first + corner;
  batch.indexCount = static_cast<int>(indices.size()) - batch.firstIndex;
  return vertices.Grow(4);
}

int DrawList::AddCorners(int page, std::span<const Vertex> corners) {
  Batch& batch = BatchFor(page);
  const int first = batch.vertexCount;
  std::ranges::copy(corners, vertices.Grow(corners.size()));
  batch.vertexCount += static_cast<int>(corners.size());
  return first;
}

void DrawList::AddAgain(int page, std::span<const Vertex> corners, std::span<const int> indices) {
  Batch& batch = BatchFor(page);
  const int first = batch.vertexCount;
  std::ranges::copy(corners, vertices.Grow(corners.size()));
  batch.vertexCount += static_cast<int>(corners.size());
  int* index = this->indices.Grow(indices.size());
  for (const int corner : indices) *index++ = first + corner;
  batch.indexCount = static_cast<int>(this->indices.size()) - batch.firstIndex;
}

void DrawList::AddQuads(std::span<const Quad> quads) {
  int* corner = indices.Grow(quads.size() * 6);
  for (const auto& [a, b, c, d] : quads) {
    for (const int index : {a, b, c, a, c, d}) *corner++ = index;
  }
  batches.back().indexCount = static_cast<int>(indices.size()) - batches.back().firstIndex;
}

DrawList::Batch& DrawList::BatchFor(int page) {
  if (batches.empty() || batches.back().page != page) {
    batches.push_back({.page = page,
                       .firstVertex = static_cast<int>(vertices.size()),
                       .firstIndex = static_cast<int>(indices.size())});
  }
  return batches.back();
}

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

DrawList DrawList::InSmallTriangles(const Rect& screen, float longestSide) const {
  DrawList small;
  for (const Batch& batch : batches) {
    for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
      const auto corner = [&](int k) { return vertices[batch.firstVertex + indices[i + k]]; };
      AddInPieces(small, batch.page, {corner(0), corner(1), corner(2)}, screen, longestSide);
    }
  }
  return small;
}

Pixel ToPixel(Color color, bool additive) {
  const auto byte = [weight = Clamp01(color.a) * 255](float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the channel is never negative.
    return static_cast<uint8_t>(Clamp01(channel) * weight + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

void DrawListPainter::Collect(const Sprite& sprite, std::span<const Corner> corners, float scale) {
  Rect bounds{corners[0].at, corners[0].at};
  for (const Corner& corner : corners) bounds = bounds.Including(corner.at);
  if (!bounds.HasArea()) return;
  // The parts of a graphic on the screen are rasterised together, those out of view too, so that a figure walking into
  // view costs one frame rather than one a part.
  if (!bounds.Overlaps(screen_)) return static_cast<void>(atlas_.Find(sprite, std::min(scale, finestScale_)));
  if (clips.empty()) return Add(sprite, corners, scale);

  for (const Rect& clip : clips) {
    if (clip.Contains(bounds.min) && clip.Contains(bounds.max)) return Add(sprite, corners, scale);
    if (clip.Overlaps(bounds)) Add(sprite, Clip<&Corner::at>(corners, clip).Corners(), scale);
  }
}

void DrawListPainter::Add(const Sprite& sprite, std::span<const Corner> corners, float scale) {
  if (corners.size() < 3) return;
  const Atlas::Region& region = atlas_.Find(sprite, std::min(scale, finestScale_));
  // What is painted ahead is never shown: only its pictures are wanted.
  if (region.Drawn() && !paintsFaded) AddFound(region, corners);
}

void DrawListPainter::AddFound(const Atlas::Region& region, std::span<const Corner> corners) {
  // What lies beyond the part of the picture that the atlas keeps is transparent, and is not drawn.
  const Rect& kept = region.kept;
  // Made only when needed: a polygon's room is large, and most of what a frame cuts is quads, which need four corners.
  std::optional<std::array<Corner, 4>> quad;
  std::optional<Polygon> cut;
  if (kept != kWholePicture &&
      !std::ranges::all_of(corners, [&kept](const Corner& corner) { return kept.Contains(corner.uv); })) {
    if (IsUprightQuad(corners)) {
      if (!(quad = CutUprightQuad(corners, kept))) return;
      corners = *quad;
    } else {
      cut = Clip<&Corner::uv>(corners, kept);
      corners = cut->Corners();
      if (corners.size() < 3) return;
    }
  }
  if (IsUprightInOneColour(corners)) {
    return AddUpright(region, {corners[0].at, corners[1].at, corners[2].at, corners[3].at}, corners[0].uv,
                      corners[2].uv, corners[0].color);
  }
  // The corners of a polygon mostly share their colour.
  Color color = corners.front().color;
  Pixel pixel = ToPixel(color, state.additive);
  const Vec2 keptSize = kept.Size();
  DrawList::Vertex* vertex = list_.AddPolygon(region.page, static_cast<int>(corners.size())).data();
  for (const Corner& corner : corners) {
    if (corner.color != color) pixel = ToPixel(color = corner.color, state.additive);
    *vertex++ = {corner.at, pixel, region.corner + OffsetOf(ShareOfKept(corner.uv, kept, keptSize), region)};
  }
}

// As Collect and Add take it, without the steps that only a polygon of another kind needs.
void DrawListPainter::CollectUpright(const Sprite& sprite, const std::array<Vec2, 4>& at, const Rect& uv, Color color,
                                     float scale) {
  Rect bounds{at[0], at[0]};
  for (const Vec2 corner : at) bounds = bounds.Including(corner);
  if (!bounds.HasArea()) return;
  const float atlasScale = std::min(scale, finestScale_);
  if (!bounds.Overlaps(screen_)) return static_cast<void>(atlas_.Find(sprite, atlasScale));
  if (!clips.empty()) return Painter::CollectUpright(sprite, at, uv, color, scale);
  const Atlas::Region& region = atlas_.Find(sprite, atlasScale);
  if (!region.Drawn() || paintsFaded) return;
  const Rect& kept = region.kept;
  // A rectangle is inside the kept part if its two far corners are.
  if (kept == kWholePicture || (kept.Contains(uv.min) && kept.Contains(uv.max))) {
    return AddUpright(region, at, uv.min, uv.max, color);
  }
  const Vec2 second{uv.max.x, uv.min.y}, fourth{uv.min.x, uv.max.y};
  AddFound(region, std::array{Corner{at[0], uv.min, color}, Corner{at[1], second, color}, Corner{at[2], uv.max, color},
                              Corner{at[3], fourth, color}});
}

// As Draw draws each, placed and tinted as DrawUpright places and tints and as CollectUpright collects, with their
// pictures found together, and each picture's places on its page worked out once.
void DrawListPainter::DrawStamps(std::span<const Sprite> sprites, std::span<const Stamp> stamps) {
  if (!clips.empty()) return Painter::DrawStamps(sprites, stamps);
  Atlas::Lookup lookup(atlas_, sprites);
  const Affine& to = state.transform;
  const float magnification = Magnification(to);
  // Where the last picture drawn lies on its page, while the atlas holds it there.
  const Atlas::Region* placedFor = nullptr;
  uint64_t placedIn = 0;
  std::array<Vec2, 4> placed;
  for (const Stamp& stamp : stamps) {
    const Color tinted = stamp.color * state.tint;
    const float targetScale = stamp.scale * magnification;
    if (!((paintsFaded || tinted.a > 0) && targetScale > 0)) continue;
    const Sprite& sprite = sprites[stamp.sprite];
    const auto corners = CornersOf(sprite.Bounds());
    const Affine& placement = stamp.placement;
    const std::array at{to * (placement * corners[0]), to * (placement * corners[1]), to * (placement * corners[2]),
                        to * (placement * corners[3])};
    Rect bounds{at[0], at[0]};
    for (const Vec2 corner : at) bounds = bounds.Including(corner);
    if (!bounds.HasArea()) continue;
    const Atlas::Region& region = lookup.Find(stamp.sprite, std::min(targetScale, finestScale_));
    if (!bounds.Overlaps(screen_) || !region.Drawn() || paintsFaded) continue;
    if (region.kept != kWholePicture) {
      AddFound(region, std::array{Corner{at[0], {0, 0}, tinted}, Corner{at[1], {1, 0}, tinted},
                                  Corner{at[2], {1, 1}, tinted}, Corner{at[3], {0, 1}, tinted}});
      continue;
    }
    if (placedFor != &region || placedIn != atlas_.Generation()) {
      placedFor = &region;
      placedIn = atlas_.Generation();
      placed = PlacesOnPage(region, {0, 0}, {1, 1});
    }
    AddQuad(region.page, at, placed, tinted);
  }
}

// Each of the two places across and the two up is worked out once, for the two corners that lie there.
std::array<Vec2, 4> DrawListPainter::PlacesOnPage(const Atlas::Region& region, Vec2 firstUv, Vec2 thirdUv) {
  const Vec2 keptSize = region.kept.Size();
  const Vec2 first = OffsetOf(ShareOfKept(firstUv, region.kept, keptSize), region);
  const Vec2 third = OffsetOf(ShareOfKept(thirdUv, region.kept, keptSize), region);
  return {region.corner + first, region.corner + Vec2{third.x, first.y}, region.corner + third,
          region.corner + Vec2{first.x, third.y}};
}

void DrawListPainter::AddQuad(int page, const std::array<Vec2, 4>& at, const std::array<Vec2, 4>& onPage, Color color) {
  const Pixel pixel = ToPixel(color, state.additive);
  DrawList::Vertex* corner = list_.AddQuad(page);
  for (int i = 0; i < 4; ++i) corner[i] = {at[i], pixel, onPage[i]};
}

void DrawListPainter::AddUpright(const Atlas::Region& region, const std::array<Vec2, 4>& at, Vec2 firstUv, Vec2 thirdUv,
                                 Color color) {
  AddQuad(region.page, at, PlacesOnPage(region, firstUv, thirdUv), color);
}

// Here, where a recording is known whole.
RecordingSlot::RecordingSlot() = default;
RecordingSlot::RecordingSlot(const RecordingSlot& /*other*/) {}
RecordingSlot& RecordingSlot::operator=(const RecordingSlot& other) {
  if (this != &other) recording_.reset();
  return *this;
}
RecordingSlot::~RecordingSlot() = default;

Recording& RecordingSlot::Get() {
  if (!recording_) recording_ = std::make_unique<Recording>();
  return *recording_;
}

DrawListPainter::~DrawListPainter() { Abandon(); }

bool DrawListPainter::Replay(RecordingSlot& slot, std::span<const std::byte> content) {
  Abandon();
  // What is painted ahead is never shown.
  if (paintsFaded) return false;
  Recording& recording = slot.Get();
  KeyOf(content, key_);
  const bool asBefore = recording.key_ == key_;
  if (recording.kept_ && asBefore && recording.generation_ == atlas_.Generation()) {
    AddAgain(recording);
    atlas_.Touch(recording.found_);
    return true;
  }
  recording.kept_ = false;
  std::swap(recording.key_, key_);
  // What moves or fades from one frame to the next, as a popup that springs open, would only be kept to be thrown
  // away: it is kept once it is drawn as it was in the frame before.
  if (!asBefore) return false;
  recording_ = &recording;
  recordingFrom_ = {list_.batches.size(), list_.vertices.size(), list_.indices.size()};
  recordingGeneration_ = atlas_.Generation();
  atlas_.StartNoting(recording.found_);
  return false;
}

void DrawListPainter::EndRecording() {
  if (!recording_) return;
  Recording& recording = *std::exchange(recording_, nullptr);
  const bool allHeld = atlas_.StopNoting();
  recording.generation_ = atlas_.Generation();
  // A picture that came, went or moved as it drew may have moved one that it had found already.
  recording.kept_ = allHeld && recording.generation_ == recordingGeneration_ && Take(recordingFrom_, recording);
}

void DrawListPainter::Abandon() {
  if (!recording_) return;
  atlas_.StopNoting();
  std::exchange(recording_, nullptr)->kept_ = false;
}

namespace {

// Writes the value's bytes at `at`, and moves it past them.
template <class T>
void Put(std::byte*& at, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memcpy(at, &value, sizeof value);
  at += sizeof value;
}

}  // namespace

// As memcmp compares, which a byte-wise comparison of a hundred bytes took ten times as long as.
bool RecordingKey::operator==(const RecordingKey& other) const {
  return std::memcmp(state.data(), other.state.data(), state.size()) == 0 && rest.size() == other.rest.size() &&
         (rest.empty() || std::memcmp(rest.data(), other.rest.data(), rest.size()) == 0);
}

void DrawListPainter::KeyOf(std::span<const std::byte> content, RecordingKey& key) const {
  static_assert(
      sizeof(Affine) == 6 * sizeof(float) && sizeof(Color) == 4 * sizeof(float) && sizeof(Rect) == 4 * sizeof(float),
      "without padding, whose bytes are unknown");
  std::byte* at = key.state.data();
  Put(at, state.view);
  Put(at, state.transform);
  Put(at, state.tint);
  Put(at, screen_);
  Put(at, state.artScale);
  Put(at, finestScale_);
  Put(at, state.additive ? 1.f : 0.f);
  key.rest.resize(clips.size() * sizeof(Rect) + content.size());
  at = key.rest.data();
  for (const Rect& clip : clips) Put(at, clip);
  if (!content.empty()) std::memcpy(at, content.data(), content.size());
}

void DrawListPainter::AddAgain(const Recording& recording) {
  const DrawList::Vertex* corners = recording.corners_.data();
  const int* indices = recording.indices_.data();
  for (const auto& [page, cornerCount, indexCount] : recording.runs_) {
    list_.AddAgain(page, {corners, static_cast<size_t>(cornerCount)}, {indices, static_cast<size_t>(indexCount)});
    corners += cornerCount;
    indices += indexCount;
  }
}

bool DrawListPainter::Take(const ListEnd& from, Recording& recording) const {
  recording.runs_.clear();
  recording.corners_.clear();
  recording.indices_.clear();
  // The first batch may be the one that the list ended with, grown.
  for (size_t b = from.batches > 0 ? from.batches - 1 : 0; b < list_.batches.size(); ++b) {
    const DrawList::Batch& batch = list_.batches[b];
    const size_t firstCorner = std::max(static_cast<size_t>(batch.firstVertex), from.corners);
    const size_t firstIndex = std::max(static_cast<size_t>(batch.firstIndex), from.indices);
    const size_t endCorner = static_cast<size_t>(batch.firstVertex) + batch.vertexCount;
    const size_t endIndex = static_cast<size_t>(batch.firstIndex) + batch.indexCount;
    if (firstCorner >= endCorner && firstIndex >= endIndex) continue;
    const int shift = static_cast<int>(firstCorner) - batch.firstVertex;
    const int cornerCount = static_cast<int>(endCorner - firstCorner);
    for (size_t i = firstIndex; i < endIndex; ++i) {
      const int corner = list_.indices[i] - shift;
      // A corner added before the recording began, as a mesh shares them, is not in it.
      if (corner < 0 || corner >= cornerCount) return false;
      recording.indices_.push_back(corner);
    }
    recording.corners_.insert(recording.corners_.end(), list_.vertices.begin() + firstCorner,
                              list_.vertices.begin() + endCorner);
    recording.runs_.push_back({batch.page, cornerCount, static_cast<int>(endIndex - firstIndex)});
  }
  return true;
}
