/*
 * Prepares the display of collected rewards: an object with a manager, its canvas and the anchor
 * points in it, and three templates for pooled reward pictures. BuildRewardEffect makes the first
 * at once, whereas RegisterRewardEffect enters builder functions in the pooling table.
 */
#include "content/rewards/reward_effect.h"

#include "content/kit/kit.h"
#include "content/meta/currency_bar.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "game/core/pooling/pooling_table.h"
#include "game/rewards/add_item_effect_manager.h"
#include "game/rewards/item_show_controllers.h"

namespace {

void BuildBanner(Object& root) {
  root.sizeDelta = {230, 230};
  root.Add<Image>();
  kit::Heading(root, "amount", {.at = {0, -160}, .fontSize = 110});
}

void BuildCanvasIcon(Object& root) {
  root.sizeDelta = {96, 96};
  // The right side of an assignment runs first, so the Image is on the object before the
  // controller is added.
  root.Add<ItemShowUIController>().displayImage = root.Add<Image>();
}

void BuildWorldIcon(Object& root) {
  auto& sprite = root.Add<SpriteRenderer>();
  sprite.sorting.SetLayer("UI");
  root.Add<ItemShowSpriteController>().displayImage = sprite;
}

}  // namespace

AddItemEffectManager& BuildRewardEffect(Object& root) {
  auto& manager = root.Add<AddItemEffectManager>();
  manager.canvas = root.Add<Canvas>();
  manager.canvasUI = kit::Cover(root, "canvasUI");
  manager.posRewardUI = kit::Group(root, "posRewardUI", {{0, 40}});
  // This anchor and the next hang on the top right corner and keep their distance from it whatever
  // the canvas width.
  manager.posCoinUI = kit::Group(root, "posCoinUI", {.at = kCoinIconAt, .anchor = kit::kTopRight});
  manager.posDiamondUI = kit::Group(root, "posDiamondUI", {.at = kDiamondIconAt, .anchor = kit::kTopRight});
  return manager;
}

void RegisterRewardEffect() {
  PoolingTable& pools = PerRun<PoolingTable>();
  pools.Add(ePrefabPool::ItemRewardUIShow, BuildBanner);
  pools.Add(ePrefabPool::ItemShowUIPrefab, BuildCanvasIcon);
  pools.Add(ePrefabPool::ItemShowSpritePrefab, BuildWorldIcon);
}
