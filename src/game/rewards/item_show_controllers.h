#pragma once

// The flying rewards: several classes of one topic.

#include "game/core/game_enums.h"
#include "game/core/pooling/base_pooling.h"

class Graphic;
class Image;
class SpriteRenderer;

// A pooled coin or diamond in flight.
class ItemShowController : public BasePooling {
 public:
  ItemResourceType itemResourceType = ItemResourceType::Coin;

  virtual void SetItemType(ItemResourceType type) = 0;
  // Retires it, with a flourish if `effectMoveDone`: it grows to the sum of the two scales while it fades.
  void SetEffectMoveDone(float endScale = 1, float plusValue = 0.5f, bool effectMoveDone = true);
  void MoveDone() { SetActive(false); }

  void OnDisable() override;

 private:
  virtual Ref<Graphic> Picture() const = 0;
};

// On a canvas.
class ItemShowUIController : public ItemShowController {
 public:
  Ref<Image> displayImage;

  void SetItemType(ItemResourceType type) override;

 private:
  Ref<Graphic> Picture() const override;
};

// In the world.
class ItemShowSpriteController : public ItemShowController {
 public:
  Ref<SpriteRenderer> displayImage;

  void SetItemType(ItemResourceType type) override;

 private:
  Ref<Graphic> Picture() const override;
};
