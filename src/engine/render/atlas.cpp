#include "engine/render/atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// The scales that sprites are rasterised at. A canvas meets one of them exactly at 720, 1080, 1440 and 2160 lines.
// Every second one is twice as large.
constexpr std::array kScales{1 / 12.f, 1 / 8.f, 1 / 6.f, 1 / 4.f, 1 / 3.f, 1 / 2.f,  2 / 3.f,
                             1.f,      4 / 3.f, 2.f,     8 / 3.f, 4.f,     16 / 3.f, 8.f};
// A sprite may be shown this much larger than its pixels, so that a pulse or an overshoot costs nothing.
constexpr float kToleratedStretch = 1.13f;
constexpr float kLongestSide = 4094;

// How much of a page stays filled with pictures that are no longer shown, when room is made.
constexpr float kKeptShare = 0.55f;
constexpr int kLargeShare = 24;  // A picture is large from this fraction of a page on.

int64_t Area(const Bitmap& bitmap) { return static_cast<int64_t>(bitmap.width) * bitmap.height; }

size_t LevelFor(float scale) {
  size_t level = 0;
  while (level + 1 < kScales.size() && kScales[level] * kToleratedStretch < scale) ++level;
  return level;
}

Bitmap WithRim(const Bitmap& inner) {
  Bitmap outer(inner.width + 2, inner.height + 2);
  for (int y = 0; y < outer.height; ++y) {
    const Pixel* row = &inner.At(0, std::clamp(y - 1, 0, inner.height - 1));
    outer.At(0, y) = row[0];
    std::copy_n(row, inner.width, &outer.At(1, y));
    outer.At(outer.width - 1, y) = row[inner.width - 1];
  }
  return outer;
}

Bitmap Rasterize(const Sprite& sprite, float scale) {
  if (!sprite) {
    Bitmap white(1, 1);
    white.At(0, 0) = {255, 255, 255, 255};
    return white;
  }
  const auto pixels = [scale](float units) {
    return static_cast<int>(std::clamp(std::round(units * scale), 1.f, kLongestSide));
  };
  return sprite.Source().Rasterize(pixels(sprite.Size().x), pixels(sprite.Size().y));
}

}  // namespace

void Atlas::BeginFrame(float usualScale) {
  usualLevel_ = LevelFor(usualScale);
  const float budget = kKeptShare * pageSize_ * pageSize_;
  if (largeAdded_) DropStale(true, static_cast<int64_t>(budget));
  if (overflowed_) {
    UseFullPages();
    DropStale(false, static_cast<int64_t>(budget));
    Repack();
  }
  overflowed_ = largeAdded_ = false;
  ++frame_;
}

void Atlas::UseFullPages() {
  pageHeight_ = pageSize_;
  std::erase_if(pages_, [this](const auto& page) { return page.second.shared && page.second.height < pageSize_; });
}

void Atlas::Clear() {
  if (entries_.empty()) return;
  UseFullPages();
  entries_.clear();
  std::erase_if(pages_, [](const auto& page) { return !page.second.shared; });
  Repack();
}

const Atlas::Region& Atlas::Find(const Sprite& sprite, float scale) {
  const size_t finest = LevelFor(sprite ? sprite.Source().finestScale : 0);
  size_t level = LevelFor(scale);
  // With only every second level in use, what springs open or pulses is rasterised once rather than step by step.
  if (level % 2 != usualLevel_ % 2) ++level;
  level = std::min(level, finest);

  const auto found = entries_.find(sprite.Id() + level);
  Entry& entry = found != entries_.end() ? found->second : Add(sprite.Id() + level, sprite, kScales[level]);
  entry.lastFrame = frame_;
  return entry.region;
}

Atlas::Entry& Atlas::Add(uint64_t key, const Sprite& sprite, float scale) {
  Entry& entry = entries_[key];
  entry.bitmap = WithRim(Rasterize(sprite, scale));
  Place(entry);
  return entry;
}

bool Atlas::IsLarge(const Bitmap& bitmap) const {
  return std::max(bitmap.width, bitmap.height) > pageSize_ ||
         Area(bitmap) * kLargeShare > int64_t{pageSize_} * pageSize_;
}

void Atlas::Place(Entry& entry) {
  const Bitmap& bitmap = entry.bitmap;
  const bool large = IsLarge(bitmap);
  auto page = large ? pages_.end() : pages_.begin();
  while (page != pages_.end() && !(page->second.shared && PlaceOn(page->second, entry))) ++page;
  if (page == pages_.end()) {
    const bool hasShared = std::ranges::any_of(pages_, [](const auto& old) { return old.second.shared; });
    largeAdded_ |= large;
    overflowed_ |= !large && hasShared;
    const Page fresh = large ? Page{bitmap.width, bitmap.height, false, {}}
                             : Page{pageSize_, std::max(pageHeight_, bitmap.height), true, {}};
    page = pages_.emplace(nextPage_++, fresh).first;
    PlaceOn(page->second, entry);
  }

  const auto share = [&page](float x, float y) { return Vec2{x / page->second.width, y / page->second.height}; };
  entry.region = {page->first, share(entry.x + 1, entry.y + 1), share(bitmap.width - 2, bitmap.height - 2)};
  entry.changed = changed_ = true;
}

bool Atlas::PlaceOn(Page& page, Entry& entry) {
  const int width = entry.bitmap.width;
  const int height = entry.bitmap.height;
  Page::Shelf* best = nullptr;
  for (Page::Shelf& shelf : page.shelves) {
    const bool fits = shelf.height >= height && shelf.filled + width <= page.width;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
  const bool wasteful = !best || best->height * 2 > height * 3;
  if (wasteful && top + height <= page.height) best = &page.shelves.emplace_back(Page::Shelf{top, height, 0});
  if (!best) return false;
  entry.x = best->filled;
  entry.y = best->y;
  best->filled += width;
  return true;
}

// Keeps all that the last frame drew, and after that the most recent pictures that fit in the budget of pixels.
void Atlas::DropStale(bool large, int64_t budget) {
  std::vector<std::pair<int, uint64_t>> byRecency;
  for (const auto& [key, entry] : entries_) {
    if (IsLarge(entry.bitmap) == large) byRecency.emplace_back(entry.lastFrame, key);
  }
  std::sort(byRecency.rbegin(), byRecency.rend());
  for (const auto& [lastFrame, key] : byRecency) {
    const Entry& entry = entries_.at(key);
    budget -= Area(entry.bitmap);
    if (budget >= 0 || lastFrame == frame_) continue;
    if (large) pages_.erase(entry.region.page);
    entries_.erase(key);
  }
}

void Atlas::Repack() {
  std::vector<Entry*> tallestFirst;
  for (auto& [key, entry] : entries_) {
    if (!IsLarge(entry.bitmap)) tallestFirst.push_back(&entry);
  }
  std::sort(tallestFirst.begin(), tallestFirst.end(),
            [](Entry* a, Entry* b) { return a->bitmap.height > b->bitmap.height; });
  for (auto& [number, page] : pages_) {
    if (page.shared) page.shelves.clear();
  }
  for (Entry* entry : tallestFirst) Place(*entry);
  // The first page stays even when it is empty: a device is slow to make one of this size.
  bool isFirst = true;
  std::erase_if(pages_, [&isFirst](const auto& page) {
    return page.second.shared && !std::exchange(isFirst, false) && page.second.shelves.empty();
  });
}

void Atlas::TakeChanges(const std::function<void(int page, int x, int y, const Bitmap&)>& copy) {
  if (!std::exchange(changed_, false)) return;
  for (auto& [key, entry] : entries_) {
    if (std::exchange(entry.changed, false)) copy(entry.region.page, entry.x, entry.y, entry.bitmap);
  }
}

void Atlas::MarkAllChanged() {
  for (auto& [key, entry] : entries_) entry.changed = changed_ = true;
}
