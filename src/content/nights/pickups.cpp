/*
 * Turns a bare object into a coin, a diamond or a find label by adding its children and storing
 * them in the fields of the controller on that object. The coin and the diamond share one routine
 * and differ in controller, icon and colour. The label's two tweens act on an inner child, so the
 * root keeps the position it is given.
 */
#include "content/nights/pickups.h"

#include "content/kit/kit.h"
#include "content/nights/pieces.h"
#include "engine/anim/tween_animation.h"
#include "engine/physics/collider.h"
#include "game/night/pickups.h"

namespace nights {
namespace {

void Dress(ItemIngameCollectBase& pickup, const char* icon, kit::Rgb color) {
  Object& root = pickup.GetObject();
  root.tag = "Coin";
  root.layer = "Zone";
  pickup.myCollider = AddTrigger<CircleCollider>(root, 0.5f);
  // The shadow is a separate child from the icon, so it stays on the floor while the icon bobs.
  pickup.shadowFakeObj = Fitted(root, "shadowFakeObj", "nights/props/shadow", {0, -0.6f}, 0.8f, Decal(3)).GetObject();
  pickup.spriteRender = Fitted(root, "spriteRender", kit::IconSprite(icon), {}, 0.95f);
  AddBob(pickup.spriteRender->GetObject(), {0, 0.12f}, 1.3f);
  pickup.valueText = WorldText(root, "valueText", {0, 0.8f}, 56, Color::Hex(color));
}

}  // namespace

void BuildCoin(Object& root) { Dress(root.Add<CoinIngameController>(), "coin", kit::kGold); }
void BuildDiamond(Object& root) { Dress(root.Add<DiamondIngameController>(), "diamond", kit::kBlue); }

void BuildFindLabel(Object& root) {
  auto& label = root.Add<ItemCollectDisplayController>();
  Object& riser = root.AddChild("riser");
  label.displaySprite = Fitted(riser, "displaySprite", kit::IconSprite("diamond"), {-0.8f, 0}, 1.6f, Overlay(1));
  label.valueItemText = WorldText(riser, "valueItemText", {0.8f, 0}, 130);
  const auto popIn = [](Object& object) {
    // The scale goes to zero before the tween is made, so that the label grows from nothing.
    object.SetLocalScale(0);
    return Tween::Scale(object, 1, 0.3f).Ease(Ease::OutBack);
  };
  const auto rise = [](Object& object) { return Tween::LocalMoveY(object, 2, 2); };
  label.listDotweenAnim = {riser.Add<TweenAnimation>(popIn), riser.Add<TweenAnimation>(rise)};
}

}  // namespace nights
