#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/render/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

struct DisplayOptions {
  std::string title = {};
  int width = 1280, height = 720;  // In points; a high-DPI screen has more pixels than that.
  bool fullscreen = false;
  bool offscreen = false;  // Shows no window and needs no screen: for screenshots.
};

// The window, and the device that puts a Renderer's frames in it. Nothing in a run depends on there being one. Drawing
// tells the engine the window's size in pixels.
class Display {
 public:
  static constexpr int kLargePage = 4096;

  // Keeps the video system started for as long as it lives. Starting it can take as long as the rest of a window's
  // opening, so one that is kept while a Display is made spares starting it twice.
  struct Video {
    explicit Video(bool offscreen);
    Video(const Video&) = delete;
    ~Video();
  };

  // The page size that a window made with these options will draw with, unless its device can't hold pages that
  // large: for a renderer made before the window.
  static int PageSizeFor(const DisplayOptions& options);

  // Throws std::runtime_error, with one clear line, if there can be no window.
  explicit Display(const DisplayOptions& options);
  Display(const Display&) = delete;
  ~Display();

  // Draws the running scene and shows it. In a window it waits for the screen's refresh.
  void Present();
  // Draws the running scene and returns when the device has finished, without showing it: for measuring.
  void DrawAndWait();
  // Draws the running scene, with all its art ready, and returns the picture.
  Bitmap Capture();
  bool SaveScreenshot(const std::string& file) { return Capture().SavePng(file); }

  // Whether the window can be seen: it is neither hidden nor minimised.
  bool IsShown() const;
  Vec2 PixelSize() const;
  // The mouse's position comes in points.
  float PixelsPerPoint() const;
  // On any thread, before there is a window.
  static Bitmap DrawIcon(const Sprite& sprite);
  void SetIcon(const Bitmap& icon);
  // Draws from now on with a renderer made before the window was, keeping what its atlas has rasterised, if its pages
  // have the size that this device and screen call for.
  void Adopt(std::unique_ptr<Renderer> madeAhead);
  // Call it when the system reports that the device was reset.
  void ReloadTextures();
  // Of the last frame drawn.
  int DrawCalls() const { return renderer_->LastFrame().DrawCalls(); }

 private:
  struct Deleter {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* device) const;
    void operator()(SDL_Texture* texture) const;
  };
  using Texture = std::unique_ptr<SDL_Texture, Deleter>;

  // Once all its art is ready if `finished`; else what is being rasterised aside is drawn as the atlas can meanwhile.
  void Draw(bool finished = false);
  void MakeDevice();
  void UpdatePages();
  void LetGoOfDestroyedPages();
  bool HasSettledAfterResize(Vec2 size);
  void DrawLightMap(const Frame& frame);
  void Submit(const DrawList& list);
  void SubmitAsItIs(const DrawList& list);
  Texture MakeTexture(int access, int width, int height);
  Texture MakePage(const Atlas::Page& page);

  Video video_;
  std::unique_ptr<SDL_Window, Deleter> window_;
  std::unique_ptr<SDL_Renderer, Deleter> device_;
  std::unique_ptr<Renderer> renderer_;
  std::map<int, Texture> pages_;
  Texture blank_;  // Draws nothing that stays; see LetGoOfDestroyedPages.
  Texture lightMap_;
  Vec2 lightMapSize_;
  uint32_t deviceFlags_ = 0;  // SDL_RENDERER_...: the same each time the device is made.
  // The size in pixels drawn last, and since when; and whether the scene was drawn at another size since it was last
  // drawn afresh.
  Vec2 lastSize_;
  std::chrono::steady_clock::time_point resizedAt_;
  bool resized_ = false;
};
