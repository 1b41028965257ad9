/*
 * Builds the splash scene: the managers first, then a canvas with a chase through the glasshouse,
 * a progress bar, the logo, the consent panel and the notices. Canvas children are drawn in the
 * order they are made, so the consent panel and the notices come after the scenery to lie over it.
 * SplashSceneManager is handed the logo and the panel once they exist.
 */
#include "content/cast/cast.h"
#include "content/core/managers.h"
#include "content/effects/effects.h"
#include "content/home/home.h"
#include "content/kit/glasshouse.h"
#include "content/kit/kit.h"
#include "content/services/services.h"
#include "engine/ui/canvas.h"
#include "game/core/loading/scene_load_manager.h"
#include "game/home/splash_scene_manager.h"

namespace {

constexpr float kSplashSeconds = 5;

void AddChase(Object& canvas) {
  cast::Figure(canvas, "toad", cast::kBrummockTobb, {{-620, -400}, 0.85f, {}, "walk"});
  const struct {
    Vec2 at;
    float scale;
    const char* skin;
    const char* run;
  } kRunners[] = {{{-110, -350}, 0.62f, "Char/B3", "run2"},
                  {{130, -380}, 0.8f, "Char/B0", "run"},
                  {{370, -345}, 0.62f, "Char/B7", "run3"}};
  for (const auto& runner : kRunners) {
    cast::Shadow(canvas, "shadow", {runner.at, runner.scale});
    cast::Figure(canvas, "runner", cast::kHider, {runner.at, runner.scale, {runner.skin}, runner.run});
  }
  cast::Figure(canvas, "chick", cast::kChick, {{570, -370}, 0.6f, {"Bird/I0"}, "run"});
  kit::Picture(canvas, "palm", "scenery/furniture/palm", {{790, -170}, {380, 480}});
}

Object& AddLogo(Object& canvas) {
  Object& logo = kit::Group(canvas, "logo", {{0, 215}});
  kit::Picture(logo, "glow", "ui/kit/glow", {.size = {1300, 1300}}).color = Color::Hex(0xffd66b, 0.35f);
  // Bobs the letters alone, so the glow stays still and the group that goes to SplashSceneManager
  // keeps its own position.
  AddBob(kit::Picture(logo, "letters", "ui/logo/logo", {{24, 0}}).GetObject(), {0, 14}, 3);
  effects::Sparkles(logo, "sparkles", {1100, 480});
  return logo;
}

void BuildSplashScene(Object& scene) {
  BuildManagers(scene.AddChild("Managers"));
  Object& canvas = scene.AddChild("Canvas");
  canvas.Add<Canvas>();
  kit::Glasshouse(canvas, -120);
  AddChase(canvas);
  const Ref<Image> bar = kit::Bar(canvas, "progress", {{0, 62}, {640, 48}, kit::kBottom}, kit::kGold);
  // The tween is given only its end, so the bar is emptied first. InOutSine starts and ends
  // slowly: about 0.15 full after 1.25 seconds, half after 2.5.
  bar->fillAmount = 0;
  Tween::Fill(bar, 1, kSplashSeconds).Ease(Ease::InOutSine);

  auto& splash = scene.AddChild("SplashSceneManager").Add<SplashSceneManager>();
  splash.logo = AddLogo(canvas);
  splash.gdpr = AddConsentPanel(canvas);
  AddSplashNotices(canvas);
}

}  // namespace

void RegisterSplash() { World::Current().AddScene(SceneLoadManager::nameSceneSpl, BuildSplashScene); }
