#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

// Scrolls the pattern of the line on its object.
class TutorialLineEffect : public Component {
 public:
  // Repeats of the pattern a second. Below 0 it runs towards the line's end.
  float scrollSpeed = 0;

  void OnUpdate() override;
};

// A spot on the floor that flashes when the player crosses it.
class LinePoint : public Component {
 public:
  Ref<SpriteRenderer> spr_Renderer;

  void OnTriggerEnter(Collider& other) override;

 private:
  void FadeOut();

  bool isAction_ = false;
};
