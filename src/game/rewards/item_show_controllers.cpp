/*
 * Ends an icon's flight and readies it for its next use: SetEffectMoveDone plays the flourish or
 * skips it, MoveDone deactivates the object, and OnDisable clears the tweens, scale and tint left
 * behind. The subclasses supply the picture, which the shared code fades and restores through
 * Picture.
 */
#include "game/rewards/item_show_controllers.h"

#include "engine/anim/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/core/data/content_tables.h"

namespace {

constexpr float kFlourishSeconds = 0.5f;

}  // namespace

void ItemShowController::SetEffectMoveDone(float endScale, float plusValue, bool effectMoveDone) {
  if (!effectMoveDone) return MoveDone();
  Tween::Scale(GetObject(), endScale + plusValue, kFlourishSeconds).Ease(Ease::Linear).Unscaled();
  // Runs as long as the growth above, and alone carries the completion, so that MoveDone is called
  // once.
  Tween::Fade(Picture(), 0, kFlourishSeconds)
      .Ease(Ease::Linear)
      .Unscaled()
      .OnComplete({this, &ItemShowController::MoveDone});
}

// Here rather than in MoveDone, so that an icon which a scene load retires in mid-flight never arrives.
void ItemShowController::OnDisable() {
  // A tween left running would go on changing an icon that the pool has already handed out again.
  Tween::Kill(GetObject());
  Tween::Kill(Picture());
  GetObject().SetLocalScale(1);
  Picture()->color = {};
  BasePooling::OnDisable();
}

void ItemShowUIController::SetItemType(ItemResourceType type) {
  itemResourceType = type;
  displayImage->sprite = ContentTables::Get().itemResourceData.IconOf(type);
}

void ItemShowSpriteController::SetItemType(ItemResourceType type) {
  itemResourceType = type;
  displayImage->sprite = ContentTables::Get().itemResourceData.IconOf(type);
}

Ref<Graphic> ItemShowUIController::Picture() const { return displayImage; }
Ref<Graphic> ItemShowSpriteController::Picture() const { return displayImage; }
