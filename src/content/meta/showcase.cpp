/*
 * Supplies the shared stage for prizes: the lit stump, the figures on it, the glasshouse behind
 * and the layers that present a prize. Much of it rests on the order of children, since later ones
 * are drawn in front.
 */
#include "content/meta/showcase.h"

#include "content/cast/player_figure.h"
#include "content/effects/effects.h"
#include "content/kit/glasshouse.h"
#include "content/meta/currency_bar.h"
#include "engine/anim/tween_animation.h"

Object& AddShowcase(Object& parent, Vec2 at, kit::Rgb light) {
  Object& showcase = kit::Group(parent, "showcase", {at});
  kit::Shine(showcase, {0, 220}, 900, light);
  kit::Picture(showcase, "stump", "home/hall/stump", {{0, -40}, {520, 235}});
  // Made before the sparkles, so that figures which callers add to the spot later still stand
  // behind them.
  Object& spot = kit::Group(showcase, "spot");
  effects::Sparkles(showcase, "sparkles", {600, 480}).GetObject().SetLocalPosition({0, 240});
  return spot;
}

Skeleton& AddModel(Object& spot, std::string name, float scale, Vec2 at) {
  return cast::PlayerFigure(spot, std::move(name), {at, scale});
}

Skeleton& AddPetModel(Object& spot, std::string name, float scale, Vec2 at) {
  return cast::Figure(spot, std::move(name), cast::PetRig(0), {at, scale});
}

// Index 0 puts the house behind its siblings even when this is called after they were made.
void AddHall(Object& screen) { kit::Glasshouse(screen, 20).SetSiblingIndex(0); }

Object& AddPresentationLayer(Object& root, std::string name) {
  Object& layer = kit::Cover(root, std::move(name));
  // The glasshouse goes beneath this blocker, which therefore darkens it. Callers add their
  // content later, above both.
  kit::Blocker(layer, "dim", kPresentationDim);
  AddHall(layer);
  layer.SetActive(false);
  return layer;
}

Object& AddPresentation(Object& screen, std::string title, kit::Rgb color) {
  for (float side : {-1.f, 1.f}) {
    kit::Picture(screen, "palm", "scenery/furniture/palm", {{side * 640, 0}, {400, 490}});
    kit::Picture(screen, "tulips", "scenery/furniture/bloom", {{side * 410, -130}, {200, 290}});
  }
  Object& spot = AddShowcase(screen, {0, -150});
  kit::Ribbon(screen, "title", {.text = std::move(title), .at = {0, 345}, .size = {760, 146}, .color = color});
  effects::ConfettiRain(screen, "confetti");
  return spot;
}

void AddPopIn(Object& object) {
  object.Add<TweenAnimation>([](Object& shown) {
    // Set inside the function, so that each start begins at 0.6 again. The object ends at scale 1,
    // whatever it had before.
    shown.SetLocalScale(0.6f);
    return Tween::Scale(shown, 1, 0.3f).Ease(Ease::OutBack).Unscaled();
  });
}

kit::PopupFrame AddHallPopup(Object& root) {
  kit::PopupFrame frame = kit::BarePopup(root, 0.35f);
  AddHall(root);
  AddCurrencyBar(root);
  // Stored in the frame, so that callers read it as they would from kit::Popup.
  frame.closeButton = kit::CloseButton(root, "closeButton", {.at = kCornerButtonAt, .anchor = kit::kTopRight});
  return frame;
}
