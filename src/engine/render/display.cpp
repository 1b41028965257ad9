#include "engine/render/display.h"

#include <SDL.h>
#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace {

constexpr int kIconSize = 256;
constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
// How long a new size must stay put before the scene is drawn afresh for it: dragging a window's edge resizes it in
// every frame.
constexpr std::chrono::milliseconds kResizeSettling{400};

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("Can't {}: {}", what, SDL_GetError()));
}

// source + destination x `kept`
SDL_BlendMode AddOver(SDL_BlendFactor kept) {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void Clear(SDL_Renderer* device, Color color) {
  const Pixel pixel = ToPixel(color);
  SDL_SetRenderDrawColor(device, pixel.r, pixel.g, pixel.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(device);
}

// What the device can hold, of the page size wanted.
int PageSizeOn(SDL_Renderer* device, int wanted) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(device, &info);
  return info.max_texture_width > 0 ? std::min(wanted, info.max_texture_width) : wanted;
}

// Where no window manager takes a window to full screen, SDL still reports the screen's size for it, and the frame
// would be laid out for more than shows. A window that already has the screen's size is the same either way.
SDL_Point WindowSize(const DisplayOptions& options) {
  SDL_DisplayMode screen{};
  if (!options.fullscreen || options.offscreen || SDL_GetDesktopDisplayMode(0, &screen) != 0) {
    return {options.width, options.height};
  }
  return {screen.w, screen.h};
}

}  // namespace

Display::Video::Video(bool offscreen) {
  // The environment's SDL_VIDEODRIVER still has the last word.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("start the video system");
  // Without a display SDL falls back on drawing off screen, where a window would play on unseen, at full speed.
  if (!offscreen && !SDL_getenv("SDL_VIDEODRIVER") && SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("Can't start the video system: there is no display to show the game on");
  }
}

Display::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void Display::Deleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void Display::Deleter::operator()(SDL_Renderer* device) const { SDL_DestroyRenderer(device); }
void Display::Deleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Display::Display(const DisplayOptions& options) : video_(options.offscreen) {
  const Uint32 shown =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  const SDL_Point size = WindowSize(options);
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 options.offscreen ? static_cast<Uint32>(SDL_WINDOW_HIDDEN) : shown));
  if (!window_) Fail("open a window");
  if (!options.offscreen) SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
  deviceFlags_ = options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
  MakeDevice();
  renderer_ = std::make_unique<Renderer>(PageSizeOn(device_.get(), PageSizeFor(options)));
  // A window's frames of play never wait for a picture.
  renderer_->Sprites().RasterizeAside();
  lastSize_ = PixelSize();
}

Display::~Display() = default;

// A page should hold all the art of a scene, which takes more room on a screen with many lines. It is settled from the
// screen alone, before any window, so that a renderer made meanwhile has the pages that the window will have.
int Display::PageSizeFor(const DisplayOptions& options) {
  constexpr int kFullHdLines = 1080;
  const Video video(options.offscreen);
  SDL_DisplayMode screen{};
  SDL_GetDesktopDisplayMode(0, &screen);
  return screen.h >= kFullHdLines ? kLargePage : Renderer::kPageSize;
}

void Display::Present() {
  Draw();
  SDL_RenderPresent(device_.get());
}

void Display::DrawAndWait() {
  Draw();
  // A device can't give back even one pixel before it has drawn them all.
  const SDL_Rect corner{0, 0, 1, 1};
  Pixel pixel;
  SDL_RenderReadPixels(device_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Bitmap Display::Capture() {
  Draw(true);
  const Vec2 size = PixelSize();
  Bitmap picture(static_cast<int>(size.x), static_cast<int>(size.y));
  const int pitch = picture.width * static_cast<int>(sizeof(Pixel));
  if (SDL_RenderReadPixels(device_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), pitch) != 0)
    Fail("read the frame");
  for (Pixel& pixel : picture.pixels) pixel.a = SDL_ALPHA_OPAQUE;
  return picture;
}

bool Display::IsShown() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

Vec2 Display::PixelSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(device_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

float Display::PixelsPerPoint() const {
  int width = 0;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  return width > 0 ? PixelSize().x / width : 1;
}

Bitmap Display::DrawIcon(const Sprite& sprite) {
  return sprite ? sprite.Source().Rasterize(kIconSize, kIconSize) : Bitmap{};
}

void Display::SetIcon(const Bitmap& icon) {
  if (icon.width == 0) return;
  SDL_Surface* surface = icon.AsSurface();
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

void Display::Adopt(std::unique_ptr<Renderer> madeAhead) {
  if (madeAhead->Sprites().PageSize() != renderer_->Sprites().PageSize()) return;
  pages_.clear();
  renderer_ = std::move(madeAhead);
  renderer_->Sprites().RasterizeAside();
}

void Display::ReloadTextures() {
  pages_.clear();
  lightMap_.reset();
  blank_ = MakeTexture(SDL_TEXTUREACCESS_STATIC, 1, 1);
  renderer_->Sprites().MarkAllChanged();
}

void Display::Draw(bool finished) {
  const Vec2 size = PixelSize();
  Engine::Current().SetScreenSize(size);
  const bool afresh = HasSettledAfterResize(size);
  if (afresh) {
    MakeDevice();
    renderer_->StartOver();
  }
  const Clock::time_point start = Clock::now();
  const Frame& frame = finished ? renderer_->BuildFinishedFrame() : renderer_->BuildFrame();
  UpdatePages();
  if (afresh) {
    const std::chrono::duration<double, std::milli> took = Clock::now() - start;
    Log::Info("drew the scene afresh for {}x{} pixels in {:.0f} ms", size.x, size.y, took.count());
  }
  if (frame.hasLighting) DrawLightMap(frame);
  Clear(device_.get(), frame.background);
  Submit(frame.lit);
  if (frame.hasLighting) SDL_RenderCopy(device_.get(), lightMap_.get(), nullptr, nullptr);
  Submit(frame.unlit);
}

// Art is rasterised at the size shown, so a window made larger fills the atlas with larger pictures, and made smaller
// again would keep its pages at that size. Once the window has kept its size for a moment after a resize, its scene is
// drawn afresh, as a new scene is, with pages only as large as that size needs.
bool Display::HasSettledAfterResize(Vec2 size) {
  const Clock::time_point now = Clock::now();
  if (size != lastSize_) {
    lastSize_ = size;
    resizedAt_ = now;
    resized_ = true;
  }
  if (!resized_ || now - resizedAt_ < kResizeSettling) return false;
  resized_ = false;
  return true;
}

// Drawn afresh after a resize, every page is made again, and so is the device: a GL device holds on to the last
// texture that it drew into at each size it has drawn into, for as long as it lives, and so would keep the pages that
// a larger window took (at home, 540 MB at 6000x4000 stayed at 367 MB back at 1280x720, against 138 MB made anew).
void Display::MakeDevice() {
  pages_.clear();
  lightMap_.reset();
  blank_.reset();
  device_.reset();  // A window has one device at a time.
  device_.reset(SDL_CreateRenderer(window_.get(), -1, deviceFlags_));
  if (!device_) Fail("draw in the window");
  blank_ = MakeTexture(SDL_TEXTUREACCESS_STATIC, 1, 1);
}

void Display::UpdatePages() {
  Atlas& atlas = renderer_->Sprites();
  // What has gone goes first, so that an old scene's pages and a new one's are not held at once; but a page that has
  // grown is copied before it goes.
  std::set<int> grownFrom;
  for (const auto& [number, page] : atlas.Pages()) grownFrom.insert(page.grownFrom);
  const auto gone = [&atlas](const auto& page) { return !atlas.Pages().contains(page.first); };
  if (std::erase_if(pages_, [&](const auto& page) { return gone(page) && !grownFrom.contains(page.first); }) > 0) {
    LetGoOfDestroyedPages();
  }
  for (const auto& [number, page] : atlas.Pages()) {
    if (!pages_.contains(number)) pages_[number] = MakePage(page);
  }
  if (std::erase_if(pages_, gone) > 0) LetGoOfDestroyedPages();
  atlas.TakeChanges([&](int number, int x, int y, const Bitmap& bitmap) {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(pages_.at(number).get(), &area, bitmap.pixels.data(),
                      bitmap.width * static_cast<int>(sizeof(Pixel)));
  });
}

// A GL device keeps the pixels of a destroyed texture for as long as it is the last one bound, which would hold an old
// scene's pages beside the new one's. Drawing a pixel with another texture, which the frame's clearing then covers,
// makes it let go of them now.
void Display::LetGoOfDestroyedPages() {
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderCopy(device_.get(), blank_.get(), nullptr, &corner);
  SDL_RenderFlush(device_.get());
}

// A shared page may grow into another, which is drawn into, and starts with what the smaller one held.
Display::Texture Display::MakePage(const Atlas::Page& page) {
  Texture texture =
      MakeTexture(page.shared ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, page.width, page.height);
  const auto smaller = pages_.find(page.grownFrom);
  if (smaller != pages_.end()) {
    SDL_Texture* from = smaller->second.get();
    SDL_Rect top{};
    SDL_QueryTexture(from, nullptr, nullptr, &top.w, &top.h);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(from, SDL_ScaleModeNearest);
    SDL_SetRenderTarget(device_.get(), texture.get());
    SDL_RenderCopy(device_.get(), from, nullptr, &top);
    SDL_SetRenderTarget(device_.get(), nullptr);
  }
  // SDL's own software device has only the usual blend: there edges are a little dark, and glows don't show.
  if (SDL_SetTextureBlendMode(texture.get(), AddOver(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA)) != 0) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  }
  return texture;
}

void Display::DrawLightMap(const Frame& frame) {
  if (!lightMap_ || lightMapSize_ != frame.lightMapSize) {
    lightMapSize_ = frame.lightMapSize;
    lightMap_ =
        MakeTexture(SDL_TEXTUREACCESS_TARGET, static_cast<int>(lightMapSize_.x), static_cast<int>(lightMapSize_.y));
    SDL_SetTextureBlendMode(lightMap_.get(), SDL_BLENDMODE_MOD);
  }
  SDL_SetRenderTarget(device_.get(), lightMap_.get());
  Clear(device_.get(), frame.ambient);
  // Each light fills its share of the darkness that is left, so that lights meet without a seam.
  if (SDL_SetRenderDrawBlendMode(device_.get(), AddOver(SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR)) != 0) {
    SDL_SetRenderDrawBlendMode(device_.get(), SDL_BLENDMODE_ADD);
  }
  Submit(frame.lights);
  SDL_SetRenderTarget(device_.get(), nullptr);
}

// SDL's own software device multiplies a triangle's area by its texture's size in an int. With a large triangle that
// overflows, and it reads outside the texture.
void Display::Submit(const DrawList& list) {
  constexpr float kLongestSafeSide = 256;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(device_.get(), &info);
  if (!(info.flags & SDL_RENDERER_SOFTWARE)) return SubmitAsItIs(list);
  SubmitAsItIs(list.InSmallTriangles({{}, PixelSize()}, kLongestSafeSide));
}

void Display::SubmitAsItIs(const DrawList& list) {
  constexpr int kStride = sizeof(DrawList::Vertex);
  for (const DrawList::Batch& batch : list.batches) {
    const DrawList::Vertex& first = list.vertices[batch.firstVertex];
    SDL_Texture* texture = nullptr;
    if (batch.page != DrawList::kNoPage) {
      // A page that the frame's repaints could not keep in place: its pictures miss this one frame, not the game.
      const auto page = pages_.find(batch.page);
      if (page == pages_.end()) {
        Log::Warning("a frame drew with atlas page {}, which it no longer has, and leaves it out", batch.page);
        continue;
      }
      texture = page->second.get();
    }
    SDL_RenderGeometryRaw(device_.get(), texture, &first.at.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount, sizeof(int));
  }
}

Display::Texture Display::MakeTexture(int access, int width, int height) {
  Texture texture(SDL_CreateTexture(device_.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
  if (!texture) Fail("make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}
