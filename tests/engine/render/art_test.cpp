#include <SDL_image.h>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"
#include "engine/base/files.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "support/engine_test.h"
#include "support/temp_dir.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ShippedArt = EngineTest;

TEST_F(ShippedArt, EverySpriteDrawsSomething) {
  const std::vector<std::string> names = Sprite::Names();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const Bitmap bitmap = Sprite(name).Source().Rasterize(48, 48);
    EXPECT_TRUE(std::any_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](Pixel pixel) { return pixel.a > 0; }))
        << name;
  }
}

// The art's list of where each sprite may show holds at the size the atlas draws it: what the atlas leaves out is
// transparent, and what it keeps is drawn with the pixels that it has in the whole, but for the rasteriser's rounding
// of places moved by whole pixels, which changes a few edge pixels by a little.
TEST_F(ShippedArt, TheAtlasLeavesOutOnlyWhatIsTransparent) {
  Atlas atlas(4096);
  int cut = 0;
  for (const std::string& name : Sprite::Names()) {
    const Sprite sprite(name);
    if (sprite.Source().finestScale < 1) continue;  // A glow is drawn smaller.
    const Rect kept = atlas.Find(sprite, 1).kept;
    const auto pixels = [](float units) { return static_cast<int>(std::clamp(std::round(units), 1.f, 4094.f)); };
    const int width = pixels(sprite.Size().x), height = pixels(sprite.Size().y);
    // What is drawn of a cut side ends in the middle of its last pixel, which is kept.
    const auto first = [](float share, int pixels) { return static_cast<int>(std::lround(share * pixels - 0.25f)); };
    const auto end = [](float share, int pixels) { return static_cast<int>(std::lround(share * pixels + 0.25f)); };
    const int left = first(kept.min.x, width), top = first(1 - kept.max.y, height);
    const PixelArea part{left, top, end(kept.max.x, width) - left, end(1 - kept.min.y, height) - top};
    if (part == PixelArea{0, 0, width, height}) continue;
    ++cut;
    const Bitmap whole = sprite.Source().Rasterize(width, height);
    int shownOutside = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool inside = x >= part.x && x < part.x + part.width && y >= part.y && y < part.y + part.height;
        shownOutside += !inside && whole.At(x, y).a > 0;
      }
    }
    EXPECT_EQ(shownOutside, 0) << name;
    const Bitmap drawn = sprite.Source().RasterizePart(width, height, part), expected = whole.Cut(part);
    ASSERT_EQ(drawn.pixels.size(), expected.pixels.size()) << name;
    int worst = 0;
    for (size_t i = 0; i < drawn.pixels.size(); ++i) {
      const Pixel a = drawn.pixels[i], b = expected.pixels[i];
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }
    // Moved by a pixel, an edge would differ by up to all of its colour.
    EXPECT_LE(worst, 24) << name;
  }
  EXPECT_GT(cut, 100);
}

class Art : public testing::Test {
 protected:
  void AddSheet(const std::string& name, const std::string& sprites) {
    std::filesystem::create_directories(dir / "art");
    WriteFile(dir / ("art/" + name + ".svg"), "<svg fill=\"#00f\">\n" + sprites + "\n</svg>");
  }

  TempDir dir;
  Engine engine{{.assetDirs = {dir.Path()}}};
};

TEST_F(Art, SpritesInheritUseAndTakeOtherColours) {
  AddSheet("s", R"(<defs><rect id="tile" width="10" height="10" fill="currentColor"/></defs>
    <svg id="row" viewBox="-10 -10 40 10" data-slice="1 2 3 4" color="#fff">
      <rect x="-10" y="-10" width="10" height="10"/>
      <use href="#tile" y="-10" color="#f00"/>
      <use href="#tile" x="10" y="-10"/>
      <rect x="20" y="-10" width="10" height="10" fill="#fff" opacity=".5"/>
    </svg>)");
  const auto colors = [](const Sprite& sprite) { return sprite.Source().Rasterize(4, 1).pixels; };
  const Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255},
      half{127, 127, 127, 127};

  const Sprite plain("s/row");
  EXPECT_EQ(plain.Bounds(), (Rect{{-10, 0}, {30, 10}}));
  EXPECT_EQ(plain.Slice(), (Insets{1, 2, 3, 4}));
  EXPECT_THAT(colors(plain), ElementsAre(blue, red, white, half));

  const Sprite skinned("s/row", {.current = 0x00ff00, .swaps = {{0xff0000, 0x0000ff}}});
  EXPECT_NE(skinned, plain);
  EXPECT_THAT(colors(skinned), ElementsAre(blue, blue, green, half));
}

TEST_F(Art, FaultsAreFailuresThatNameTheirPlace) {
  const std::string open = R"(<svg id="a" viewBox="0 0 9 9">)";
  const std::pair<std::string, std::string> cases[] = {
      {open + "\n<g></svg>", ".svg:3: <g> of line 3 is not closed"},
      {open + "\n\n<rect x=1/></svg>", ".svg:4: "},
      {R"(<svg id="a" viewBox="0 0 9"/>)", ".svg:2: viewBox needs 4"},
      {open + R"(<use href="#b"/></svg>)", ".svg:2: nothing has the id \"b\""},
      {open + R"(<use href="#a"/></svg>)", ".svg:2: an element uses itself"},
      {open + R"x(<path fill="url(#soft-red)"/></svg>)x", ".svg:2: \"red\" is not a colour"},
      {R"(<svg id="b" viewBox="0 0 9 9"/>)", "There is no sprite"}};
  int number = 0;
  for (const auto& [sprites, message] : cases) {
    const std::string sheet = std::to_string(++number);
    AddSheet(sheet, sprites);
    if (const Sprite sprite(sheet + "/a"); sprite) sprite.Source().Rasterize(9, 9);
    EXPECT_THAT(Failures::Take(), testing::Contains(HasSubstr(message)));
  }
}

TEST_F(Art, DownloadedBytesAreOnlyEverAPhoto) {
  Bitmap photo(6, 4);
  photo.At(0, 0) = {10, 20, 30, 255};
  ASSERT_TRUE(photo.SavePng(dir / "photo.png"));
  const std::string bytes = *ReadFile(dir / "photo.png");

  const Sprite sprite = Sprite::FromImage(bytes);
  EXPECT_EQ(sprite.Size(), (Vec2{6, 4}));
  EXPECT_EQ(sprite.Source().Rasterize(6, 4).pixels, photo.pixels);
  for (const std::string& bad : {std::string(), bytes.substr(0, 40), std::string(R"(<svg width="9" height="9"/>)")}) {
    EXPECT_FALSE(Sprite::FromImage(bad));
  }

  for (int width : {4096, 4097}) {
    const Bitmap strip(width, 2);
    SDL_Surface* surface = strip.AsSurface();
    ASSERT_EQ(IMG_SaveJPG(surface, (dir / "strip.jpg").c_str(), 80), 0);
    SDL_FreeSurface(surface);
    ASSERT_TRUE(strip.SavePng(dir / "strip.png"));
    for (const char* file : {"strip.jpg", "strip.png"}) {
      EXPECT_EQ(Sprite::FromImage(*ReadFile(dir / file)).Size().x, width == 4096 ? width : 0) << file;
    }
  }
}

// Copies the atlas's changes as a device would, and says what a region shows.
struct FakeDevice {
  void Update(Atlas& atlas) {
    for (const auto& [number, size] : atlas.Pages()) {
      if (pages.contains(number)) continue;
      Bitmap page(size.width, size.height);
      if (pages.contains(size.grownFrom)) {
        const Bitmap& smaller = pages.at(size.grownFrom);
        std::copy(smaller.pixels.begin(), smaller.pixels.end(), page.pixels.begin());
      }
      pages.emplace(number, std::move(page));
    }
    std::erase_if(pages, [&](const auto& page) { return !atlas.Pages().contains(page.first); });
    atlas.TakeChanges([&](int number, int x, int y, const Bitmap& bitmap) {
      ++copies;
      Bitmap& page = pages.at(number);
      for (int row = 0; row < bitmap.height; ++row) std::copy_n(&bitmap.At(0, row), bitmap.width, &page.At(x, y + row));
    });
  }

  // The blue at two opposite corners of the region.
  std::pair<int, int> Blue(const Atlas::Region& region) const {
    const Bitmap& page = pages.at(region.page);
    const auto at = [&](Vec2 share) {
      return page.At(static_cast<int>(share.x * page.width), static_cast<int>(share.y * page.height)).b;
    };
    return {at(region.corner), at(region.corner + region.size)};
  }

  std::map<int, Bitmap> pages;
  int copies = 0;
};

// A picture's transparent margin is left out of the atlas, and what is drawn of it is cut to what is kept: a quad that
// is turned, and a polygon of several colours, as well as an upright quad.
TEST_F(Art, AtlasKeepsNoTransparentMarginAndDrawsNone) {
  AddSheet("s",
           R"(<svg id="dot" viewBox="0 0 100 100"><rect x="40" y="20" width="20" height="20" fill="#fff"/></svg>)");
  WriteFile(dir / "art/opaque.list", "s/dot 0.4 0.2 0.6 0.4\n");
  Atlas atlas(1024);
  const Sprite dot("s/dot");
  const Atlas::Region region = atlas.Find(dot, 1);
  // A transparent pixel more on each side, so that the square's edges fade as they would uncut, to the middle of which
  // it is drawn; y is up.
  const Rect kept{{0.395f, 0.595f}, {0.605f, 0.805f}};
  const Vec2 page{1024, static_cast<float>(atlas.Pages().at(region.page).height)};
  EXPECT_NEAR(region.size.x * page.x, 21, 1e-3);
  EXPECT_NEAR(region.size.y * page.y, 21, 1e-3);

  const Color faded{1, 1, 1, 0.5f};
  const std::array<Corner, 4> square{
      {{{0, 0}, {0, 0}}, {{100, 0}, {1, 0}}, {{100, 100}, {1, 1}, faded}, {{0, 100}, {0, 1}}}};
  for (const float degrees : {0.f, 30.f}) {
    for (const bool ofOneColour : {true, false}) {
      DrawList list;
      DrawListPainter painter(list, atlas, {{-200, -200}, {200, 200}}, 16);
      painter.state.transform = Affine::From({20, -10}, degrees);
      if (ofOneColour) {
        painter.Draw(dot, Rect{{0, 0}, {100, 100}});
      } else {
        painter.DrawPolygon(dot, square, 1);
      }
      ASSERT_EQ(list.vertices.size(), 4);
      Rect drawn{{1, 1}, {0, 0}};
      for (const DrawList::Vertex& vertex : list.vertices) {
        // Where in the whole picture the vertex takes its pixels from: the place it is drawn at shows that part.
        const Vec2 share{(vertex.uv.x - region.corner.x) / region.size.x,
                         (vertex.uv.y - region.corner.y) / region.size.y};
        const Vec2 uv{kept.min.x + share.x * kept.Size().x, kept.max.y - share.y * kept.Size().y};
        drawn = drawn.Including(uv);
        const Vec2 at = painter.state.transform * (uv * 100);
        EXPECT_NEAR(vertex.at.x, at.x, 1e-3) << degrees << ofOneColour;
        EXPECT_NEAR(vertex.at.y, at.y, 1e-3) << degrees << ofOneColour;
      }
      for (const auto& [corner, expected] : {std::pair{drawn.min, kept.min}, std::pair{drawn.max, kept.max}}) {
        EXPECT_NEAR(corner.x, expected.x, 1e-5) << degrees << ofOneColour;
        EXPECT_NEAR(corner.y, expected.y, 1e-5) << degrees << ofOneColour;
      }
    }
  }
}

// Sprites, slices and letters take a quicker way into the draw list than other polygons: it must end where the
// polygon of the same corners ends, to the bit, cut to what the atlas keeps, clipped, out of view or faded.
TEST_F(Art, AQuadDrawsWhatThePolygonOfItsCornersDraws) {
  AddSheet("s", R"(<svg id="dot" viewBox="0 0 100 100"><rect x="40" y="20" width="20" height="20" fill="#fff"/></svg>
<svg id="block" viewBox="0 0 100 50"><rect width="100" height="50" fill="#fff"/></svg>)");
  WriteFile(dir / "art/opaque.list", "s/dot 0.4 0.2 0.6 0.4\n");
  Atlas atlas(1024);
  const Rect screen{{-200, -200}, {200, 200}};
  const auto same = [](const DrawList& a, const DrawList& b) {
    const auto bytes = [](const auto& items) { return std::span(items).size_bytes(); };
    return a.vertices.size() == b.vertices.size() && a.indices == b.indices && a.batches.size() == b.batches.size() &&
           (a.vertices.empty() || std::memcmp(a.vertices.data(), b.vertices.data(), bytes(a.vertices)) == 0);
  };
  const Rect area{{-30, -20}, {70, 60}};
  for (const Sprite& sprite : {Sprite("s/dot"), Sprite("s/block"), Sprite()}) {
    for (const Affine& transform :
         {Affine::From({20, -10}, 0), Affine::From({5, 3}, 30, {1.5f, 0.5f}), Affine::From({600, 0}, 0)}) {
      for (const bool clipped : {false, true}) {
        for (const Color color : {Color{1, 0.5f, 0.25f, 0.75f}, Color{}.WithAlpha(0)}) {
          DrawList quick, slow;
          DrawListPainter quickly(quick, atlas, screen, 16), slowly(slow, atlas, screen, 16);
          for (DrawListPainter* painter : {&quickly, &slowly}) {
            painter->state.transform = transform;
            painter->state.tint = {0.5f, 1, 1, 1};
            if (clipped) painter->clips = {{{-200, -200}, {40, 200}}, {{40, -200}, {200, 0}}};
          }
          const Vec2 size = sprite ? sprite.Size() : Vec2{1, 1};
          const float scale = std::sqrt(area.Size().x * area.Size().y / (size.x * size.y));
          quickly.Draw(sprite, area, color);
          slowly.DrawPolygon(sprite,
                             std::array<Corner, 4>{{{area.min, {0, 0}, color},
                                                    {{area.max.x, area.min.y}, {1, 0}, color},
                                                    {area.max, {1, 1}, color},
                                                    {{area.min.x, area.max.y}, {0, 1}, color}}},
                             scale);
          EXPECT_TRUE(same(quick, slow)) << sprite.Id() << " " << clipped << " " << color.a << " "
                                         << transform.origin.x;
          EXPECT_EQ(quick.vertices.empty(), color.a == 0 || transform.origin.x > 200) << sprite.Id();
        }
      }
    }
  }
}

TEST_F(Art, AtlasStaysSmallAndKeepsWhatIsInUseIntact) {
  AddSheet("s", R"(<svg id="a" viewBox="0 0 30 20"><rect width="30" height="20" fill="currentColor"/></svg>)");
  Atlas atlas(256);
  FakeDevice device;
  const auto expectShown = [&](uint32_t blue, float scale) {
    const Atlas::Region region = atlas.Find(Sprite("s/a", {.current = blue}), scale);
    device.Update(atlas);
    EXPECT_EQ(device.Blue(region), std::pair(int(blue), int(blue)));
  };
  for (uint32_t frame = 0; frame < 250; ++frame) {
    atlas.BeginFrame();
    expectShown(255, 1);
    expectShown(frame, frame % 10 == 0 ? 8 : 0.5f + frame % 3);
    int pixels = 0;
    for (const auto& [number, page] : atlas.Pages()) pixels += page.width * page.height;
    EXPECT_LE(pixels, 3 * 256 * 256);
  }
  // What was dropped long ago is drawn anew when it is asked for again, as it was asked for then.
  for (uint32_t blue = 1; blue < 30; ++blue) {
    atlas.BeginFrame();
    expectShown(blue, blue % 10 == 0 ? 8 : 0.5f + blue % 3);
  }
}

// A sprite is rasterised at the first of the atlas's scales that is about as sharp as it is shown, never at one twice
// that; shown smaller, it is drawn from what is there up to twice its size.
TEST_F(Art, AtlasRasterisesAtAboutTheSizeShown) {
  AddSheet("s", R"(<svg id="a" viewBox="0 0 300 300"><rect width="300" height="300" fill="currentColor"/></svg>)");
  const auto pixelsWide = [](Atlas& atlas, const Sprite& sprite, float scale) {
    const Atlas::Region region = atlas.Find(sprite, scale);
    return static_cast<int>(std::lround(region.size.x * atlas.Pages().at(region.page).width));
  };
  const std::pair<float, int> cases[] = {{0.7f, 200}, {0.8f, 300}, {1.2f, 400}, {1.6f, 600}, {2.5f, 800}};
  for (const auto& [scale, pixels] : cases) {
    Atlas atlas(4096);
    atlas.BeginFrame();
    EXPECT_EQ(pixelsWide(atlas, Sprite("s/a"), scale), pixels) << scale;
  }

  // Once a scene is in, what it shows at two sizes is kept only at the larger, if that is at most twice as large.
  Atlas atlas(4096);
  atlas.BeginFrame();
  const Sprite near("s/a", {.current = 1}), far("s/a", {.current = 2});
  EXPECT_EQ(pixelsWide(atlas, near, 0.5f), 150);
  EXPECT_EQ(pixelsWide(atlas, near, 1), 300);
  EXPECT_EQ(pixelsWide(atlas, far, 0.25f), 75);
  EXPECT_EQ(pixelsWide(atlas, far, 1), 300);
  atlas.Settle();
  for (const float scale : {0.5f, 0.7f, 1.f}) EXPECT_EQ(pixelsWide(atlas, near, scale), 300) << scale;
  EXPECT_EQ(pixelsWide(atlas, far, 0.25f), 75);
}

// What springs open from a small size, or pulses to a larger one, is drawn from the pixels it has at its usual size;
// what stays that small or that large gets its own, and so does what a new scene first shows larger.
TEST_F(Art, AtlasDrawsWhatIsSmallOrLargeForAMomentFromItsUsualSize) {
  AddSheet("s", R"(<svg id="a" viewBox="0 0 100 100"><rect width="100" height="100" fill="currentColor"/></svg>)");
  const auto same = [](const Atlas::Region& a, const Atlas::Region& b) {
    return a.page == b.page && a.corner == b.corner && a.size == b.size;
  };
  for (const float moment : {1 / 8.f, 1.25f, 1.9f}) {
    Atlas atlas(1024);
    const Sprite sprite("s/a", {.current = 7}), shownAtOnce("s/a", {.current = 8});
    atlas.BeginFrame();
    const Atlas::Region usual = atlas.Find(sprite, 1);
    const Atlas::Region first = atlas.Find(shownAtOnce, 1);
    EXPECT_EQ(same(first, atlas.Find(shownAtOnce, moment)), moment < 1) << moment;
    atlas.TakeChanges([](int, int, int, const Bitmap&) {});
    for (int frame = 0; frame < 60; ++frame) {
      atlas.BeginFrame();
      atlas.Find(sprite, 1);
      const bool fromUsual = same(usual, atlas.Find(sprite, moment));
      if (frame < 20) EXPECT_TRUE(fromUsual) << moment << " at " << frame;
      if (frame > 40) EXPECT_FALSE(fromUsual) << moment << " at " << frame;
    }
  }
}

// A page starts low and grows as sprites come, and what it held stays where it was.
TEST_F(Art, AtlasPagesGrowToWhatTheyHoldAndKeepIt) {
  AddSheet("s", R"(<svg id="a" viewBox="0 0 100 100"><rect width="100" height="100" fill="currentColor"/></svg>)");
  Atlas atlas(4096);
  atlas.BeginFrame();
  FakeDevice device;
  std::vector<std::pair<uint32_t, Atlas::Region>> shown;
  int grown = 0;
  for (uint32_t blue = 0; blue < 100; ++blue) {
    const Atlas::Region region = atlas.Find(Sprite("s/a", {.current = blue}), 2);
    shown.emplace_back(blue, region);
    if (atlas.HasMoved()) {
      ++grown;
      for (auto& [earlier, place] : shown) place = atlas.Find(Sprite("s/a", {.current = earlier}), 2);
    }
    device.Update(atlas);
  }
  ASSERT_EQ(atlas.Pages().size(), 1u);
  const Atlas::Page& page = atlas.Pages().begin()->second;
  EXPECT_GT(grown, 0);
  // Five rows of twenty.
  EXPECT_GE(page.height, 5 * 202);
  EXPECT_LE(page.height, 2 * 5 * 202);
  for (const auto& [blue, region] : shown) EXPECT_EQ(device.Blue(region), std::pair(int(blue), int(blue))) << blue;
}

// A picture goes into the gap beside a tall one even once a wider one has closed it over, rather than below them all.
TEST_F(Art, AtlasFillsTheGapsThatWiderPicturesCloseOver) {
  const auto rect = [](const char* id, int width, int height) {
    return fmt::format(R"(<svg id="{}" viewBox="0 0 {} {}"><rect width="{}" height="{}" fill="currentColor"/></svg>)",
                       id, width, height, width, height);
  };
  AddSheet("s", rect("tall", 998, 398) + rect("short", 3094, 98) + rect("wide", 4094, 98) + rect("block", 998, 248));
  Atlas atlas(4096);
  atlas.BeginFrame();
  FakeDevice device;
  std::vector<std::pair<uint32_t, Atlas::Region>> shown;
  for (const char* name : {"s/tall", "s/short", "s/wide", "s/block"}) {
    const auto blue = static_cast<uint32_t>(shown.size() + 1);
    shown.emplace_back(blue, atlas.Find(Sprite(name, {.current = blue}), 1));
  }
  EXPECT_FALSE(atlas.HasMoved());
  ASSERT_EQ(atlas.Pages().size(), 1u);
  EXPECT_LE(atlas.Pages().begin()->second.Filled(), 500);
  device.Update(atlas);
  for (const auto& [blue, region] : shown) EXPECT_EQ(device.Blue(region), std::pair(int(blue), int(blue))) << blue;
}

// A square sheet "s/a" of 100 art units, in the colour that it is given.
constexpr char kSquare[] =
    R"(<svg id="a" viewBox="0 0 100 100"><rect width="100" height="100" fill="currentColor"/></svg>)";

// A new scene that shows `count` squares, each in a blue of its own, and settles.
void SettleScene(Atlas& atlas, const std::function<Atlas::Region(uint32_t)>& find, uint32_t count) {
  atlas.BeginFrame();
  for (uint32_t blue = 0; blue < count; ++blue) find(blue);
  atlas.Settle();
}

// Once a scene's art is in, its page is cut to the rows it fills, with a column of room. It never grows: what comes
// later fills its gaps, and then goes on a page of its own.
TEST_F(Art, AtlasSettlesANewScenesPageToWhatItHolds) {
  AddSheet("s", kSquare);
  Atlas atlas(4096);
  FakeDevice device;
  const auto find = [&](uint32_t blue) { return atlas.Find(Sprite("s/a", {.current = blue}), 2); };
  SettleScene(atlas, find, 30);
  ASSERT_EQ(atlas.Pages().size(), 1u);
  const auto [settled, page] = *atlas.Pages().begin();
  // Twenty sprites of 202 pixels fill a row, and ten more half of the next.
  EXPECT_GE(page.height, 2 * 202);
  EXPECT_LT(page.height, 3 * 202);

  for (uint32_t blue = 0; blue < 60; ++blue) find(blue);
  ASSERT_EQ(atlas.Pages().size(), 2u);
  EXPECT_EQ(atlas.Pages().at(settled).height, page.height);
  int onSettled = 0;
  for (uint32_t blue = 0; blue < 60; ++blue) onSettled += find(blue).page == settled;
  EXPECT_EQ(onSettled, 40);
  device.Update(atlas);
  for (uint32_t blue = 0; blue < 60; ++blue)
    EXPECT_EQ(device.Blue(find(blue)), std::pair(int(blue), int(blue))) << blue;
}

// What comes after a scene has settled goes onto narrow pages of its own, so that what the atlas held stays where it
// is and nothing is rasterised again in the middle of play; only past a page's worth of those is it all packed anew.
TEST_F(Art, AtlasSpillsWhatComesLaterWithoutMovingWhatItHolds) {
  AddSheet("s", kSquare);
  Atlas atlas(1024);
  FakeDevice device;
  const auto find = [&](uint32_t blue) { return atlas.Find(Sprite("s/a", {.current = blue}), 1); };
  SettleScene(atlas, find, 10);
  device.Update(atlas);
  // A spill page is a quarter of the page wide: two columns of ten pictures of 102 pixels with their rims. A picture
  // is handed over in at most five pieces, itself and its rims.
  constexpr uint32_t kPerSpill = 20;
  constexpr int kPiecesAPicture = 5;
  uint32_t shown = 10;
  long spillPages = 0;
  for (int copied = 0; copied <= kPiecesAPicture && shown < 10 + 8 * kPerSpill; ++shown) {
    spillPages = std::ranges::count_if(atlas.Pages(), [](const auto& page) { return page.second.spill; });
    atlas.BeginFrame();
    for (uint32_t blue = 0; blue <= shown; ++blue) find(blue);
    const int before = device.copies;
    device.Update(atlas);
    copied = device.copies - before;
  }
  EXPECT_GE(shown, 10 + 4 * kPerSpill);
  EXPECT_EQ(spillPages, 4);
  for (uint32_t blue = 0; blue < shown; ++blue)
    EXPECT_EQ(device.Blue(find(blue)), std::pair(int(blue), int(blue))) << blue;
}

// A scene's first drawing is shared with the thread that rasterises aside: each picture reaches its own place, and a
// device that fails part of the way through leaves the atlas whole, to be copied again.
TEST_F(Art, AtlasSharesASceneFirstDrawingWithItsThread) {
  AddSheet("s", kSquare);
  Atlas atlas(4096);
  atlas.RasterizeAside();
  atlas.BeginScene();
  constexpr uint32_t kPictures = 60;
  const auto find = [&](uint32_t blue) { return atlas.Find(Sprite("s/a", {.current = blue}), 1 + blue % 3); };
  SettleScene(atlas, find, kPictures);
  int copies = 0;
  EXPECT_THROW(atlas.TakeChanges([&](int, int, int, const Bitmap&) {
    if (++copies == 7) throw std::runtime_error("the device is gone");
  }),
               std::runtime_error);

  atlas.MarkAllChanged();
  FakeDevice device;
  device.Update(atlas);
  for (uint32_t blue = 0; blue < kPictures; ++blue)
    EXPECT_EQ(device.Blue(find(blue)), std::pair(int(blue), int(blue))) << blue;
}

// In play, a picture that the atlas holds at no size near that shown is rasterised on another thread. Until it is
// ready the sprite is drawn from the nearest size held, or, with none, not at all; once it is, it has its own. What a
// scene that has gone asked for is dropped.
TEST_F(Art, AtlasRasterisesWhatPlayFirstShowsAside) {
  AddSheet("s", kSquare);
  Atlas atlas(1024);
  FakeDevice device;
  const Sprite held("s/a", {.current = 10}), fresh("s/a", {.current = 20});
  SettleScene(
      atlas, [&](uint32_t) { return atlas.Find(held, 1); }, 1);
  device.Update(atlas);
  atlas.RasterizeAside();
  const auto pixelsWide = [&](const Atlas::Region& region) {
    return std::lround(region.size.x * atlas.Pages().at(region.page).width);
  };

  atlas.BeginFrame();
  EXPECT_FALSE(atlas.Find(fresh, 1).Drawn());
  DrawList list;
  DrawListPainter painter(list, atlas, {{-200, -200}, {200, 200}}, 16);
  painter.Draw(fresh, Rect{{0, 0}, {100, 100}});
  EXPECT_TRUE(list.vertices.empty());
  EXPECT_EQ(pixelsWide(atlas.Find(held, 4)), 100);

  ASSERT_TRUE(atlas.FinishAside());
  atlas.BeginFrame();
  const Atlas::Region own = atlas.Find(fresh, 1), larger = atlas.Find(held, 4);
  EXPECT_EQ(pixelsWide(larger), 400);
  device.Update(atlas);
  EXPECT_EQ(device.Blue(own), std::pair(20, 20));
  EXPECT_EQ(device.Blue(larger), std::pair(10, 10));

  atlas.BeginFrame();
  EXPECT_FALSE(atlas.Find(Sprite("s/a", {.current = 30}), 1).Drawn());
  atlas.BeginScene();
  EXPECT_FALSE(atlas.FinishAside());
}

}  // namespace
