#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"

// Keeps the sprites in use as pixels, packed into a few pages so that a frame takes few draw calls. A sprite is
// rasterised when it is first drawn, at about the size shown. A page is only as high as what it holds needs, and grows
// when it must, keeping what it has in place. When a page of full height overflows, what has not been drawn for
// longest is dropped and the rest is packed anew. The atlas needs no device: whoever has one copies the changes. It
// rasterises a sprite only as it hands its pixels over, unless told to do it ahead, keeps none once handed over, and
// draws them again if they have to move. It may be told to rasterise what a scene first shows in play on another
// thread, so that no frame of play waits for a picture.
class Atlas {
  struct Entry;

 public:
  // Where a sprite is: its page, and its top left corner and size as shares of the page. A sprite's transparent
  // margin is left out: what the region holds is `kept`, as texture coordinates of the whole sprite (y up).
  struct Region {
    int page = 0;
    Vec2 corner;
    Vec2 size;
    Rect kept{{0, 0}, {1, 1}};
    // Whether there are pixels to draw: a sprite that is being rasterised aside, and of which no other size is held,
    // is not drawn until it is ready.
    bool Drawn() const { return page >= 0; }
  };

  struct Page {
    struct Area {
      int x = 0, y = 0, width = 0, height = 0;
    };

    // How many rows, from the top, hold pictures.
    int Filled() const { return filled; }
    // Makes the page that size, keeping what it holds where it is; what is cut off must be empty.
    void Resize(int columns, int rows);

    int width = 0, height = 0;
    bool shared = false;  // A large picture has a page to itself.
    // The largest empty rectangles, which may overlap. A picture goes where it reaches least far down, so that gaps
    // between tall pictures are filled with small ones. Empty before the first picture: then all of it is free.
    std::vector<Area> free;
    int filled = 0;
    // The page that this one grew from, or -1. A device starts it with that one's pixels at its top.
    int grownFrom = -1;
    // Packed to hold what its scene needed as it loaded, and a little room for what comes later. It never grows: what
    // does not fit goes on another page.
    bool settled = false;
    // Made for what came after its scene had settled. Full, it is followed by another, up to a few, rather than
    // having the whole atlas packed anew in the middle of play.
    bool spill = false;
  };

  // The fixed scales that sprites are rasterised at.
  static constexpr size_t kLevelCount = 14;

  explicit Atlas(int pageSize);
  ~Atlas();

  // Changes as any region handed out moves, as a picture comes or goes, and as a scene begins; no two atlases share
  // one. What was drawn with regions found since it last changed can be drawn again as it was.
  uint64_t Generation() const { return generation_; }
  // The pictures that a drawing found, so that drawn again it keeps them as a frame that finds them does.
  class Notes {
    friend class Atlas;
    std::vector<Entry*> found_;
    bool allHeld_ = true;
  };
  // From now on Find notes what it finds, until StopNoting, which tells whether each was held at a size that it may
  // be drawn from for as long as it likes: not one stood in for a moment, nor one still to be rasterised.
  void StartNoting(Notes& notes);
  bool StopNoting();
  // As if the noted pictures had been found in this frame.
  void Touch(const Notes& notes);

  // Tidies up. The regions given out so far become invalid.
  void BeginFrame();
  // Forgets every sprite, for a new scene. Until Settle what is asked for is only gathered, not packed, as Settle
  // packs it all anew: the regions given out until then tell nothing but which page a large picture is on.
  void BeginScene();
  // Packs the pages that no device has seen yet anew, tallest picture first, and makes each as high as what it holds,
  // with a column of room at its right. For a new scene, once all of its art has been asked for. The regions given
  // out so far become invalid.
  void Settle();
  // Whether regions given out in this frame have moved, so that what was drawn with them must be drawn again. When a
  // frame has spilled onto a further page, the next BeginFrame makes room.
  bool HasMoved() const { return overflowed_ || grown_; }
  // The sprite, sharp at that many pixels per art unit: rasterised at the first of a few fixed scales that is at most a
  // little smaller. A sprite with no picture is plain white.
  const Region& Find(const Sprite& sprite, float scale);

  // Finds a few sprites again and again, as a burst of particles asks for them: each at each of the scales that it is
  // rasterised at is looked up once, and found again from there while the atlas stays as it is. Find, asked as often,
  // gives the same: what it finds depends on the scale only through that level.
  class Lookup {
   public:
    Lookup(Atlas& atlas, std::span<const Sprite> sprites);
    // The sprite of that number among them, as Find(sprite, scale) finds it.
    const Region& Find(size_t sprite, float scale);

   private:
    static constexpr size_t kMostKept = 8;  // Sprites; more are each looked up every time.
    Atlas& atlas_;
    std::span<const Sprite> sprites_;
    uint64_t generation_;
    std::array<size_t, kMostKept> finest_;
    std::array<std::array<const Region*, kLevelCount>, kMostKept> found_;
  };

  // By number. A number is never used for pages of different sizes.
  const std::map<int, Page>& Pages() const { return pages_; }
  // Passes on the pixels that were placed since the last call. Pages that are not in Pages() any more can go after
  // the new ones have been made.
  void TakeChanges(const std::function<void(int page, int x, int y, const Bitmap&)>& copy);
  // Rasterises what has changed now, on whichever thread calls, and keeps it until TakeChanges, which then only
  // copies: for a start, whose first scene can be drawn while the window is still opening.
  void RasterizeChanges();
  int PageSize() const { return pageSize_; }
  // For a device that has lost its copies.
  void MarkAllChanged();

  // From now on, what a settled scene first asks for is rasterised on another thread: a figure that comes on, a popup's
  // leap as it grows. Until its pixels are ready a sprite is drawn from the nearest size held of it, a little blurred
  // or finer than needed, or, with none held, not at all. Each frame places what has become ready as it begins.
  void RasterizeAside();
  // Waits until all that is being rasterised aside is ready, and places it. Whether there was any: what was drawn in
  // the frame is then better drawn again.
  bool FinishAside();

 private:
  // The sides of a kept part that have a rim of one repeated pixel, so that filtering never reads a neighbour: those at
  // the sprite's edge. A side cut from its transparent margin needs none: what is drawn of it ends in the middle of
  // its last pixel, which is transparent.
  struct Rim {
    bool left = true, top = true, right = true, bottom = true;
  };

  struct Entry {
    Region region;
    Sprite sprite;
    size_t level = 0;  // Of the scales that sprites are rasterised at.
    // Of the sprite's pixels at its level, those that are kept.
    PixelArea part;
    Rim rim;
    // Of the kept pixels with their rim.
    int width = 0, height = 0;
    int x = 0, y = 0;
    int lastFrame = 0;
    bool changed = true;
    Bitmap ready;  // Rasterised ahead of TakeChanges, without its rim.
  };

  // The sprite's first entry from one level to another.
  Entry* Held(const Sprite& sprite, size_t smallest, size_t largest);
  // Every change to the entries but BeginScene's goes through these three, which keep found_ true to them.
  Entry* HeldAt(uint64_t key);
  Entry& Keep(uint64_t key, Entry entry);
  void Drop(uint64_t key);
  // What was last found at a key, or that nothing was, in the one slot that the key picks.
  struct Found {
    uint64_t key = 0;
    Entry* entry = nullptr;
    bool known = false;
  };
  Found& SlotFor(uint64_t key);
  // An entry at another size that may stand in for the sprite at that level, for a moment.
  Entry* ForAMoment(const Sprite& sprite, size_t level, size_t finest);
  // Whether the sprite has been drawn at that key, without pixels of its own, only for a moment until this frame.
  bool OnlyForAMoment(uint64_t key);
  Entry& Add(const Sprite& sprite, size_t level);
  Entry Measured(const Sprite& sprite, size_t level) const;
  const Region& Await(const Sprite& sprite, size_t level, size_t finest);
  bool IsAwaited(const Sprite& sprite, size_t smallest, size_t largest) const;
  Entry* Nearest(const Sprite& sprite, size_t level, size_t finest);
  bool PlaceRasterizedAside(bool wait);
  using HandOver = std::function<void(const Entry&, const Bitmap&)>;
  void DrawAndHandOver(std::vector<const Entry*>& entries, const HandOver& handOver);
  void Place(Entry& entry);
  static bool PlaceOn(Page& page, Entry& entry);
  Page SharedPage(const Entry& first, bool spill) const;
  int SpillPages() const;
  bool GrowToHold(int number, Entry& entry);
  void SetRegion(Entry& entry, int page);
  bool IsLarge(const Entry& entry) const;
  void DropStale(bool large, int64_t budget);
  int SettledWidth() const;
  void Repack();
  void PackTallestFirst();

  void Changed();

  int pageSize_;
  uint64_t generation_;
  Notes* noting_ = nullptr;
  int frame_ = 0;
  int nextPage_ = 0;
  bool overflowed_ = false;
  bool largeAdded_ = false;
  bool grown_ = false;
  bool changed_ = false;
  bool gathering_ = false;
  std::map<int, Page> pages_;
  std::set<int> untaken_;  // Pages made since the last TakeChanges, which a device has not seen.
  std::unordered_map<uint64_t, Entry> entries_;
  // What the last lookups found, each in the one slot that its key picks: a frame asks for the same few hundred keys
  // again and again, a growing picture for a dozen that are not held, and the map's own lookup divides by its number
  // of buckets, twice, which was most of a lookup's time. The map's nodes stay where they are as it grows.
  static constexpr int kFoundBits = 10;
  std::array<Found, size_t{1} << kFoundBits> found_{};
  // The last sprite that Find found held, at the scale asked for: the parts of a sliced panel, and a letter's shadow
  // and outline, ask for the same one in a row. Forgotten as an entry is kept or dropped, and as a frame or scene
  // begins.
  struct LastFound {
    uint64_t id = 0;
    float scale = 0;
    Entry* entry = nullptr;
  };
  LastFound last_;
  struct Moment {
    int firstFrame = 0, lastFrame = -2;
  };
  std::unordered_map<uint64_t, Moment> moments_;
  class Aside;
  std::unique_ptr<Aside> aside_;  // Made once something is rasterised aside.
  bool rasterizesAside_ = false;
  std::unordered_map<uint64_t, Entry> awaited_;  // Being rasterised aside; placed once ready.
};
