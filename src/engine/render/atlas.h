#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"

// Keeps the sprites in use as pixels, packed into a few pages so that a frame takes few draw calls. A sprite is
// rasterised when it is first drawn, at about the size shown. When the pages overflow, what has not been drawn for
// longest is dropped and the rest is packed anew. The atlas needs no device: whoever has one copies the changes.
class Atlas {
 public:
  // Where a sprite is: its page, and its top left corner and size as shares of the page.
  struct Region {
    int page = 0;
    Vec2 corner;
    Vec2 size;
  };

  struct Page {
    // A row of sprites of about the same height.
    struct Shelf {
      int y = 0, height = 0, filled = 0;
    };

    int width = 0, height = 0;
    bool shared = false;  // A large picture has a page to itself.
    std::vector<Shelf> shelves;
  };

  explicit Atlas(int pageSize) : pageSize_(pageSize), pageHeight_(pageSize / 4) {}

  // Tidies up. The regions given out so far become invalid. Sprites are rasterised at `usualScale`, the pixels per art
  // unit that must be exactly sharp, or at that doubled or halved as often as it takes.
  void BeginFrame(float usualScale = 1);
  // Forgets every sprite.
  void Clear();
  // Whether this frame has spilled onto a further page. The next BeginFrame makes room.
  bool HasOverflowed() const { return overflowed_; }
  // The sprite, sharp at that many pixels per art unit. A sprite with no picture is plain white.
  const Region& Find(const Sprite& sprite, float scale);

  // By number. A number is never used for pages of different sizes.
  const std::map<int, Page>& Pages() const { return pages_; }
  // Passes on the pixels that were placed since the last call.
  void TakeChanges(const std::function<void(int page, int x, int y, const Bitmap&)>& copy);
  // For a device that has lost its copies.
  void MarkAllChanged();

 private:
  struct Entry {
    Region region;
    Bitmap bitmap;  // With a rim of one repeated pixel, so that filtering never reads a neighbour.
    int x = 0, y = 0;
    int lastFrame = 0;
    bool changed = true;
  };

  Entry& Add(uint64_t key, const Sprite& sprite, float scale);
  void Place(Entry& entry);
  static bool PlaceOn(Page& page, Entry& entry);
  bool IsLarge(const Bitmap& bitmap) const;
  void DropStale(bool large, int64_t budget);
  void Repack();
  void UseFullPages();

  int pageSize_;
  // Low at first: a device is slow to make a whole page, and the first picture should not wait for that.
  int pageHeight_;
  int frame_ = 0;
  size_t usualLevel_ = 0;
  int nextPage_ = 0;
  bool overflowed_ = false;
  bool largeAdded_ = false;
  bool changed_ = false;
  std::map<int, Page> pages_;
  std::unordered_map<uint64_t, Entry> entries_;
};
