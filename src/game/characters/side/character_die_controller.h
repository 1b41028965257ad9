#pragma once

#include "game/core/pooling/base_pooling.h"

class SpineAnimationController;

// The pooled figure that a runner leaves where it died.
class CharacterDieController : public BasePooling {
 public:
  Ref<SpineAnimationController> animationController;

  // Plays the animation once, with a splash. Every corpse looks the same, whatever skin its runner wore.
  void SetAnimDead(int skinId, bool isBotSkin, std::string_view animName);
  // A negative scale mirrors it.
  void SetScaleX(float scale);
};
