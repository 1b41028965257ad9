/*
 * Builds two overlay canvases, a loading curtain and a toast, with their animations written as
 * code. Each builder adds the component, hands it the objects it steers and declares animator
 * states under the names that the component's class defines. An event at the end of a clip calls
 * back into the component. Both animators run on unscaled time, so a paused game doesn't hold them
 * up.
 */
#include "content/core/overlays.h"

#include "content/cast/cast.h"
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/canvas.h"
#include "game/core/loading/loading_transition_fx.h"
#include "game/core/screens/toast_mgr.h"

namespace {

constexpr int kCurtainOrder = 20;
constexpr int kToastOrder = 400;
constexpr float kCurtainSeconds = 0.35f;
// A share of the screen's height: far enough up to take the hem along.
constexpr float kCurtainRaised = 1.12f;
// The whole clip: 0.25 s to grow, full size until 2.2 s, then 0.2 s to shrink.
constexpr float kToastSeconds = 2.4f;

// The hem is a child that hangs below the drape's bottom edge, so it moves along. For a drape 1080
// high, the raised position is 1209.6: 129.6 beyond its own height, which clears the hem's 110.
Object& AddDrape(Object& root) {
  Object& drape = kit::Cover(root, "drape");
  drape.Add<Image>("home/hall/curtain").type = Image::Type::Tiled;
  Object& hem = kit::Group(drape, "hem", {{0, -54}, {3840, 110}, kit::kBottom});
  hem.Add<Image>("home/hall/hem").type = Image::Type::Tiled;
  effects::Motes(drape, "motes", {2000, 1000});
  return drape;
}

Object& AddProgress(Object& drape, LoadingTransitionFX& curtain) {
  Object& progress = kit::Group(drape, "progress");
  kit::Picture(progress, "glow", "ui/kit/glow", {{0, 110}, {900, 900}}).color = Color::Hex(0xffd66b, 0.45f);
  cast::Shadow(progress, "shadow", {{0, -70}, 1.25f});
  curtain.mainSkeleton = cast::Figure(progress, "mainSkeleton", cast::kHider, {{0, -70}, 1.25f});
  curtain.fillProgressImage = kit::Bar(progress, "fillProgressImage", {{0, -170}, {760, 68}}, kit::kGold);
  kit::Label(progress, "caption", {.text = "LOADING...", .at = {0, -260}, .fontSize = 52});
  return progress;
}

}  // namespace

void BuildCurtain(Object& root) {
  using Curtain = LoadingTransitionFX;
  root.Add<Canvas>(Sorting("UI", kCurtainOrder));
  auto& curtain = root.Add<Curtain>();
  curtain.blocker = kit::Blocker(root, "blocker");
  // Drape and progress hang under the blocker, so all of the curtain is hidden at first. No clip
  // below switches the blocker on; that is left to the component.
  curtain.blocker->SetActive(false);
  Object& drape = AddDrape(*curtain.blocker);
  Object& progress = AddProgress(drape, curtain);

  Animator& animator = root.Add<Animator>();
  curtain.animator = animator;
  animator.unscaled = true;
  // The height is read at each call, so the curve fits whatever size the drape has by then.
  const auto raise = [&drape](float share) { drape.SetLocalPosition({0, share * drape.Size().y}); };
  animator.AddState(Curtain::nameAnimIdle).Curve(drape, raise, {{0, kCurtainRaised}});
  // The way out starts at 0, where the way in ended, and doesn't touch the progress, which
  // therefore stays as the way in had set it while the drape rises.
  const auto addClips = [&](const char* in, const char* out, float showsProgress) {
    animator.AddState(in)
        .Active(progress, {{0, showsProgress}})
        .Curve(drape, raise, {{0, kCurtainRaised}, {kCurtainSeconds, 0, Ease::OutCubic}})
        .Event(kCurtainSeconds, {&curtain, &Curtain::EndLoadingInAnimEvent});
    animator.AddState(out)
        .Curve(drape, raise, {{0, 0}, {kCurtainSeconds, kCurtainRaised, Ease::InQuad}})
        .Event(kCurtainSeconds, {&curtain, &Curtain::EndLoadingOutAnimEvent});
  };
  addClips(Curtain::nameAnimInType1, Curtain::nameAnimOutType1, 0);
  addClips(Curtain::nameAnimInType2, Curtain::nameAnimOutType2, 1);
}

void BuildToast(Object& root) {
  root.Add<Canvas>(Sorting("UI", kToastOrder));
  auto& toast = root.Add<ToastMgr>();
  // In the strip that every screen keeps clear for the banner, so that it hides nothing of the game.
  Image& pill = kit::Picture(root, "toast", {"ui/kit/pill", {kit::kPurple}}, {{0, 50}, {960, 96}, kit::kBottom});
  pill.patternScale = 1.6f;
  Object& notice = pill.GetObject();
  toast.toastText = kit::Label(notice, "toastText", {.size = {880, 80}, .fontSize = 52});

  toast.animator = root.Add<Animator>();
  toast.animator->unscaled = true;
  // The idle state keeps the notice switched off; the other one has to switch it on before its
  // scale can show.
  toast.animator->AddState(ToastMgr::toastPlayIdle).Active(notice, {{0, 0}});
  toast.animator->AddState(ToastMgr::toastPlayNameAnim)
      .Active(notice, {{0, 1}})
      .Scale(notice, {{0, 0}, {0.25f, 1, Ease::OutBack}, {kToastSeconds - 0.2f, 1}, {kToastSeconds, 0, Ease::InBack}})
      .Event(kToastSeconds, {&toast, &ToastMgr::EndShow});
}
