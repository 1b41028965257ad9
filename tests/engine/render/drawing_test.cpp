#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "engine/anim/skeleton.h"
#include "engine/render/after_image.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/offscreen_indicator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class Drawing : public EngineTest {
 protected:
  static Object& Add(const std::string& name, Vec2 at = {}) { return World::Current().SceneRoot().AddChild(name, at); }

  static SpriteRenderer& Block(Object& object, Vec2 size = {1, 1}, Sorting sorting = {}) {
    return object.Add<SpriteRenderer>(Sprite(), SpriteRenderer::Mode::Sliced, Rect::Around({}, size), sorting);
  }

  static Image& Panel(Object& parent, const std::string& name, Vec2 at, Vec2 size) {
    Object& object = parent.AddChild(name, at);
    object.SetSize(size);
    Image& image = object.Add<Image>();
    image.blocksInput = true;
    return image;
  }

  static std::vector<std::string> Order() {
    Scenery scenery;
    scenery.Gather();
    std::vector<std::string> names;
    for (const Scenery::Item& item : scenery.graphics) names.push_back(item.graphic->GetObject().name);
    return names;
  }

  // The pictures that a frame rasterises.
  int RasterisedInAFrame() {
    renderer.BuildFrame();
    return TakeRasterised();
  }

  // An effect on a canvas, which is drawn ahead as it comes on, and rasterises nothing as it plays for that many
  // frames.
  void ExpectDrawnAheadOfPlay(const ParticleOptions& options, int frames) {
    engine.SetScreenSize(Canvas::kReferenceSize);
    Object& canvas = Add("canvas");
    canvas.Add<Canvas>();
    auto& effect = canvas.AddChild("effect").Add<ParticleSystem>(options);
    EXPECT_GT(RasterisedInAFrame(), 0);
    effect.Play();
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      EXPECT_EQ(RasterisedInAFrame(), 0) << frame;
    }
  }

  // What is painted, in square pixels.
  float PaintedArea() {
    const Frame& frame = renderer.BuildFrame();
    float area = 0;
    for (const DrawList* list : {&frame.lit, &frame.unlit}) {
      for (const DrawList::Batch& batch : list->batches) {
        const auto at = [&](int i) {
          return list->vertices[batch.firstVertex + list->indices[batch.firstIndex + i]].at;
        };
        for (int i = 0; i < batch.indexCount; i += 3) area += std::abs(Cross(at(i + 1) - at(i), at(i + 2) - at(i))) / 2;
      }
    }
    return area;
  }

  // Pictures handed over since the last call, not the one-pixel strips of their rims.
  int TakeRasterised() {
    int pictures = 0;
    renderer.Sprites().TakeChanges(
        [&](int, int, int, const Bitmap& pixels) { pictures += pixels.width > 1 && pixels.height > 1; });
    return pictures;
  }

  Renderer renderer;
};

// A disc where it stands, and a coin far to its right.
class FarReaching : public Graphic {
 public:
  static constexpr float kReach = 100;

  void Draw(Painter& painter) override {
    painter.Draw(Sprite::Disc(), Rect::Around({}, {1, 1}));
    painter.Draw(Sprite("ui/icons/coin"), Rect::Around({kReach, 0}, {1, 1}));
  }
  Rect LocalBounds() const override { return {{-1, -1}, {kReach + 1, 1}}; }
};

TEST_F(Drawing, OrderIsLayerThenOrderThenYWithGroupsAndCanvasesOnTop) {
  Object& canvas = Add("canvas");
  canvas.Add<Canvas>();
  Panel(canvas, "lifted", {}, {9, 9}).GetObject().Add<SortingGroup>(Sorting("UI", 1));
  Panel(canvas, "first", {0, -100}, {9, 9}).sorting.order = 7;
  Panel(canvas, "second", {0, 100}, {9, 9});
  Block(Add("near", {0, -1}));
  Object& figure = Add("figure");
  figure.Add<SortingGroup>();
  Block(figure.AddChild("label"), {1, 1}, {"UI", 9});
  Block(figure.AddChild("hat", {0, 3}), {1, 1}, {"Default", 1});
  Block(figure.AddChild("feet", {0, -3}));
  Block(Add("far", {0, 1}));
  Block(Add("raised", {0, 4}), {1, 1}, {"Default", 1});
  Block(Add("floor", {0, -4}), {1, 1}, {"Ground", 5}).material.lit = false;
  Block(Add("outOfView", {50, 0}));
  EXPECT_THAT(Order(),
              ElementsAre("floor", "far", "feet", "hat", "near", "raised", "label", "first", "second", "lifted"));

  Add("night").Add<AmbientLight>();
  EXPECT_THAT(Order(),
              ElementsAre("far", "feet", "hat", "near", "raised", "floor", "label", "first", "second", "lifted"));
}

TEST_F(Drawing, CanvasFillsTheViewAndIsHitThroughItsMasks) {
  engine.SetScreenSize({960, 720});
  Camera& camera = Add("camera", {30, 10}).Add<Camera>(6);
  Object& root = Add("canvas");
  Canvas& canvas = root.Add<Canvas>();
  Image& back = Panel(root, "back", {}, {});
  back.GetObject().Stretch();
  Object& window = root.AddChild("window");
  window.SetSize({200, 200});
  window.Add<RectMask>();
  Image& row = Panel(window, "row", {}, {1000, 100});
  Object& corner = root.AddChild("corner");
  corner.SetAnchor({1, 1});
  Step();
  EXPECT_VEC_NEAR(root.Size(), 1920, 1440, 0.01f);
  EXPECT_VEC_NEAR(corner.Position(), 38, 16, 0.001f);
  EXPECT_VEC_NEAR(canvas.CanvasToScreen().Inverse() * Vec2(), -960, 720, 0.01f);

  camera.SetPosition({-400, 3});  // The canvas has not yet followed, and must not care.
  const auto hit = [](Vec2 pixel) {
    Scenery scenery;
    scenery.Gather();
    return scenery.HitTest(pixel).Get();
  };
  EXPECT_EQ(hit({520, 360}), &row);
  EXPECT_EQ(hit({540, 360}), &back);
  EXPECT_NEAR(PaintedArea(), 960 * 720 + 100 * 50, 1);
  window.Add<CanvasGroup>().blocksInput = false;
  EXPECT_EQ(hit({520, 360}), &back);
}

TEST_F(Drawing, FillsAndMasksPaintTheirShare) {
  engine.SetScreenSize(Canvas::kReferenceSize);
  Object& canvas = Add("canvas");
  canvas.Add<Canvas>();
  Image& image = Panel(canvas, "image", {}, {200, 100});
  for (const Image::Type type : {Image::Type::Filled, Image::Type::Radial}) {
    for (const float amount : {0.f, 0.375f, 1.f}) {
      image.type = type;
      image.fillAmount = amount;
      EXPECT_NEAR(PaintedArea(), 200 * 100 * amount, 1);
    }
  }
  canvas.SetActive(false);

  SpriteRenderer& block = Block(Add("block"), {4, 4});
  Add("mask").Add<SpriteMask>(Rect{{0, 0}, {1, 9}});
  Add("overlappingMask").Add<SpriteMask>(Rect{{0, 0}, {2, 1}});
  block.maskInteraction = MaskInteraction::VisibleInsideMask;
  EXPECT_NEAR(PaintedArea(), 3 * 100 * 100, 1);
  block.maskInteraction = MaskInteraction::VisibleOutsideMask;
  EXPECT_NEAR(PaintedArea(), 13 * 100 * 100, 1);
}

// A popup made ready behind the curtain is faded out and shrunk to nothing until it springs open; its art is drawn
// ahead all the same.
TEST_F(Drawing, WhatIsDrawnAheadIsRasterisedWithTheSceneEvenFadedOrShrunk) {
  engine.SetScreenSize(Canvas::kReferenceSize);
  Object& canvas = Add("canvas");
  canvas.Add<Canvas>();
  Object& popup = canvas.AddChild("popup");
  popup.Add<CanvasGroup>().alpha = 0;
  popup.drawnAhead = true;
  popup.SetActive(false);
  Panel(popup, "card", {}, {200, 200}).sprite = Sprite::Disc();
  popup.Find("card")->SetLocalScale(0);

  EXPECT_EQ(RasterisedInAFrame(), 1);
}

// A start rasterises its first scene on another thread while the window opens; the window then gets the same pixels
// in the same places, once.
TEST_F(Drawing, ArtRasterisedAheadIsHandedOverAsItWouldHaveBeenDrawn) {
  engine.SetScreenSize(Canvas::kReferenceSize);
  Object& canvas = Add("canvas");
  canvas.Add<Canvas>();
  Panel(canvas, "disc", {-100, 0}, {120, 80}).sprite = Sprite::Disc();
  Panel(canvas, "plain", {100, 0}, {60, 60});
  using Copies = std::map<std::tuple<int, int, int>, std::vector<Pixel>>;
  const auto take = [](Renderer& drawing) {
    Copies copies;
    drawing.Sprites().TakeChanges([&](int page, int x, int y, const Bitmap& pixels) {
      copies[{page, x, y}] = pixels.pixels;
    });
    return copies;
  };
  renderer.BuildFrame();
  const Copies asDrawn = take(renderer);

  Renderer ahead;
  ahead.BuildFrame();
  ahead.Sprites().RasterizeChanges();
  EXPECT_EQ(take(ahead), asDrawn);
  EXPECT_THAT(take(ahead), testing::IsEmpty());
}

// A popup that the scene opens as it loads is caught springing open, smaller than it will rest; drawn ahead, it is
// rasterised at its full size, so that nothing is rasterised again once it has opened.
TEST_F(Drawing, WhatSpringsOpenAsTheSceneLoadsIsRasterisedAtItsFullSize) {
  engine.SetScreenSize(Canvas::kReferenceSize);
  Object& canvas = Add("canvas");
  canvas.Add<Canvas>();
  Object& popup = canvas.AddChild("popup");
  popup.drawnAhead = true;
  Object& body = popup.AddChild("body");
  body.springsOpen = true;
  body.SetLocalScale(0.5f);
  Panel(body, "card", {}, {200, 200}).sprite = Sprite::Disc();
  EXPECT_EQ(RasterisedInAFrame(), 1);
  body.SetLocalScale(1);
  EXPECT_EQ(RasterisedInAFrame(), 0);
}

// A clock drawn ahead has every digit at its size, so that it rasterises none as it counts down.
TEST_F(Drawing, ANumberDrawnAheadHasAllItsDigits) {
  engine.SetScreenSize(Canvas::kReferenceSize);
  Object& canvas = Add("canvas");
  canvas.Add<Canvas>();
  Object& clock = canvas.AddChild("clock");
  clock.SetSize({400, 100});
  clock.drawnAhead = true;
  Text& text = clock.Add<Text>("0:45", TextStyle{.size = 60});
  EXPECT_GT(RasterisedInAFrame(), 10);
  text.text = "0:39";
  EXPECT_EQ(RasterisedInAFrame(), 0);
}

// An effect that has not played yet is drawn ahead with its scene at the sizes its particles will have, so that its
// first burst, growing and shrinking, rasterises nothing.
TEST_F(Drawing, ParticlesAreRasterisedBeforeTheyFirstPlay) {
  ExpectDrawnAheadOfPlay({.sprites = {Sprite("ui/icons/star")},
                          .burst = 6,
                          .playOnEnable = false,
                          .lifetime = 1,
                          .size = {20, 60},
                          .endScale = 4,
                          .shrinkOut = 0.3f},
                         50);
}

// An effect that is made only as it first plays, as a pooled one is, is drawn ahead by a hidden copy in its scene.
TEST_F(Drawing, AHiddenCopyDrawsALaterEffectAhead) {
  engine.SetScreenSize(Canvas::kReferenceSize);
  Object& canvas = Add("canvas");
  canvas.Add<Canvas>();
  const ParticleOptions burst{
      .sprites = {Sprite("ui/icons/star")}, .burst = 6, .lifetime = 1, .size = {20, 60}, .endScale = 4};
  Object& copies = canvas.AddChild("copies");
  copies.drawnAhead = true;
  copies.SetActive(false);
  {
    const UnseededParticles unseeded;
    copies.AddChild("copy").Add<ParticleSystem>(burst);
  }
  EXPECT_GT(RasterisedInAFrame(), 0);
  canvas.AddChild("played").Add<ParticleSystem>(burst);
  for (int frame = 0; frame < 50; ++frame) {
    Step();
    EXPECT_EQ(RasterisedInAFrame(), 0) << frame;
  }
}

// Where an effect's particles are painted some frames into its play, in a run of its own, with or without a hidden
// copy of it made first.
std::vector<Vec2> PaintedAfterACopy(bool copied) {
  Engine engine{{.assetDirs = {kSourceAssetsDir, kBakedAssetsDir}}};
  engine.SetScreenSize(Canvas::kReferenceSize);
  Object& canvas = World::Current().SceneRoot().AddChild("canvas");
  canvas.Add<Canvas>();
  const ParticleOptions burst{.sprites = {Sprite("ui/icons/star")}, .burst = 6, .lifetime = 1, .size = {20, 60}};
  if (copied) {
    Object& copies = canvas.AddChild("copies");
    copies.SetActive(false);
    const UnseededParticles unseeded;
    copies.AddChild("copy").Add<ParticleSystem>(burst);
  }
  canvas.AddChild("played").Add<ParticleSystem>(burst);
  for (int frame = 0; frame < 10; ++frame) engine.Step(1.f / 60);
  Renderer renderer;
  std::vector<Vec2> corners;
  for (const DrawList::Vertex& vertex : renderer.BuildFrame().unlit.vertices) corners.push_back(vertex.at);
  return corners;
}

// A hidden copy draws no seed, so the effects made after it play as they would without it.
TEST(HiddenCopies, LeaveTheSeedsOfLaterEffectsAsTheyWere) {
  const std::vector<Vec2> alone = PaintedAfterACopy(false);
  EXPECT_FALSE(alone.empty());
  EXPECT_EQ(PaintedAfterACopy(true), alone);
}

// A scrap that tumbles turns its edge to the view, but it is as sharp as it is large: it asks for no smaller pixels.
TEST_F(Drawing, ATumblingParticleIsRasterisedAtItsFullSize) {
  ExpectDrawnAheadOfPlay({.sprites = {Sprite("ui/icons/star")},
                          .burst = 60,
                          .playOnEnable = false,
                          .lifetime = 3,
                          .size = {40, 60},
                          .tumble = 1.4f},
                         150);
}

// A figure is drawn ahead with every picture that its animations may switch a bone to, and at the largest size that
// they blow a bone up to, so that a face that winks or grins, or a head that lunges, rasterises nothing in play.
TEST_F(Drawing, AFiguresOtherFacesAndGrownPartsAreRasterisedBeforeItShowsThem) {
  const std::pair<const char*, std::vector<const char*>> figures[] = {
      {"hider", {"slide_loop", "jump_up1", "pose2"}},
      {"slow_merla", {"turn", "attack", "roar"}},
  };
  for (const auto& [rig, animations] : figures) Add(rig).Add<Skeleton>(rig);
  EXPECT_GT(RasterisedInAFrame(), 0);
  for (const auto& [rig, animations] : figures) {
    for (const char* animation : animations) {
      World::Current().Find(rig)->Get<Skeleton>()->Play(0, animation, true);
      for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_EQ(RasterisedInAFrame(), 0) << rig << " " << animation << " " << frame;
      }
    }
  }
}

// Once its scene has been drawn, a graphic that shows in part is rasterised whole, and what is out of view only when
// the whole scene is asked for, once.
TEST_F(Drawing, LaterArtIsRasterisedWholeAndOutOfViewOnlyWhenAsked) {
  Add("floor");
  renderer.BuildFrame();
  TakeRasterised();

  Add("figure").Add<FarReaching>();
  renderer.BuildFrame();
  EXPECT_EQ(TakeRasterised(), 2);

  Add("outOfView", {FarReaching::kReach, FarReaching::kReach}).Add<SpriteRenderer>(Sprite("ui/icons/star"));
  renderer.BuildFrame();
  EXPECT_EQ(TakeRasterised(), 0);
  Renderer::RasterizeWholeSceneNext();
  renderer.BuildFrame();
  EXPECT_EQ(TakeRasterised(), 1);

  Add("fartherStill", {-FarReaching::kReach, FarReaching::kReach}).Add<SpriteRenderer>(Sprite("ui/icons/diamond"));
  renderer.BuildFrame();
  renderer.BuildFrame();
  EXPECT_EQ(TakeRasterised(), 0);
}

TEST_F(Drawing, TreesAskedForInPlayAreRasterisedOutOfViewATreeAFrameFromTheNextOn) {
  Add("floor");
  renderer.BuildFrame();
  TakeRasterised();

  const float far = FarReaching::kReach;
  Object& first = Add("first", {far, far});
  first.AddChild("star").Add<SpriteRenderer>(Sprite("ui/icons/star"));
  Object& second = Add("second", {-far, far});
  second.Add<SpriteRenderer>(Sprite("ui/icons/diamond"));
  Add("elsewhere", {far, -far}).Add<SpriteRenderer>(Sprite("ui/icons/coins"));
  Renderer::RasterizeTreesAside({first, second});
  for (const int expected : {0, 1, 1, 0}) {
    renderer.BuildFrame();
    EXPECT_EQ(TakeRasterised(), expected);
  }
}

// A window dragged much larger and back draws its scene afresh: its pages come back to what the smaller size needs,
// and hold the scene at that size, sharp.
TEST_F(Drawing, ASceneDrawnAfreshHoldsOnlyWhatItsScreenNowNeeds) {
  Object& canvas = Add("canvas");
  canvas.Add<Canvas>();
  for (const auto& [name, x] :
       {std::pair{"ui/icons/coin", -300.f}, {"ui/icons/star", 0.f}, {"ui/icons/diamond", 300.f}})
    Panel(canvas, name, {x, 0}, {240, 240}).sprite = Sprite(name);
  const auto drawnAt = [&](Vec2 screen) {
    engine.SetScreenSize(screen);
    renderer.BuildFrame();
    int64_t pixels = 0;
    for (const auto& [number, page] : renderer.Sprites().Pages()) pixels += int64_t{page.width} * page.height;
    return pixels;
  };
  const int64_t small = drawnAt(Canvas::kReferenceSize / 2);
  TakeRasterised();
  EXPECT_GT(drawnAt(Canvas::kReferenceSize * 2), small);
  EXPECT_EQ(TakeRasterised(), 3);

  drawnAt(Canvas::kReferenceSize / 2);
  renderer.StartOver();
  EXPECT_EQ(drawnAt(Canvas::kReferenceSize / 2), small);
  EXPECT_EQ(TakeRasterised(), 3);
  EXPECT_EQ(RasterisedInAFrame(), 0);
}

TEST_F(Drawing, ALargeMapDrawsOnlyWhatIsInViewInOneCall) {
  TileMap& map = Add("map").Add<TileMap>();
  for (int i = 0; i < 100 * 100; ++i) map.SetTile({i % 100 - 50, i / 100 - 50}, Sprite::Disc());
  Add("name").Add<Text>("Pimbolo");
  const Frame& frame = renderer.BuildFrame();
  EXPECT_EQ(frame.lit.vertices.size(), 4u * (20 * 12 + 3 * 7));
  EXPECT_EQ(frame.DrawCalls(), 1);
}

TEST_F(Drawing, WallsAreLitAndThrowShadows) {
  Display display({.width = 320, .height = 180, .offscreen = true});
  Block(Add("floor"), {40, 40});
  Add("night").Add<AmbientLight>(Color::Hex(0x333333));
  PointLight& light = Add("lamp").Add<PointLight>(7, 9);
  light.shadowIntensity = 1;
  for (const float x : {2.f, 3.f}) Add("wall", {x, 0}).Add<ShadowCaster>(Rect{{0, -1}, {1, 1}});
  const auto brightness = [&display](Vec2 point) {
    const Bitmap picture = display.Capture();
    const Vec2 pixel = Camera::WorldToScreen(point);
    return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).g;
  };
  EXPECT_NEAR(brightness({-5, 0}), 255, 2);
  EXPECT_NEAR(brightness({3.5f, 0}), 255, 2);
  EXPECT_NEAR(brightness({5, 0}), 0x33, 2);
  EXPECT_NEAR(brightness({-9, 4}), 0x33, 2);
  light.shadowIntensity = 0.5f;
  EXPECT_NEAR(brightness({5, 0}), (255 + 0x33) / 2, 3);
}

// A graphic keeps the canvas it is under until the tree or the canvases change.
TEST_F(Drawing, AGraphicKnowsItsCanvasAsItMovesAndAsCanvasesComeAndGo) {
  Object& world = Add("world");
  Object& outer = Add("outer");
  outer.Add<Canvas>();
  Object& inner = outer.AddChild("inner");
  Canvas& nearer = inner.Add<Canvas>();
  SpriteRenderer& sprite = Block(world.AddChild("sprite"));
  Object& object = sprite.GetObject();

  EXPECT_FALSE(sprite.IsOnCanvas());
  EXPECT_EQ(sprite.ArtScale(), kWorldUnitsPerArtUnit);
  object.SetParent(inner);
  EXPECT_EQ(Canvas::Of(object).Get(), &nearer);
  EXPECT_TRUE(sprite.IsOnCanvas());
  EXPECT_EQ(sprite.ArtScale(), 1);
  nearer.Remove();
  Step();
  EXPECT_TRUE(sprite.IsOnCanvas()) << "under the outer one still";
  object.SetParent(world);
  EXPECT_FALSE(sprite.IsOnCanvas());
  world.Add<Canvas>();
  EXPECT_TRUE(sprite.IsOnCanvas());
}

TEST_F(Drawing, ObjectsLearnOfTheViewAndArePointedToWithoutARenderer) {
  struct Listener : Component {
    void OnBecameVisible() override { heard += '+'; }
    void OnBecameInvisible() override { heard += '-'; }
    std::string heard;
  };
  Object& chick = Add("chick", {40, 0});
  Block(chick);
  const Listener& listener = chick.Add<Listener>();
  const OffscreenIndicator& indicator = chick.AddChild("waypoint").Add<OffscreenIndicator>();
  Step(2);
  EXPECT_VEC_NEAR(indicator.ScreenPosition().value(), 1280 - 100 * 2 / 3.f, 360, 0.1f);
  Camera& camera = Add("camera", {35, 0}).Add<Camera>();
  Step(2);
  EXPECT_FALSE(indicator.ScreenPosition());
  camera.SetPosition({35, 20});
  Step(2);
  EXPECT_EQ(listener.heard, "+-");
}

// The watch places only the graphics that are heard; one that is asked about is answered, and watched from then on.
TEST_F(Drawing, AGraphicThatNothingHearsStillSaysWhetherItIsInView) {
  SpriteRenderer& lamp = Block(Add("lamp"));
  Camera& camera = Add("camera").Add<Camera>();
  Step(2);
  EXPECT_TRUE(lamp.IsVisible()) << "worked out as it is first asked";
  camera.SetPosition({100, 0});
  Step();
  EXPECT_FALSE(lamp.IsVisible());
  camera.SetPosition({0, 0});
  Step();
  EXPECT_TRUE(lamp.IsVisible());
}

TEST_F(Drawing, IndicatorsOfThingsThatLieTogetherStandSideBySideAlongTheEdge) {
  std::vector<const OffscreenIndicator*> indicators;
  for (float y : {0.f, 0.1f, 0.2f, 0.3f}) {
    indicators.push_back(&Add("chick", {40, y}).AddChild("waypoint").Add<OffscreenIndicator>());
  }
  Step(2);
  const float spacing = indicators[0]->Size() * 2 / 3.f;
  std::vector<Vec2> places;
  for (const OffscreenIndicator* indicator : indicators) places.push_back(indicator->ScreenPosition().value());
  EXPECT_VEC_NEAR(places[0], 1280 - 100 * 2 / 3.f, 360, 0.1f);
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_NEAR(places[i].x, places[0].x, 0.1f) << "all on the right edge";
    for (size_t j = 0; j < i; ++j) EXPECT_GE(Distance(places[i], places[j]), spacing - 0.1f) << i << " " << j;
  }
  const_cast<OffscreenIndicator*>(indicators[0])->SetEnabled(false);
  Step();
  EXPECT_FALSE(indicators[0]->ScreenPosition());
  EXPECT_VEC_NEAR(indicators[1]->ScreenPosition().value(), places[0].x, places[0].y, 2) << "the next takes its place";
}

TEST_F(Drawing, AfterImagesFadeAwayOnceSwitchedOff) {
  Object& runner = Add("runner");
  Block(runner);
  AfterImage& trail = runner.Add<AfterImage>();
  for (int frame = 0; frame < 20; ++frame, Step()) runner.SetPosition({frame * 0.1f, 0});
  EXPECT_GT(Order().size(), 2u);
  EXPECT_EQ(Order().back(), "runner");
  trail.SetEnabled(false);
  RunFor(0.5f);
  EXPECT_THAT(Order(), ElementsAre("runner"));
}

TEST_F(Drawing, ParticlesPlayWithTheirChildrenAndLeaveTheRunsStreamAlone) {
  Rng untouched = Random::Stream();
  Object& effect = Add("effect");
  auto& burst = effect.Add<ParticleSystem>(ParticleOptions{
      .sprites = {Sprite::Disc()}, .burst = 5, .playOnEnable = false, .direction = 0, .speed = 400, .lifetime = 0.8f});
  auto& stream = effect.AddChild("stream").Add<ParticleSystem>(
      ParticleOptions{.sprites = {Sprite::Disc()}, .rate = 20, .loop = true, .playOnEnable = false, .lifetime = 0.5f});
  std::vector<size_t> crossings;
  burst.trigger = [](Vec2 at) { return at.x > 1 && at.x < 2; };
  burst.onTrigger.Connect(burst, [&](auto& entered, auto& left) {
    crossings.insert(crossings.end(), {entered.size(), left.size()});
  });
  Step();
  EXPECT_FALSE(burst.IsPlaying());

  burst.Play();
  RunFor(2);
  EXPECT_THAT(crossings, ElementsAre(5, 0, 0, 5));
  EXPECT_EQ(burst.ParticleCount(), 0);
  EXPECT_NEAR(stream.ParticleCount(), 10, 1);
  burst.Stop();
  EXPECT_TRUE(burst.IsPlaying());
  RunFor(0.6f);
  EXPECT_FALSE(burst.IsPlaying());
  EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

// A text keeps its letters' quads from frame to frame: after it changes, moves, grows or fades it draws just what a
// text made afresh like it draws.
TEST_F(Drawing, ATextDrawsWhatItShowsNowAfterItChangesOrMoves) {
  engine.SetScreenSize(Canvas::kReferenceSize);
  Object& canvas = Add("canvas");
  canvas.Add<Canvas>();
  const auto corners = [this] {
    std::vector<std::tuple<float, float, uint8_t, uint8_t, uint8_t, uint8_t, float, float>> all;
    for (const DrawList::Vertex& v : renderer.BuildFrame().unlit.vertices) {
      all.emplace_back(v.at.x, v.at.y, v.color.r, v.color.g, v.color.b, v.color.a, v.uv.x, v.uv.y);
    }
    return all;
  };
  const auto label = [&](const std::string& name) -> Text& {
    Object& object = canvas.AddChild(name, {-200, 100});
    object.SetSize({600, 120});
    return object.Add<Text>("x10", TextStyle{.size = 60});
  };
  Text& kept = label("kept");
  auto before = corners();
  ASSERT_FALSE(before.empty());

  const std::vector<std::function<void(Text&)>> changes = {
      [](Text& text) { text.text = "x<s>25</s> <color=#ff0000>GO</color>"; },
      [](Text& text) {
        text.GetObject().SetLocalPosition({120, -40});
      },
      [](Text& text) {
        text.GetObject().SetSize({160, 60});
      },
      [](Text& text) {
        text.GetObject().pivot = {0, 1};
      },
      [](Text& text) { text.style.shadow = 0.2f; },
      [](Text& text) { text.color = Color::Hex(0x30c060, 0.5f); },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    changes[i](kept);
    const auto shown = corners();
    EXPECT_TRUE(shown != before) << i;
    kept.GetObject().SetActive(false);
    Text& fresh = label("fresh");
    for (size_t j = 0; j <= i; ++j) changes[j](fresh);
    EXPECT_TRUE(corners() == shown) << i;
    fresh.GetObject().Destroy();
    kept.GetObject().SetActive(true);
    Step();
    before = shown;
  }
}

// What a painter draws again from a recording is what it would draw afresh, and it does so only while the state, what
// the graphic tells and the places of the pictures are as they were.
TEST_F(Drawing, ARecordingIsDrawnAgainOnlyWhileWhatItWasDrawnWithHolds) {
  Atlas atlas(1024);
  const Rect screen{{0, 0}, {400, 300}};
  Sprite shown("ui/icons/coin");
  // Paints the picture from the slot's recording where it can; whether it did.
  const auto paint = [&](DrawList& list, RecordingSlot& slot, Color tint, std::string_view content) {
    atlas.BeginFrame();
    DrawListPainter painter(list, atlas, screen, 4);
    painter.state.tint = tint;
    if (painter.Replay(slot, std::as_bytes(std::span{content}))) return true;
    painter.Draw(Sprite::Disc(), Rect::Around({20, 20}, {10, 10}));
    painter.Draw(shown, Rect::Around({100, 100}, {40, 40}));
    painter.EndRecording();
    return false;
  };
  const auto bytes = [](const auto& values) {
    const auto all = std::as_bytes(std::span{values.begin(), values.end()});
    return std::vector<std::byte>(all.begin(), all.end());
  };
  RecordingSlot slot;
  // Painted with the slot and afresh, as it then is.
  const auto expect = [&](bool replayed, Color tint, std::string_view content, const char* when) {
    DrawList fromSlot, fresh;
    RecordingSlot none;
    EXPECT_EQ(paint(fromSlot, slot, tint, content), replayed) << when;
    paint(fresh, none, tint, content);
    EXPECT_EQ(bytes(fromSlot.vertices), bytes(fresh.vertices)) << when;
    EXPECT_EQ(bytes(fromSlot.indices), bytes(fresh.indices)) << when;
    EXPECT_EQ(fromSlot.batches.size(), fresh.batches.size()) << when;
  };

  // It is kept from the second time in a row that it is drawn alike, unless its pictures came as it was drawn: one
  // that comes may move one found before.
  const Color red = Color::Hex(0xff0000);
  expect(false, {}, "a", "first");
  expect(false, {}, "a", "alike");
  expect(true, {}, "a", "again");
  expect(false, red, "a", "tinted");
  expect(false, red, "b", "telling another content");
  expect(false, red, "b", "alike");
  expect(true, red, "b", "then");
  static_cast<void>(atlas.Find(Sprite("ui/icons/diamonds"), 2));
  expect(false, red, "b", "after another picture came");
  expect(true, red, "b", "after that");
  atlas.BeginScene();
  atlas.Settle();
  expect(false, red, "b", "in a new scene, as its pictures come");
  expect(false, red, "b", "once they are held");
  expect(true, red, "b", "in the new scene");

  // A picture still being rasterised aside is not drawn, and what was drawn without it is not kept.
  atlas.RasterizeAside();
  shown = Sprite("ui/icons/film");
  DrawList list;
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(paint(list, slot, {}, "c")) << frame;
  atlas.FinishAside();
  expect(false, {}, "c", "once it is ready");
  expect(true, {}, "c", "then");

  // A painter that goes while it records, as one whose graphic failed as it drew, leaves the atlas noting nothing.
  {
    RecordingSlot failed;
    DrawListPainter painter(list, atlas, screen, 4);
    EXPECT_FALSE(painter.Replay(failed, {}));
  }
  static_cast<void>(atlas.Find(Sprite::Disc(), 3));
}

// Stamps drawn together find their pictures once a size: they must draw and rasterise what each drawn alone would.
TEST_F(Drawing, StampsDrawWhatEachDrawsAlone) {
  const Rect screen{{0, 0}, {400, 300}};
  const std::vector<Sprite> sprites{Sprite("ui/icons/coin"), Sprite("ui/icons/diamonds")};
  // Turned, flipped, at sizes that find several levels and one picture held at two, faded out and out of view.
  std::vector<Painter::Stamp> stamps;
  for (int i = 0; i < 24; ++i) {
    const float scale = 0.05f * static_cast<float>(1 + i % 9);
    const Vec2 at = i == 7 ? Vec2{900, 40} : Vec2{15.f * i, 10.f * (i % 5)};
    stamps.push_back({Affine::From(at, 17.f * i, {scale, i % 4 == 0 ? -scale : scale}),
                      Color::Hex(0x33aaff).WithAlpha(i == 11 ? 0 : 0.1f * (i % 10)), scale, i % 3 == 0});
  }
  const auto bytes = [](const auto& values) {
    const auto all = std::as_bytes(std::span{values.begin(), values.end()});
    return std::vector<std::byte>(all.begin(), all.end());
  };
  Atlas together(1024), alone(1024);
  for (const char* frame : {"as the pictures come", "once they are held"}) {
    DrawList fromStamps, fromEach;
    for (const auto& [atlas, list] : {std::tie(together, fromStamps), std::tie(alone, fromEach)}) {
      atlas.BeginFrame();
      DrawListPainter painter(list, atlas, screen, 4);
      painter.state.transform = Affine::From({30, 20}, 5, {1.5f, 1.5f});
      painter.state.tint = Color{1, 0.5f, 1, 0.8f};
      if (&atlas == &together) {
        painter.DrawStamps(sprites, stamps);
      } else {
        for (const Painter::Stamp& stamp : stamps) {
          painter.Draw(sprites[stamp.sprite], stamp.placement, stamp.color, stamp.scale);
        }
      }
    }
    EXPECT_EQ(bytes(fromStamps.vertices), bytes(fromEach.vertices)) << frame;
    EXPECT_EQ(bytes(fromStamps.indices), bytes(fromEach.indices)) << frame;
    EXPECT_EQ(fromStamps.batches.size(), fromEach.batches.size()) << frame;
    EXPECT_EQ(together.Pages().size(), alone.Pages().size()) << frame;
    EXPECT_GT(fromStamps.vertices.size(), 0u);
  }
}

TEST_F(Drawing, TextWrapsShrinksAndReadsTagsOnlyWhenAsked) {
  Object& canvas = Add("canvas");
  canvas.Add<Canvas>();
  Object& label = canvas.AddChild("label");
  Text& text = label.Add<Text>("Find the lost chicks");
  const Vec2 oneLine = text.PreferredSize();
  label.SetSize(oneLine);
  EXPECT_EQ(text.ShownSize(), text.style.size);

  label.SetSize({oneLine.x * 0.7f, 0});
  EXPECT_FLOAT_EQ(text.PreferredSize().y, 2 * oneLine.y);
  label.SetSize({oneLine.x * 0.7f, oneLine.y});
  EXPECT_LT(text.ShownSize(), text.style.size * 0.75f);
  EXPECT_LE(text.LocalBounds().Size().x, label.Size().x);

  const auto codes = [](std::string_view source, bool rich) {
    std::u32string read;
    for (const Letter& letter : ReadLetters(source, rich, 40)) read += letter.code;
    return read;
  };
  EXPECT_EQ(codes("<b><color=red>é</color></b> <s><3</s> <x>", true), U"é <3 <x>");
  EXPECT_EQ(codes("<size=900>a", false), U"<size=900>a");
  EXPECT_EQ(codes("a\xe2\x82", true), U"a\ufffd");
  const std::vector<Letter> letters = ReadLetters("<size=20><color=#ff0000>a</color></size>b", true, 40);
  EXPECT_EQ(letters[0].size, 0.5f);
  EXPECT_EQ(letters[0].color, Color::Hex(0xff0000));
  EXPECT_FALSE(letters[1].color);
}

}  // namespace
