#include "engine/render/atlas.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>

namespace {

// The scales that sprites are rasterised at. A canvas meets one of them exactly at 720, 1080, 1440 and 2160 lines.
// Every second one is twice as large.
constexpr std::array kScales{1 / 12.f, 1 / 8.f, 1 / 6.f, 1 / 4.f, 1 / 3.f, 1 / 2.f,  2 / 3.f,
                             1.f,      4 / 3.f, 2.f,     8 / 3.f, 4.f,     16 / 3.f, 8.f};
static_assert(kScales.size() == Atlas::kLevelCount);
constexpr size_t kLevelsToTwice = 2;
// A sprite may be shown this much larger than its pixels, so that a pulse or an overshoot costs nothing.
constexpr float kToleratedStretch = 1.13f;
constexpr float kLongestSide = 4094;
// Frames for which a sprite may be drawn from pixels more than twice its size, or from half its size: about as long as
// a popup takes to open.
constexpr int kMomentFrames = 30;

// How much of a page stays filled with pictures that are no longer shown, when room is made.
constexpr float kKeptShare = 0.55f;
constexpr int kLargeShare = 24;  // A picture is large from this fraction of a page on.
// A page is made this high, and grows in steps of this many rows: by a quarter, or to this much more than its pictures
// take, which leaves room for the gaps between them and for what comes later.
constexpr int kFirstPageHeight = 512;
constexpr int kPageStep = 256;
constexpr float kPageGrowth = 1.25f;
constexpr float kPageRoom = 1.15f;
// A scene's art, once packed, leaves room for what is first drawn later: a column at the right, as high as the page, so
// that a figure that comes on later fits as well as a glyph. It holds about this many pixels, a little more than a
// night draws after its level is made (its companions, props and monsters, 0.8 to 1.1 MB in 90 s), and is at least
// as wide as such a figure and at most a tenth of the page.
constexpr int64_t kSettledRoom = 330'000;
constexpr int kNarrowestRoom = 200;
constexpr float kWidestRoom = 0.1f;
// The share of the rows that packed pictures fill, for reckoning a page's height before it is packed.
constexpr float kPackedShare = 0.95f;
constexpr int kSpillNarrowing = 4;
// Together as large as a page.
constexpr int kMostSpillPages = kSpillNarrowing;
// Pictures to rasterise at once from which the thread that rasterises aside lends a hand: a scene's first drawing, or
// a repacked page's. Fewer take less time than waking it.
constexpr size_t kFewestShared = 8;
// Spreads keys that differ in any bit over the slots that their top bits pick.
constexpr uint64_t kFibonacciMultiplier = 0x9E3779B97F4A7C15u;

int RoundUpToStep(float rows) { return static_cast<int>(std::ceil(rows / kPageStep)) * kPageStep; }

size_t LevelFor(float scale) {
  constexpr size_t kFinest = kScales.size() - 1;
  // Most sprites get no sharper than the finest level allows, and every quad asks for theirs: no need to count up.
  if (kScales[kFinest - 1] * kToleratedStretch < scale) return kFinest;
  size_t level = 0;
  while (level + 1 < kScales.size() && kScales[level] * kToleratedStretch < scale) ++level;
  return level;
}

Vec2 PixelSize(const Sprite& sprite, float scale) {
  if (!sprite) return {1, 1};
  const auto pixels = [scale](float units) { return std::clamp(std::round(units * scale), 1.f, kLongestSide); };
  return {pixels(sprite.Size().x), pixels(sprite.Size().y)};
}

// Of a sprite of that many pixels, what may show, and a pixel more on each side, so that its edges fade as they would
// uncut. All of it when nothing is known.
PixelArea KeptPart(const Sprite& sprite, Vec2 size) {
  const Rect opaque = sprite ? sprite.Source().opaque : Rect{{0, 0}, {1, 1}};
  // The shares are rounded outwards already: a whole number of pixels that they come to stays as it is.
  constexpr float kRounding = 1e-3f;
  const auto from = [](float share, float pixels) {
    return std::clamp(static_cast<int>(std::floor(share * pixels + kRounding)) - 1, 0, static_cast<int>(pixels));
  };
  const auto to = [](float share, float pixels) {
    return std::clamp(static_cast<int>(std::ceil(share * pixels - kRounding)) + 1, 0, static_cast<int>(pixels));
  };
  const int left = from(opaque.min.x, size.x), top = from(opaque.min.y, size.y);
  const int right = to(opaque.max.x, size.x), bottom = to(opaque.max.y, size.y);
  if (right <= left || bottom <= top) return {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
  return {left, top, right - left, bottom - top};
}

// How far into its pixels what is drawn of a kept part starts and ends: in the middle of those of a cut side.
Rect DrawnPixels(const PixelArea& part, const auto& rim) {
  const auto inset = [](bool rimmed) { return rimmed ? 0.f : 0.5f; };
  return {{part.x + inset(rim.left), part.y + inset(rim.top)},
          {part.x + part.width - inset(rim.right), part.y + part.height - inset(rim.bottom)}};
}

// Without its rim. A picture that comes out at another size than asked for is left empty rather than spill over.
Bitmap Rasterize(const Sprite& sprite, float scale, const PixelArea& part) {
  if (!sprite) {
    Bitmap white(part.width, part.height);
    std::ranges::fill(white.pixels, Pixel{255, 255, 255, 255});
    return white;
  }
  const Vec2 size = PixelSize(sprite, scale);
  Bitmap drawn = sprite.Source().RasterizePart(static_cast<int>(size.x), static_cast<int>(size.y), part);
  if (drawn.width != part.width || drawn.height != part.height) return {part.width, part.height};
  return drawn;
}

// Hands over the picture inside its rim, whose top left is at (x, y), and then the rim, one pixel wide, which repeats
// its edges. The rim goes in strips, so that the picture is never copied whole.
void CopyWithRim(const Bitmap& inner, int x, int y, const auto& rim,
                 const std::function<void(int x, int y, const Bitmap&)>& copy) {
  const int left = rim.left ? 1 : 0, top = rim.top ? 1 : 0;
  copy(x + left, y + top, inner);
  Bitmap edge(inner.width + left + (rim.right ? 1 : 0), 1);
  for (const auto& [rimmed, from, to] :
       {std::tuple{rim.top, 0, y}, std::tuple{rim.bottom, inner.height - 1, y + top + inner.height}}) {
    if (!rimmed) continue;
    edge.At(0, 0) = inner.At(0, from);
    std::copy_n(&inner.At(0, from), inner.width, &edge.At(left, 0));
    edge.At(edge.width - 1, 0) = inner.At(inner.width - 1, from);
    copy(x, to, edge);
  }
  Bitmap side(1, inner.height);
  for (const auto& [rimmed, from, to] :
       {std::tuple{rim.left, 0, x}, std::tuple{rim.right, inner.width - 1, x + left + inner.width}}) {
    if (!rimmed) continue;
    for (int row = 0; row < inner.height; ++row) side.At(0, row) = inner.At(from, row);
    copy(to, y + top, side);
  }
}

template <typename Sized>
int64_t Area(const Sized& sized) {
  return static_cast<int64_t>(sized.width) * sized.height;
}

}  // namespace

// One thread that rasterises pictures in the order asked for. One is enough for what comes after a scene has loaded,
// and each further thread's allocator would keep what it has freed. It also shares a new scene's first drawing with
// the thread that hands the pictures to the device, which is most of the time that a scene takes to load.
class Atlas::Aside {
 public:
  struct Job {
    uint64_t key = 0;
    Sprite sprite;
    float scale = 1;
    PixelArea part;
  };
  struct Done {
    uint64_t key = 0;
    Bitmap pixels;
  };

  Aside() : thread_([this] { Work(); }) {}
  Aside(const Aside&) = delete;
  Aside& operator=(const Aside&) = delete;
  ~Aside() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void Add(Job job) {
    {
      const std::scoped_lock lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

  // What is ready; with `wait`, once all that was asked for is.
  std::vector<Done> Take(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    return std::exchange(done_, {});
  }

  // Lets go of what a scene that has gone asked for and has not been started.
  void Forget() {
    const std::scoped_lock lock(mutex_);
    jobs_.clear();
    done_.clear();
  }

  // Rasterises the jobs here and on the worker at once, and hands each picture to `use` here. This thread takes them
  // from the front, the worker from the back, ahead of what has been asked for aside. What the worker has drawn waits
  // until this thread is between two pictures, and the worker starts no other while a little is waiting, so that few
  // pictures are held at once: the largest, at the front, are handed over as they are drawn.
  void Share(const std::vector<Job>& jobs, const std::function<void(size_t job, const Bitmap&)>& use) {
    std::unique_lock lock(mutex_);
    shared_ = {.jobs = &jobs, .back = jobs.size()};
    wake_.notify_one();
    try {
      HandOverShared(lock, jobs, use);
    } catch (...) {
      if (!lock.owns_lock()) lock.lock();
      sharedDone_.wait(lock, [this] { return !shared_.busy; });
      shared_ = {};
      throw;
    }
    shared_ = {};
  }

 private:
  // What the worker may have drawn and not yet handed over before it waits: a few pictures of the usual size.
  static constexpr size_t kMostSharedWaiting = size_t{512} * 1024;

  struct Shared {
    const std::vector<Job>* jobs = nullptr;
    size_t front = 0, back = 0;  // The jobs not yet started lie between.
    std::vector<std::pair<size_t, Bitmap>> ready;
    size_t readyBytes = 0;
    bool busy = false;  // The worker is drawing one of them.
  };

  // With the lock held, between pictures.
  void HandOverShared(std::unique_lock<std::mutex>& lock, const std::vector<Job>& jobs,
                      const std::function<void(size_t, const Bitmap&)>& use) {
    while (true) {
      if (!shared_.ready.empty()) {
        const auto [job, pixels] = std::move(shared_.ready.back());
        shared_.ready.pop_back();
        shared_.readyBytes -= Bytes(pixels);
        wake_.notify_one();
        lock.unlock();
        use(job, pixels);
        lock.lock();
      } else if (shared_.front < shared_.back) {
        const size_t job = shared_.front++;
        lock.unlock();
        use(job, Rasterize(jobs[job].sprite, jobs[job].scale, jobs[job].part));
        lock.lock();
      } else if (shared_.busy) {
        sharedDone_.wait(lock, [this] { return !shared_.busy; });
      } else {
        return;
      }
    }
  }

  bool MayShare() const { return shared_.front < shared_.back && shared_.readyBytes < kMostSharedWaiting; }

  static size_t Bytes(const Bitmap& pixels) { return pixels.pixels.size() * sizeof(Pixel); }

  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || MayShare() || !jobs_.empty(); });
      if (stopping_) return;
      if (MayShare()) {
        DrawShared(lock);
        continue;
      }
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
      lock.unlock();
      Done done{job.key, RasterizeSafely(job)};
      lock.lock();
      done_.push_back(std::move(done));
      busy_ = false;
      if (jobs_.empty()) idle_.notify_all();
    }
  }

  void DrawShared(std::unique_lock<std::mutex>& lock) {
    const size_t job = --shared_.back;
    const Job& drawn = (*shared_.jobs)[job];
    shared_.busy = true;
    lock.unlock();
    Bitmap pixels = RasterizeSafely(drawn);
    lock.lock();
    shared_.readyBytes += Bytes(pixels);
    shared_.ready.emplace_back(job, std::move(pixels));
    shared_.busy = false;
    sharedDone_.notify_one();
  }

  // A picture that can't be drawn is left empty: nothing that it throws may end the thread.
  static Bitmap RasterizeSafely(const Job& job) {
    try {
      return Rasterize(job.sprite, job.scale, job.part);
    } catch (...) {
      return {job.part.width, job.part.height};
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_, sharedDone_;
  std::deque<Job> jobs_;
  std::vector<Done> done_;
  bool busy_ = false;
  bool stopping_ = false;
  Shared shared_;
  std::thread thread_;  // Last, so that it starts once the rest is made.
};

namespace {

// Counted across atlases, so that one never takes a number that another has had.
uint64_t NextGeneration() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace

Atlas::Atlas(int pageSize) : pageSize_(pageSize), generation_(NextGeneration()) {}

void Atlas::Changed() { generation_ = NextGeneration(); }

void Atlas::StartNoting(Notes& notes) {
  notes.found_.clear();
  notes.allHeld_ = true;
  noting_ = &notes;
}

bool Atlas::StopNoting() {
  const bool allHeld = noting_ && noting_->allHeld_;
  noting_ = nullptr;
  return allHeld;
}

void Atlas::Touch(const Notes& notes) {
  for (Entry* entry : notes.found_) entry->lastFrame = frame_;
}

Atlas::~Atlas() = default;

void Atlas::BeginFrame() {
  PlaceRasterizedAside(false);
  const float budget = kKeptShare * pageSize_ * pageSize_;
  if (largeAdded_) DropStale(true, static_cast<int64_t>(budget));
  if (overflowed_) {
    DropStale(false, static_cast<int64_t>(budget));
    Repack();
  }
  overflowed_ = largeAdded_ = grown_ = false;
  last_ = {};
  ++frame_;
}

void Atlas::BeginScene() {
  Changed();
  if (aside_) aside_->Forget();
  entries_.clear();
  found_.fill({});
  last_ = {};
  moments_.clear();
  pages_.clear();
  awaited_.clear();
  gathering_ = true;
}

const Atlas::Region& Atlas::Find(const Sprite& sprite, float scale) {
  if (last_.entry && last_.id == sprite.Id() && last_.scale == scale) {
    if (noting_) noting_->found_.push_back(last_.entry);
    return last_.entry->region;
  }
  const size_t finest = LevelFor(sprite ? sprite.Source().finestScale : 0);
  const size_t level = std::min(LevelFor(scale), finest);
  // What is shown smaller than its pixels is drawn from them, from up to twice its size, for as long as it likes.
  Entry* entry = Held(sprite, level, std::min(level + kLevelsToTwice, finest));
  if (entry) {
    entry->lastFrame = frame_;
    last_ = {sprite.Id(), scale, entry};
    if (noting_) noting_->found_.push_back(entry);
    return entry->region;
  }
  if (noting_) noting_->allHeld_ = false;
  entry = ForAMoment(sprite, level, finest);
  if (!entry && sprite && rasterizesAside_ && !gathering_) return Await(sprite, level, finest);
  if (!entry) entry = &Add(sprite, level);
  entry->lastFrame = frame_;
  return entry->region;
}

Atlas::Lookup::Lookup(Atlas& atlas, std::span<const Sprite> sprites)
    : atlas_(atlas), sprites_(sprites), generation_(atlas.Generation()) {
  for (size_t i = 0; i < std::min(sprites.size(), kMostKept); ++i) {
    finest_[i] = LevelFor(sprites[i] ? sprites[i].Source().finestScale : 0);
    found_[i].fill(nullptr);
  }
}

const Atlas::Region& Atlas::Lookup::Find(size_t sprite, float scale) {
  // What a drawing that is kept finds is noted, each time.
  if (sprite >= kMostKept || atlas_.noting_) return atlas_.Find(sprites_[sprite], scale);
  if (generation_ != atlas_.Generation()) {
    generation_ = atlas_.Generation();
    for (size_t i = 0; i < std::min(sprites_.size(), kMostKept); ++i) found_[i].fill(nullptr);
  }
  const Region*& found = found_[sprite][std::min(LevelFor(scale), finest_[sprite])];
  if (!found) found = &atlas_.Find(sprites_[sprite], scale);
  return *found;
}

// What springs open from a small size, as a popup does, is drawn from pixels more than twice its size; what grows for a
// moment, such as a button that pulses, is stretched from pixels that a device already has of it at down to half its
// size. What a new scene first shows at both sizes gets both.
Atlas::Entry* Atlas::ForAMoment(const Sprite& sprite, size_t level, size_t finest) {
  Entry* found = Held(sprite, level + kLevelsToTwice + 1, finest);
  for (size_t down = 1; !found && down <= std::min(kLevelsToTwice, level); ++down) {
    Entry* smaller = Held(sprite, level - down, level - down);
    if (smaller && !smaller->changed) found = smaller;
  }
  return found && OnlyForAMoment(sprite.Id() + level) ? found : nullptr;
}

Atlas::Entry* Atlas::Held(const Sprite& sprite, size_t smallest, size_t largest) {
  for (size_t level = smallest; level <= largest; ++level) {
    if (Entry* entry = HeldAt(sprite.Id() + level)) return entry;
  }
  return nullptr;
}

Atlas::Found& Atlas::SlotFor(uint64_t key) { return found_[key * kFibonacciMultiplier >> (64 - kFoundBits)]; }

Atlas::Entry* Atlas::HeldAt(uint64_t key) {
  Found& slot = SlotFor(key);
  if (slot.known && slot.key == key) return slot.entry;
  const auto found = entries_.find(key);
  slot = {key, found == entries_.end() ? nullptr : &found->second, true};
  return slot.entry;
}

Atlas::Entry& Atlas::Keep(uint64_t key, Entry entry) {
  Changed();
  Entry& kept = entries_[key] = std::move(entry);
  SlotFor(key) = {key, &kept, true};
  last_ = {};
  return kept;
}

void Atlas::Drop(uint64_t key) {
  Changed();
  entries_.erase(key);
  last_ = {};
  Found& slot = SlotFor(key);
  if (slot.key == key) slot = {};
}

bool Atlas::OnlyForAMoment(uint64_t key) {
  Moment& moment = moments_[key];
  if (moment.lastFrame + 1 < frame_) moment.firstFrame = frame_;
  moment.lastFrame = frame_;
  return frame_ - moment.firstFrame < kMomentFrames;
}

// Draws the sprite from the nearest size held of it until the pixels asked for are ready.
const Atlas::Region& Atlas::Await(const Sprite& sprite, size_t level, size_t finest) {
  if (!IsAwaited(sprite, level, std::min(level + kLevelsToTwice, finest))) {
    const uint64_t key = sprite.Id() + level;
    const Entry& entry = awaited_[key] = Measured(sprite, level);
    if (!aside_) aside_ = std::make_unique<Aside>();
    aside_->Add({.key = key, .sprite = sprite, .scale = kScales[level], .part = entry.part});
  }
  static const Region kNotDrawn{.page = -1};
  Entry* standIn = Nearest(sprite, level, finest);
  if (!standIn) return kNotDrawn;
  standIn->lastFrame = frame_;
  return standIn->region;
}

bool Atlas::IsAwaited(const Sprite& sprite, size_t smallest, size_t largest) const {
  for (size_t level = smallest; level <= largest; ++level) {
    if (awaited_.contains(sprite.Id() + level)) return true;
  }
  return false;
}

// Larger before smaller, at the same distance: finer than needed rather than blurred.
Atlas::Entry* Atlas::Nearest(const Sprite& sprite, size_t level, size_t finest) {
  for (size_t away = 1; away < kScales.size(); ++away) {
    if (Entry* larger = level + away <= finest ? Held(sprite, level + away, level + away) : nullptr) return larger;
    if (Entry* smaller = away <= level ? Held(sprite, level - away, level - away) : nullptr) return smaller;
  }
  return nullptr;
}

void Atlas::RasterizeAside() { rasterizesAside_ = true; }

bool Atlas::FinishAside() { return PlaceRasterizedAside(true); }

bool Atlas::PlaceRasterizedAside(bool wait) {
  if (!aside_) return false;
  bool placed = false;
  for (Aside::Done& done : aside_->Take(wait)) {
    auto awaited = awaited_.extract(done.key);
    // Asked for by a scene that has gone, or already held.
    if (awaited.empty() || entries_.contains(done.key)) continue;
    Entry& entry = Keep(done.key, std::move(awaited.mapped()));
    entry.ready = std::move(done.pixels);
    entry.lastFrame = frame_;
    Place(entry);
    placed = true;
  }
  return placed;
}

Atlas::Entry& Atlas::Add(const Sprite& sprite, size_t level) {
  Entry& entry = Keep(sprite.Id() + level, Measured(sprite, level));
  if (gathering_ && !IsLarge(entry)) {
    entry.changed = changed_ = true;
    return entry;
  }
  Place(entry);
  return entry;
}

Atlas::Entry Atlas::Measured(const Sprite& sprite, size_t level) const {
  Entry entry;
  entry.sprite = sprite;
  entry.level = level;
  const Vec2 size = PixelSize(sprite, kScales[level]);
  const PixelArea& part = entry.part = KeptPart(sprite, size);
  entry.rim = {.left = part.x == 0,
               .top = part.y == 0,
               .right = part.x + part.width == static_cast<int>(size.x),
               .bottom = part.y + part.height == static_cast<int>(size.y)};
  const Rect drawn = DrawnPixels(part, entry.rim);
  entry.region.kept = {{drawn.min.x / size.x, 1 - drawn.max.y / size.y},
                       {drawn.max.x / size.x, 1 - drawn.min.y / size.y}};
  entry.width = part.width + entry.rim.left + entry.rim.right;
  entry.height = part.height + entry.rim.top + entry.rim.bottom;
  return entry;
}

bool Atlas::IsLarge(const Entry& entry) const {
  return std::max(entry.width, entry.height) > pageSize_ || Area(entry) * kLargeShare > int64_t{pageSize_} * pageSize_;
}

void Atlas::Place(Entry& entry) {
  entry.changed = changed_ = true;
  const bool large = IsLarge(entry);
  auto page = large ? pages_.end() : pages_.begin();
  while (page != pages_.end() && !(page->second.shared && PlaceOn(page->second, entry))) ++page;
  if (page != pages_.end()) return SetRegion(entry, page->first);

  const auto last = std::find_if(pages_.rbegin(), pages_.rend(), [](const auto& old) { return old.second.shared; });
  const bool growable = last != pages_.rend() && !last->second.settled;
  if (!large && growable && GrowToHold(last->first, entry)) return;
  const bool spills =
      last != pages_.rend() && (last->second.settled || last->second.spill) && SpillPages() < kMostSpillPages;
  largeAdded_ |= large;
  overflowed_ |= !large && last != pages_.rend() && !spills;
  const Page fresh = large ? Page{entry.width, entry.height, false, {}} : SharedPage(entry, spills);
  const int number = nextPage_++;
  untaken_.insert(number);
  PlaceOn(pages_.emplace(number, fresh).first->second, entry);
  SetRegion(entry, number);
}

// Few pictures come after a scene has loaded, so a page for those that its settled pages have no room for starts
// narrow and low.
Atlas::Page Atlas::SharedPage(const Entry& first, bool spill) const {
  const int width = spill ? std::max(pageSize_ / kSpillNarrowing, first.width) : pageSize_;
  const int height = std::min(RoundUpToStep(std::max(spill ? 0 : kFirstPageHeight, first.height)), pageSize_);
  return {.width = width, .height = height, .shared = true, .spill = spill};
}

int Atlas::SpillPages() const {
  return static_cast<int>(std::ranges::count_if(pages_, [](const auto& page) { return page.second.spill; }));
}

// Makes the page higher, under a new number, with all that it held where it was.
bool Atlas::GrowToHold(int number, Entry& entry) {
  const Page& old = pages_.at(number);
  if (old.height >= pageSize_) return false;
  int64_t used = Area(entry);
  for (const auto& [key, held] : entries_) {
    if (held.region.page == number) used += Area(held);
  }
  // Where it would go if the page had no bottom.
  Page grown = old;
  grown.Resize(grown.width, pageSize_);
  if (!PlaceOn(grown, entry)) return false;
  const float wanted = std::max({static_cast<float>(entry.y + entry.height), old.height * kPageGrowth,
                                 static_cast<float>(used) * kPageRoom / old.width});
  grown.Resize(grown.width, std::min(RoundUpToStep(wanted), pageSize_));
  grown.grownFrom = untaken_.contains(number) ? old.grownFrom : number;
  pages_.erase(number);
  const int larger = nextPage_++;
  pages_.emplace(larger, grown);
  untaken_.insert(larger);
  for (auto& [key, held] : entries_) {
    if (held.region.page == number) SetRegion(held, larger);
  }
  SetRegion(entry, larger);
  grown_ = true;
  return true;
}

void Atlas::SetRegion(Entry& entry, int number) {
  Changed();
  const Page& page = pages_.at(number);
  const auto share = [&page](float x, float y) { return Vec2{x / page.width, y / page.height}; };
  // Where the sprite's pixel (0, 0) would be on the page, were it all kept.
  const Vec2 origin{static_cast<float>(entry.x + entry.rim.left - entry.part.x),
                    static_cast<float>(entry.y + entry.rim.top - entry.part.y)};
  const Rect drawn = DrawnPixels(entry.part, entry.rim);
  entry.region.page = number;
  entry.region.corner = share(origin.x + drawn.min.x, origin.y + drawn.min.y);
  entry.region.size = share(drawn.Size().x, drawn.Size().y);
}

namespace {

using Rectangle = Atlas::Page::Area;

bool Contains(const Rectangle& outer, const Rectangle& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const Rectangle& a, const Rectangle& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// What is left of the free area around the one taken: up to four rectangles, each as large as it can be. A strip too
// narrow for the smallest picture, one pixel and its rim, is left out.
void Split(const Rectangle& free, const Rectangle& taken, std::vector<Rectangle>& into) {
  constexpr int kNarrowest = 3;
  const int right = taken.x + taken.width, bottom = taken.y + taken.height;
  const int freeRight = free.x + free.width, freeBottom = free.y + free.height;
  const auto add = [&into](Rectangle part) {
    if (part.width >= kNarrowest && part.height >= kNarrowest) into.push_back(part);
  };
  add({free.x, free.y, taken.x - free.x, free.height});
  add({right, free.y, freeRight - right, free.height});
  add({free.x, free.y, free.width, taken.y - free.y});
  add({free.x, bottom, free.width, freeBottom - bottom});
}

// Leaves out each rectangle that another holds, from `first` on; those before hold none of each other.
void DropHeld(std::vector<Rectangle>& areas, size_t first = 0) {
  for (size_t i = first; i < areas.size();) {
    bool held = false;
    for (size_t j = 0; j < areas.size() && !held; ++j) {
      held = j != i && Contains(areas[j], areas[i]) && (j < i || !Contains(areas[i], areas[j]));
    }
    if (held) {
      areas.erase(areas.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace

void Atlas::Page::Resize(int columns, int rows) {
  const bool empty = free.empty() && filled == 0;
  for (Area& area : free) {
    const int right = area.x + area.width, bottom = area.y + area.height;
    area.width = (right == width ? columns : std::min(right, columns)) - area.x;
    area.height = (bottom == height ? rows : std::min(bottom, rows)) - area.y;
  }
  if (!empty && columns > width) free.push_back({width, 0, columns - width, rows});
  if (!empty && rows > height) free.push_back({0, height, columns, rows - height});
  std::erase_if(free, [](const Area& area) { return area.width <= 0 || area.height <= 0; });
  width = columns;
  height = rows;
  DropHeld(free);
}

bool Atlas::PlaceOn(Page& page, Entry& entry) {
  if (page.free.empty() && page.filled == 0) page.free.push_back({0, 0, page.width, page.height});
  const Page::Area* best = nullptr;
  for (const Page::Area& area : page.free) {
    if (entry.width > area.width || entry.height > area.height) continue;
    const auto reach = [&entry](const Page::Area& at) { return std::pair{at.y + entry.height, at.x}; };
    if (!best || reach(area) < reach(*best)) best = &area;
  }
  if (!best) return false;

  entry.x = best->x;
  entry.y = best->y;
  const Page::Area taken{entry.x, entry.y, entry.width, entry.height};
  std::vector<Page::Area>& free = page.free;
  std::vector<Page::Area> split;
  size_t kept = 0;
  for (const Page::Area& area : free) {
    if (Overlap(area, taken)) {
      Split(area, taken, split);
    } else {
      free[kept++] = area;
    }
  }
  free.resize(kept);
  free.insert(free.end(), split.begin(), split.end());
  DropHeld(free, kept);
  page.filled = std::max(page.filled, entry.y + entry.height);
  return true;
}

// Keeps all that the last frame drew, and after that the most recent pictures that fit in the budget of pixels.
void Atlas::DropStale(bool large, int64_t budget) {
  std::vector<std::pair<int, uint64_t>> byRecency;
  for (const auto& [key, entry] : entries_) {
    if (IsLarge(entry) == large) byRecency.emplace_back(entry.lastFrame, key);
  }
  std::sort(byRecency.rbegin(), byRecency.rend());
  for (const auto& [lastFrame, key] : byRecency) {
    const Entry& entry = entries_.at(key);
    budget -= Area(entry);
    if (budget >= 0 || lastFrame == frame_) continue;
    if (large) pages_.erase(entry.region.page);
    Drop(key);
  }
}

void Atlas::PackTallestFirst() {
  std::vector<Entry*> tallestFirst;
  for (auto& [key, entry] : entries_) {
    if (!IsLarge(entry)) tallestFirst.push_back(&entry);
  }
  std::sort(tallestFirst.begin(), tallestFirst.end(), [](Entry* a, Entry* b) { return a->height > b->height; });
  for (auto& [number, page] : pages_) {
    if (page.shared) {
      page.free.clear();
      page.filled = 0;
    }
  }
  for (Entry* entry : tallestFirst) Place(*entry);
}

void Atlas::Settle() {
  if (!std::ranges::all_of(pages_, [this](const auto& page) { return untaken_.contains(page.first); })) return;
  // What the scene shows at several sizes is kept only at its largest, as long as that is at most twice as large. The
  // largest go first, so that of sizes each twice the last every second one is kept.
  std::vector<std::pair<size_t, uint64_t>> largestFirst;
  for (const auto& [key, entry] : entries_) largestFirst.emplace_back(entry.level, key);
  std::ranges::sort(largestFirst, std::greater{});
  for (const auto& [level, key] : largestFirst) {
    const Entry& entry = entries_.at(key);
    const Entry* larger = Held(entry.sprite, level + 1, level + kLevelsToTwice);
    if (larger && !IsLarge(entry) && !IsLarge(*larger)) Drop(key);
  }
  const int packed = SettledWidth();
  for (auto& [number, page] : pages_) {
    if (page.shared) page.Resize(packed, pageSize_);
  }
  if (std::exchange(gathering_, false)) {
    untaken_.insert(nextPage_);
    pages_.emplace(nextPage_++, Page{packed, pageSize_, true, {}});
  }
  PackTallestFirst();
  std::erase_if(pages_, [](const auto& page) { return page.second.shared && page.second.Filled() == 0; });
  for (auto& [number, page] : pages_) {
    if (page.shared) page.Resize(pageSize_, page.Filled());
    page.settled = page.shared;
  }
  for (auto& [key, entry] : entries_) SetRegion(entry, entry.region.page);
}

// How wide a new scene's pictures are packed: short of the room kept, which is as wide as it must be to hold its
// pixels beside as many rows as the pictures will take. The rows left over are cut off once they are packed.
int Atlas::SettledWidth() const {
  int widest = 0;
  int64_t area = 0;
  for (const auto& [key, entry] : entries_) {
    if (IsLarge(entry)) continue;
    widest = std::max(widest, entry.width);
    area += Area(entry);
  }
  const float rows = std::max(1.f, static_cast<float>(area) / (pageSize_ * kPackedShare));
  const float room =
      std::min(std::max(kSettledRoom / rows, static_cast<float>(kNarrowestRoom)), pageSize_ * kWidestRoom);
  return std::clamp(pageSize_ - static_cast<int>(std::ceil(room)), widest, pageSize_);
}

void Atlas::Repack() {
  PackTallestFirst();
  // The first page stays even when it is empty: a device is slow to make one of this size.
  bool isFirst = true;
  std::erase_if(pages_, [&isFirst](const auto& page) {
    return page.second.shared && !std::exchange(isFirst, false) && page.second.Filled() == 0;
  });
}

void Atlas::TakeChanges(const std::function<void(int page, int x, int y, const Bitmap&)>& copy) {
  untaken_.clear();
  if (!std::exchange(changed_, false)) return;
  const HandOver handOver = [&copy](const Entry& entry, const Bitmap& pixels) {
    CopyWithRim(pixels, entry.x, entry.y, entry.rim,
                [&](int x, int y, const Bitmap& part) { copy(entry.region.page, x, y, part); });
  };
  std::vector<const Entry*> toDraw;
  for (auto& [key, entry] : entries_) {
    if (!std::exchange(entry.changed, false)) continue;
    if (entry.ready.width == 0) {
      toDraw.push_back(&entry);
      continue;
    }
    handOver(entry, entry.ready);
    entry.ready = {};
  }
  DrawAndHandOver(toDraw, handOver);
}

// Many at once, as a new scene's are, are shared with the thread that rasterises aside, the largest first.
void Atlas::DrawAndHandOver(std::vector<const Entry*>& entries, const HandOver& handOver) {
  if (!rasterizesAside_ || entries.size() < kFewestShared) {
    for (const Entry* entry : entries) handOver(*entry, Rasterize(entry->sprite, kScales[entry->level], entry->part));
    return;
  }
  std::ranges::sort(entries, std::greater{}, [](const Entry* entry) { return Area(*entry); });
  std::vector<Aside::Job> jobs;
  jobs.reserve(entries.size());
  for (const Entry* entry : entries)
    jobs.push_back({.sprite = entry->sprite, .scale = kScales[entry->level], .part = entry->part});
  if (!aside_) aside_ = std::make_unique<Aside>();
  aside_->Share(jobs, [&](size_t job, const Bitmap& pixels) { handOver(*entries[job], pixels); });
}

void Atlas::RasterizeChanges() {
  for (auto& [key, entry] : entries_) {
    if (entry.changed && entry.ready.width == 0)
      entry.ready = Rasterize(entry.sprite, kScales[entry.level], entry.part);
  }
}

void Atlas::MarkAllChanged() {
  for (auto& [key, entry] : entries_) entry.changed = changed_ = true;
}
